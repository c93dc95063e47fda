/*
 * Builds the greeting that lies over a shop and gives it a single clip, which pops the parts in,
 * fades the whole screen and then switches it off through WelcomeScreen::OnAnimCompleted. Whether
 * the screen is on at all is set by ShopCanvas::Initialize.
 */
#include "game/art/ui/mascots.h"
#include "game/art/ui/skin.h"
#include "game/art/ui/text_styles.h"
#include "game/meta/shop/scene/scene_parts.h"
#include "game/meta/shop/shop_canvas.h"
#include "game/screens/staging.h"

namespace game::shop {

using namespace engine;
namespace ui = art::ui;

WelcomeScreen& AddWelcomeScreen(Node& canvas, bool heaven)
{
    // The fade takes the last 0.4 seconds, from 2.2 to 2.6.
    constexpr float kLeaving = 2.2f;
    constexpr float kSeconds = 2.6f;
    Node& screen = AddScreenElement(canvas, "WelcomeScreen");
    auto& welcome = screen.Add<WelcomeScreen>();
    AddVeil(screen, VeilColor(heaven));
    AddTurningRays(screen, {0, 260}, 1.5f, heaven ? Rgb(0xFFF0A0, 0.7f) : Rgb(0xFF7A20, 0.7f));
    Node& host = AddElement(screen, "Host", {.Offset = {0, 280}});
    ui::AddMascot(host, heaven, ui::Mood::Glad, Vec2(0), 1.1f);

    const Sprite cloth = ui::Ribbon(heaven ? ui::Hue::Blue : ui::Hue::Red);
    // The title is a child of the ribbon and pops in with it, while the line below has a pop of
    // its own.
    Node& ribbon = AddImage(screen, "Ribbon", cloth, {.Offset = {0, -40}, .Size = {900, 220}}).Node();
    AddLabel(ribbon, "Title", "Welcome!", ui::TitleStyle(heaven, 110), {.Offset = {0, 24}, .Size = {640, 150}});
    Node& line = AddLabel(screen, "Line", heaven ? "Build your own Heaven" : "Build your own Hell",
                          ui::CaptionStyle(ui::InkOf(heaven)), {.Offset = {0, -220}, .Size = {940, 110}})
                     .Node();

    // The screen must already hold a CanvasGroup here, since this one is looked up and not added.
    auto& group = screen.Get<CanvasGroup>();
    // The event comes at the same moment as an alpha of 0, so the node goes off when nothing of it
    // can be seen. The welcome component it refers to lives on the animated screen itself.
    AddUnscaledAnimator(screen).AddState("Greet", Clip(kSeconds)
                                                      .Scale(host, PopIn(0.1f))
                                                      .Scale(ribbon, PopIn(0.25f))
                                                      .Scale(line, PopIn(0.45f))
                                                      .Float(group, group.Alpha, {{kLeaving, 1}, {kSeconds, 0}})
                                                      .Event(kSeconds, [&welcome] { welcome.OnAnimCompleted(); }));
    return welcome;
}

}  // namespace game::shop
