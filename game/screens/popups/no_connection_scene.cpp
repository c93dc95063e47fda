/*
 * Builds the popup shown without a connection: a veil on the popup's own node, and a card that is
 * handed to the popup's component.
 */
#include "engine/scene/node.h"
#include "game/art/ui/icons.h"
#include "game/art/ui/mascots.h"
#include "game/art/ui/text_styles.h"
#include "game/core/gates/no_connection_popup_ui.h"
#include "game/screens/popups/card.h"
#include "game/screens/popups/popup_scenes.h"
#include "game/screens/staging.h"

namespace game {

using namespace engine;
namespace ui = art::ui;

NoConnectionPopupUI& AddNoConnectionPopup(Node& canvas)
{
    Node& root = AddScreenElement(canvas, "NoConnectionPopup");
    AddVeil(root, VeilColor(true));

    // The card hangs on the canvas beside the popup's root, not under it, and starts inactive, so
    // activating the root alone does not show it.
    Node& card = AddElement(canvas, "NoConnectionCard", {.Offset = {0, -80}}).SetActive(false);
    // Added before the panel, which is therefore drawn over the mascot where they overlap.
    ui::AddMascot(card, true, ui::Mood::Upset, {0, 530}, 0.9f);
    AddCardFace(card, "No Connection", ui::Hue::Purple, ui::Hue::White, 780);
    ui::AddPicture(card, "Icon", ui::NoConnectionIcon(), {0, 60}, 1.1f);
    TextStyle advice = ui::PlainStyle(ui::InkOf(true), 58);
    advice.Wraps = true;
    AddLabel(card, "Advice", "Heaven can't hear you! Check your internet to keep playing.", advice,
             {.Offset = {0, -200}, .Size = {680, 230}});
    return root.Add<NoConnectionPopupUI>(card);
}

}  // namespace game
