#include "engine/scene/node.h"
#include "game/art/ui/decor.h"
#include "game/art/ui/icons.h"
#include "game/art/ui/mascots.h"
#include "game/art/ui/text_styles.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/screens/popups/level_end_popup_ui.h"
#include "game/screens/popups/popup_scenes.h"
#include "game/screens/staging.h"

namespace game {

using namespace engine;
namespace ui = art::ui;

namespace {

constexpr float kOpeningSeconds = 0.9f;
/// The next level is swapped in a second after the opening. By then the backdrop is opaque, and hides the cut.
constexpr float kCoveredAt = kOpeningSeconds + 0.9f;
constexpr float kClosingSeconds = 0.4f;
constexpr Vec2 kMascotAt{0, 330};
constexpr Vec3 kGroundHidden{0, -620, 0};

/// A star that flies out of the mascot to this place.
struct Star {
    Vec2 Place;
    float Scale;
    float Tilt;
};

constexpr Star kStars[] = {{{-330, 620}, 1.1f, 18},  {{350, 590}, 0.9f, -22},   {{-150, 740}, 0.6f, -10},
                           {{170, 770}, 0.7f, 14},   {{-400, -320}, 0.8f, -16}, {{380, -330}, 1.05f, 20},
                           {{-170, -430}, 0.55f, 8}, {{120, -390}, 0.45f, -12}};

/// Everything that changes with the side and the outcome.
struct Picture {
    Image& Backdrop;
    Image& Horizon;
    Node& Clouds;
    Node& Flames;
    Image& Rays;
    Node& Stars;
    ui::Mascot Mascot;
    Image& Ribbon;
    Label& Level;
    Label& Verdict;

    void operator()(bool won, bool heaven) const
    {
        const ui::Hue hue = !won ? ui::Hue::Purple : heaven ? ui::Hue::Blue : ui::Hue::Red;
        Backdrop.Tint = won ? (heaven ? Rgb(0x2A7CF0) : Rgb(0x4C0A2C)) : VeilColor(heaven).WithAlpha(1);
        Horizon.Tint = won ? (heaven ? Rgb(0x58BCFF) : Rgb(0xB01428)) : Rgb(0x6C48B0, 0.8f);
        Rays.Tint = won ? (heaven ? Rgb(0xFFFBDC, 0.75f) : Rgb(0xFF9430, 0.75f)) : Rgb(0xB088FF, 0.25f);
        Clouds.SetActive(heaven);
        Flames.SetActive(!heaven);
        Stars.SetActive(won);
        Mascot.Face.Sprite = ui::MascotFace(heaven, won ? ui::Mood::Glad : ui::Mood::Upset);
        Mascot.LeftWing.Sprite = Mascot.RightWing.Sprite = ui::MascotWing(heaven);
        Ribbon.Sprite = ui::Ribbon(hue);
        Level.Style = ui::CaptionStyle(ui::ColorsOf(hue).Line, 112);
        Verdict.Style = won ? ui::TitleStyle(heaven, 168) : ui::CaptionStyle(ui::ColorsOf(hue).Line, 140);
        Verdict.Text = won ? "Complete!" : "So Close!";
    }
};

Picture AddPicture(Node& sky, Node& ground, Node& card)
{
    Image& backdrop = AddImage(sky, "Backdrop", {}, kFillParent);
    Image& horizon = AddImage(sky, "Horizon", ui::Fade(), {.At = anchor::kFill, .Size = {16, 16}});
    Image& rays = AddTurningRays(card, kMascotAt, 2, kWhite);
    Node& stars = AddElement(card, "Stars", {});
    const ui::Mascot mascot = ui::AddMascot(card, true, ui::Mood::Glad, kMascotAt, 1.25f);
    Image& ribbon = AddImage(card, "Ribbon", ui::Ribbon(ui::Hue::Blue), {.Offset = {0, 30}, .Size = {860, 220}});
    Label& level = AddLabel(ribbon.Node(), "LevelText", "", {}, {.Offset = {0, 24}, .Size = {640, 160}});
    Label& verdict = AddLabel(card, "Verdict", "", {}, {.Offset = {0, -170}, .Size = {980, 240}});
    return {backdrop, horizon, AddFringe(ground, true), AddFringe(ground, false), rays, stars, mascot, ribbon,
            level,    verdict};
}

void ScatterStars(Node& parent, Clip& opening)
{
    float start = 0.35f;
    for (const Star& star : kStars) {
        Node& node = ui::AddPicture(parent, "Star", ui::StarIcon(), star.Place, star.Scale).Node();
        opening.Scale(node, PopIn(start))
            .Offset(node, {{start, {kMascotAt - star.Place, 0}}, {start + 0.6f, {}, Ease::OutQuart}})
            .Turn(node, {{start, {0, 0, -6 * star.Tilt}}, {kCoveredAt, {0, 0, star.Tilt}, Ease::OutCubic}});
        start += 0.04f;
    }
}

}  // namespace

void AddLevelEndPopup(Node& canvas)
{
    Node& root = AddScreenElement(canvas, "LevelEndPopup");
    AddVeil(root, kTransparent);
    auto& sky = AddElement(root, "Sky").Add<CanvasGroup>();
    Node& ground = AddElement(root, "Ground");
    Node& card = AddElement(root, "Card", {.Offset = {0, -30}});
    const Picture picture = AddPicture(sky.Node(), ground, card);
    auto& events = root.Add<AnimEventTriggerDetector>();

    Clip opening =
        Clip(kCoveredAt)
            .Float(sky, sky.Alpha, {{0.3f, 0}, {kOpeningSeconds, 0.7f}, {kCoveredAt - 0.3f, 0.8f}, {kCoveredAt, 1}})
            .Offset(ground, {{0.3f, kGroundHidden}, {kOpeningSeconds, {}, Ease::OutCubic}})
            .Scale(picture.Rays.Node(), {{0.2f, 0}, {0.8f, 1, Ease::OutCubic}})
            .Scale(picture.Ribbon.Node(), PopIn(0.05f))
            .Scale(picture.Mascot.Root, {{0.2f, 0}, {0.6f, 1.25f, Ease::OutBack}})
            .Scale(picture.Verdict.Node(), PopIn(0.45f))
            .Event(kOpeningSeconds, events.Cue("OpeningFinished"));
    ScatterStars(picture.Stars, opening);
    const Clip closing = Clip(kClosingSeconds)
                             .Float(sky, sky.Alpha, {{0.05f, 1}, {kClosingSeconds, 0}})
                             .Offset(ground, {{0, {}}, {kClosingSeconds, kGroundHidden, Ease::InQuad}})
                             .Scale(card, {{0, 1}, {kClosingSeconds - 0.1f, 0, Ease::InBack}})
                             .Event(kClosingSeconds, events.Cue("ClosingFinished"));

    auto& popup = root.Add<LevelEndPopupUI>();
    popup.LevelText = picture.Level;
    popup.EventTriggerDetector = events;
    popup.Dressing.Add(&popup, picture);
    // Unscaled, since the saga map stops time while this is closing.
    popup.LevelEndAnimator = AddUnscaledAnimator(root).AddState("Opening", opening).AddTriggeredState("End", closing);
}

}  // namespace game
