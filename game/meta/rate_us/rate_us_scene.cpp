/*
 * Builds the rating prompt below a canvas, first the veil and the card with its decorations, then
 * the buttons and the two clips that bring it in and take it away. The prompt finds its buttons
 * and animator through the fields filled here, and plays the clips by the state names given at the
 * end.
 */
#include "game/meta/rate_us/rate_us_scene.h"

#include "engine/scene/node.h"
#include "game/art/ui/icons.h"
#include "game/art/ui/mascots.h"
#include "game/art/ui/text_styles.h"
#include "game/meta/rate_us/android_rate_us.h"
#include "game/screens/popups/card.h"
#include "game/screens/staging.h"

namespace game {

using namespace engine;
namespace ui = art::ui;

namespace {

/// The level's own celebration is seen first.
constexpr float kArrival = 1.4f;
constexpr float kEndingSeconds = 0.3f;

/// Five stars in an arch, which light up one after another.
void AddStars(Node& card, Clip& opening)
{
    for (const float column : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
        // The arch is a parabola: the middle star sits at height 170, its neighbours at 159 and
        // the outer two at 126. The scale falls from 1.3 in the middle to 1.1 at the ends.
        const Vec2 place{column * 142, 170 - 11 * column * column};
        const float scale = 1.3f - 0.1f * std::abs(column);
        Node& socket = ui::AddPicture(card, "Socket", ui::StarIcon(ui::Hue::Grey), place, scale).Node();
        // The tilt runs from 18 degrees at the left end to -18 at the right. The star is a child
        // of its socket and so leans with it.
        socket.SetLocalEuler({0, 0, -9 * column});
        Node& star = ui::AddPicture(socket, "Star", ui::StarIcon(), {}, scale).Node();
        // The stars start 0.12 apart from left to right: the first at 1.4 + 0.55 - 0.24 = 1.71,
        // the last at 2.19.
        opening.Scale(star, PopIn(kArrival + 0.55f + 0.12f * column));
    }
}

}  // namespace

void AddRateUsOverlay(Node& canvas)
{
    Node& root = AddScreenElement(canvas, "RateUsOverlay");
    Image& veil = AddVeil(root, VeilColor(true).WithAlpha(0.9f));
    Node& card = AddElement(root, "Card", {.Offset = {0, -110}});
    AddTurningRays(card, {0, 520}, 1.5f, Rgb(0xFFE890, 0.5f));
    ui::AddMascot(card, false, ui::Mood::Glad, {185, 605}, 0.8f).Root.SetLocalEuler({0, 0, -10});
    ui::AddMascot(card, true, ui::Mood::Glad, {-185, 605}, 0.8f).Root.SetLocalEuler({0, 0, 10});
    AddCardFace(card, "Rate Us", ui::Hue::Purple, ui::Hue::White, 900);
    TextStyle plea = ui::PlainStyle(ui::InkOf(true), 58);
    plea.Wraps = true;
    AddLabel(card, "Plea", "Heavenly or hellish? Now it's your turn to judge us!", plea,
             {.Offset = {0, -40}, .Size = {720, 170}});

    auto& prompt = root.Add<AndroidRateUs>();
    prompt.RateButton = ui::AddTextButton(card, "RateButton", "Rate", ui::Hue::Green,
                                          {.Offset = {0, -255}, .Size = {600, 220}}, ui::HeartIcon());
    prompt.NoThanksButton = AddNoThanksButton(card, {.Offset = {0, -520}});

    // Kept in a local because both clips drive the veil's own alpha, and each needs the full value
    // as its end or its start.
    const float dim = veil.Tint.a;
    // The veil fades in from 1.2 to 1.5 and the card pops in from 1.4. The clip lasts until 2.6,
    // which leaves time for the stars.
    Clip opening = Clip(kArrival + 1.2f)
                       .Float(veil, veil.Tint.a, {{kArrival - 0.2f, 0}, {kArrival + 0.1f, dim}})
                       .Scale(card, PopIn(kArrival, 0.45f));
    // The stars must join the clip before it is handed to the animator below.
    AddStars(card, opening);
    const Clip ending = Clip(kEndingSeconds)
                            .Float(veil, veil.Tint.a, {{0, dim}, {kEndingSeconds, 0}})
                            .Scale(card, {{0, 1}, {kEndingSeconds, 0, Ease::InBack}});
    prompt.Animator = AddUnscaledAnimator(root).AddState("Rate_Us_Opening", opening).AddState("Rate_Us_Ending", ending);
}

}  // namespace game
