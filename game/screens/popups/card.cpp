/*
 * Builds the shared pieces of a card from plain nodes, with offsets and text sizes derived from
 * the sizes that the caller gives.
 */
#include "game/screens/popups/card.h"

#include "engine/ui/label.h"
#include "game/art/ui/text_styles.h"

namespace game {

using namespace engine;
namespace ui = art::ui;

Node& AddHeadingRibbon(Node& parent, std::string heading, ui::Hue hue, const Placement& placement)
{
    const Vec2 size = placement.Size;
    Node& ribbon = AddImage(parent, "Ribbon", ui::Ribbon(hue), placement).Node();
    // Scales with the ribbon: one of 940 by 210 gets text of about 97 and a label 700 wide.
    AddLabel(ribbon, "Heading", std::move(heading), ui::CaptionStyle(ui::ColorsOf(hue).Line, 0.46f * size.y),
             {.Offset = {0, 0.115f * size.y}, .Size = {size.x - 240, 0.72f * size.y}});
    return ribbon;
}

void AddCardFace(Node& card, std::string heading, ui::Hue rim, ui::Hue face, float height)
{
    AddImage(card, "Panel", ui::Panel(rim, face), {.Size = {860, height}});
    // For a height of 780 the ribbon's centre is at 320 and its top at 425, so it stands 35 above
    // the panel's edge at 390.
    AddHeadingRibbon(card, std::move(heading), rim, {.Offset = {0, height / 2 - 70}, .Size = {940, 210}});
}

Button& AddNoThanksButton(Node& parent, Placement placement)
{
    // Overwrites whatever size the caller passed; the rest of the placement is kept.
    placement.Size = {480, 150};
    Node& area = AddTouchArea(parent, "NoThanksButton", placement).Node();
    AddLabel(area, "Caption", "No thanks", ui::CaptionStyle(ui::ColorsOf(ui::Hue::Night).Line, 68));
    return area.Add<Button>();
}

}  // namespace game
