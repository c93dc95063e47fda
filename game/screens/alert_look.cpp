/*
 * Builds the card an alert is shown on, with a title, a wrapping message and two buttons over a
 * dimmed screen, and hands the function that builds it to Alert as its look.
 */
#include "game/screens/alert_look.h"

#include "engine/platform/alert.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/art/ui/text_styles.h"
#include "game/screens/popups/card.h"
#include "game/screens/staging.h"

namespace game {

using namespace engine;
namespace ui = art::ui;

namespace {

// Low on the screen, so that the loading screen's name and its angel stay in sight above the card.
constexpr Vec2 kCardAt{0, -470};
constexpr float kPanelHeight = 730;
// With each box centred on its offset, the message ends at 20 and the first button starts at -5.
// That button ends at -185 and the second starts at -190, so a taller box here needs the others
// moved and perhaps kPanelHeight raised.
constexpr Placement kMessagePlace{.Offset = {0, 125}, .Size = {700, 210}};
constexpr Placement kPrimaryPlace{.Offset = {0, -95}, .Size = {640, 180}};
constexpr Placement kSecondaryPlace{.Offset = {0, -265}, .Size = {560, 150}};
constexpr Color kDim = Rgb(0x141A52, 0.3f);

AlertFace GameCard(Node& screen, const Alert& alert)
{
    AddImage(screen, "Dim", {}, kFillParent, kDim);
    Node& card = AddElement(screen, "Card", {.Offset = kCardAt});
    AddCardFace(card, alert.Title, ui::Hue::Blue, ui::Hue::White, kPanelHeight);
    TextStyle message = ui::PlainStyle(ui::InkOf(true), 54);
    message.Wraps = true;
    AddLabel(card, "Message", alert.Message, message, kMessagePlace);
    Button& primary = ui::AddTextButton(card, Alert::kPrimaryName, alert.Primary.Text, ui::Hue::Green, kPrimaryPlace);
    Button& secondary =
        ui::AddTextButton(card, Alert::kSecondaryName, alert.Secondary.Text, ui::Hue::Purple, kSecondaryPlace);
    return {card, primary, secondary};
}

}  // namespace

void UseGameAlertLook()
{
    Alert::SetLook(GameCard);
}

}  // namespace game
