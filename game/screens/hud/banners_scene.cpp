/*
 * Builds the four feedback banners, praise and scold for heaven and for hell, from one table of
 * looks, and hands each to FeedbackBanners, which picks the phrase, places the banner and starts
 * it. Each banner is a root that FeedbackBanners moves, scales and switches on, with a body inside
 * it that the clips animate. The clips report back through named events, so the event and trigger
 * names here must match those that FeedbackBanners uses.
 */
#include "engine/scene/node.h"
#include "game/art/ui/decor.h"
#include "game/art/ui/mascots.h"
#include "game/art/ui/text_styles.h"
#include "game/screens/hud/feedback_banners.h"
#include "game/screens/hud/hud_scene.h"
#include "game/screens/staging.h"

namespace game {

using namespace engine;
namespace ui = art::ui;

namespace {

struct BannerLook {
    const char* Name;
    bool IsHeaven;
    bool IsPraise;
    ui::Hue Hue;
    std::vector<std::string> Phrases;
};

std::vector<BannerLook> BannerLooks()
{
    return {
        {"HeavenPraise",
         true,
         true,
         ui::Hue::Blue,
         {"Divine!", "Heavenly!", "Angelic!", "Blessed!", "Glorious!", "Hallelujah!", "Miraculous!", "Saintly!"}},
        {"HeavenScold",
         true,
         false,
         ui::Hue::Grey,
         {"Oh Heavens!", "Oh Dear!", "Not Holy!", "Mercy Me!", "Halo Slip!"}},
        {"HellPraise",
         false,
         true,
         ui::Hue::Red,
         {"Wicked!", "Devilish!", "On Fire!", "Infernal!", "Sizzling!", "Fiendish!", "Red Hot!", "Diabolical!"}},
        {"HellScold", false, false, ui::Hue::Night, {"Too Nice!", "Lukewarm!", "Burnt It!", "Curses!", "Fizzled!"}},
    };
}

/// Just below the HUD's band, when nothing to read is there.
constexpr Vec2 kHome{0, -520};
/// The ribbon with the face that stands out over its left end, as far as the clips below swell, tilt and carry them.
constexpr Rect kFootprint{{-490, -165}, {475, 220}};

constexpr float kSeconds = 1.4f;
// Both clips hold their size until about here and shrink to nothing in the remaining 0.25 s.
constexpr float kLeaving = 1.15f;
// From here FeedbackBanners no longer counts the banner as busy, though it shows until kSeconds.
// The same feedback asked for again 0.5 s into the clip is ignored; at 1 s it is accepted and
// plays anew after its delay.
constexpr float kOverlapReset = 0.9f;

// Pops up from below with a swing from -14 to 4 degrees, swells slightly to 1.04, then shrinks
// away while still rising.
Clip PraiseClip(Node& body)
{
    return Clip(kSeconds)
        .Scale(body, {{0, 0}, {0.3f, 1, Ease::OutBack}, {kLeaving, 1.04f}, {kSeconds, 0, Ease::InBack}})
        .Turn(body, {{0, {0, 0, -14}}, {0.45f, {0, 0, 4}, Ease::OutBack}})
        .Offset(body, {{0, {0, -60, 0}}, {0.3f, {}, Ease::OutQuad}, {kSeconds, {0, 30, 0}}});
}

// Pops up faster than praise, shakes from side to side, 6 degrees and then 3, and from 0.9 s drops
// 130 units as it goes.
Clip ScoldClip(Node& body)
{
    return Clip(kSeconds)
        .Scale(body, {{0, 0}, {0.18f, 1, Ease::OutBack}, {kLeaving, 1}, {kSeconds, 0, Ease::InQuad}})
        .Turn(body, {{0.15f, {}}, {0.25f, {0, 0, 6}}, {0.37f, {0, 0, -6}}, {0.49f, {0, 0, 3}}, {0.62f, {0, 0, -3}}})
        .Offset(body, {{0.9f, {}}, {kSeconds, {0, -130, 0}, Ease::InQuad}});
}

FeedbackBanners::Banner AddBanner(Node& parent, const BannerLook& look)
{
    Node& root = AddElement(parent, look.Name, {.At = anchor::kTop, .Offset = kHome}).SetActive(false);
    // The clips write to the body and leave the root alone, since FeedbackBanners sets the root's
    // position and scale to stand it clear of other elements. Starting at zero matches the first
    // key of both clips.
    Node& body = AddElement(root, "Body", {}).SetLocalScale(0);
    if (look.IsPraise) {
        AddTurningRays(body, {0, 20}, 0.85f, look.IsHeaven ? Rgb(0xFFF6C0, 0.8f) : Rgb(0xFFB040, 0.8f));
    }
    AddImage(body, "Ribbon", ui::Ribbon(look.Hue), {.Size = {820, 190}});
    const Sprite face = ui::MascotFace(look.IsHeaven, look.IsPraise ? ui::Mood::Glad : ui::Mood::Upset);
    ui::AddPicture(body, "Face", face, {-280, 38}, 0.62f).Node().SetLocalEuler({0, 0, 8});
    const Color ink = ui::ColorsOf(look.Hue).Line;
    TextStyle style = look.IsPraise ? ui::TitleStyle(look.IsHeaven, 88) : ui::CaptionStyle(ink, 88);
    style.OutlineColor = ink;
    Label& text = AddLabel(body, "Phrase", "", style, {.Offset = {66, 22}, .Size = {470, 130}});

    auto& events = root.Add<AnimEventTriggerDetector>();
    Clip showing = look.IsPraise ? PraiseClip(body) : ScoldClip(body);
    showing.Event(kOverlapReset, events.Cue("OverlapReset")).Event(kSeconds, events.Cue("FeedBackAnimEnd"));
    // Runs on unscaled time, like the delay before it in FeedbackBanners, so slowed or stopped
    // game time does not hold a banner on the screen.
    Animator& animator = AddUnscaledAnimator(root)
                             .AddState("Idle", Clip())
                             .AddTriggeredState(look.IsPraise ? "Success" : "Fail", showing);
    return {text, animator, events, look.Phrases, kFootprint};
}

}  // namespace

FeedbackBanners& AddFeedbackBanners(Node& panel)
{
    auto& banners = AddElement(panel, "Banners").Add<FeedbackBanners>();
    for (const BannerLook& look : BannerLooks()) {
        // Heaven and praise together choose the slot, so each pair may stand in the table only
        // once. SetBanner takes the root's position at this moment as its home.
        banners.SetBanner(look.IsHeaven, look.IsPraise, AddBanner(banners.Node(), look));
    }
    return banners;
}

}  // namespace game
