/*
 * Sizes and places a node's active children: preferred sizes are gathered from the inner nodes
 * outwards, then Rebuild() hands out rectangles from the outermost group inwards. A LayoutElement
 * overrides what a group or a text would ask for. The subclasses supply WidthOf() and Arrange(),
 * both without margins, and the base class adds the margins and turns the slots into placements.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "engine/ui/rich_label.h"

namespace engine {
namespace {

Vec2 TextSize(const Node& node, float width)
{
    if (const auto* label = node.TryGet<Label>()) {
        return MeasureText(label->Text, label->Style, width);
    }
    const auto* rich = node.TryGet<RichLabel>();
    return rich != nullptr ? rich->Measure(width) : Vec2(0);
}

float WidthWanted(const Node& node)
{
    if (const auto* element = node.TryGet<LayoutElement>(); element != nullptr && element->Width) {
        return *element->Width;
    }
    const auto* group = node.TryGet<LayoutGroup>();
    return group != nullptr ? group->PreferredWidth() : TextSize(node, 0).x;
}

float HeightWanted(const Node& node, float width)
{
    if (const auto* element = node.TryGet<LayoutElement>(); element != nullptr && element->Height) {
        return *element->Height;
    }
    const auto* group = node.TryGet<LayoutGroup>();
    return group != nullptr ? group->PreferredHeight(width) : TextSize(node, width).y;
}

bool IsFlexible(const Node* node)
{
    const auto* element = node->TryGet<LayoutElement>();
    return element != nullptr && element->IsFlexible;
}

float BottomOf(const std::vector<Rect>& slots)
{
    float bottom = 0;
    for (const Rect& slot : slots) {
        bottom = std::max(bottom, slot.Max.y);
    }
    return bottom;
}

}  // namespace

void LayoutGroup::Rebuild()
{
    auto& own = Node().Get<RectTransform>();
    const std::vector<Rect> slots = Slots(own.Size().x);
    const float height = Margin.Top + BottomOf(slots) + Margin.Bottom;
    // This comes before the corner is worked out, which reads the new height. A width of 0 adds
    // nothing to what the anchors span.
    if (FitsHeight) {
        own.SetSize({0, height});
    }
    // Spare height is split evenly: in a node 100 high, content of 60 with its margins moves down
    // by 20. Content that is too high gives a negative shift and sticks out equally at both ends.
    const Vec2 corner{Margin.Left, Margin.Top + (own.Size().y - height) / 2};
    const Items items = ActiveItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Vec2 center = corner + slots[i].Center();
        // Slots measure downwards but offsets upwards, hence the minus.
        items[i]->Get<RectTransform>().SetPlacement(
            {.At = anchor::kTopLeft, .Offset = {center.x, -center.y}, .Size = slots[i].Size()});
        // An inner group reads its own size, so it can only be rebuilt once its placement is set.
        if (auto* inner = items[i]->TryGet<LayoutGroup>()) {
            inner->Rebuild();
        }
    }
}

float LayoutGroup::PreferredWidth() const
{
    return Margin.Left + WidthOf(ActiveItems()) + Margin.Right;
}

float LayoutGroup::PreferredHeight(float width) const
{
    return Margin.Top + BottomOf(Slots(width)) + Margin.Bottom;
}

void LayoutGroup::OnLateUpdate()
{
    // A nested group is rebuilt by its parent group, after that has sized it.
    if (Node().Parent()->TryGet<LayoutGroup>() == nullptr) {
        Rebuild();
    }
}

std::vector<Rect> LayoutGroup::Slots(float width) const
{
    return Arrange(ActiveItems(), std::max(width - Margin.Left - Margin.Right, 0.0f));
}

LayoutGroup::Items LayoutGroup::ActiveItems() const
{
    Items items;
    Node().ForEachChild([&](const engine::Node& child) {
        if (child.IsActiveSelf() && child.TryGet<RectTransform>() != nullptr) {
            items.push_back(&child);
        }
    });
    return items;
}

float RowLayout::WidthOf(const Items& items) const
{
    // Each item brings one gap with it, so the sum starts one gap short: widths 40 and 60 with a
    // spacing of 10 give -10 + 50 + 70 = 110.
    float width = items.empty() ? 0 : -Spacing.x;
    for (const engine::Node* item : items) {
        width += Spacing.x + (IsFlexible(item) ? 0 : WidthWanted(*item));
    }
    return width;
}

std::vector<Rect> RowLayout::Arrange(const Items& items, float width) const
{
    const auto flexibleCount = static_cast<float>(std::ranges::count_if(items, IsFlexible));
    // Flexible items count as 0 wide here, but their gaps are included. In a width of 300, fixed
    // items of 50 and 70 and one flexible item with a spacing of 10 take 140, so the flexible one
    // gets 160.
    const float spare = width - WidthOf(items);
    std::vector<Rect> slots;
    // Without a flexible item the row is centred; if it is too wide, left is negative and it
    // overflows on both sides.
    float left = flexibleCount > 0 ? 0 : spare / 2;
    for (const engine::Node* item : items) {
        const float itemWidth = IsFlexible(item) ? std::max(spare, 0.0f) / flexibleCount : WidthWanted(*item);
        slots.push_back({{left, 0}, {left + itemWidth, HeightWanted(*item, itemWidth)}});
        left += itemWidth + Spacing.x;
    }
    const float height = BottomOf(slots);
    for (Rect& slot : slots) {
        // Until now Max.y held the item's height, as Min.y was 0. In a row 40 high, an item of 20
        // ends up from 10 to 30.
        slot.Min.y = (height - slot.Max.y) / 2;
        slot.Max.y += slot.Min.y;
    }
    return slots;
}

// At least one column, since the count is used as a divisor.
GridLayout::GridLayout(int columns) : _columns(std::max(columns, 1)) {}

float GridLayout::WidthOf(const Items& items) const
{
    float widest = 0;
    for (const engine::Node* item : items) {
        widest = std::max(widest, WidthWanted(*item));
    }
    return (widest + Spacing.x) * static_cast<float>(_columns) - Spacing.x;
}

std::vector<Rect> GridLayout::Arrange(const Items& items, float width) const
{
    // The inverse of WidthOf(): a width of 170 with a spacing of 10 and three columns gives a
    // pitch of 60 and cells of 50.
    const float pitch = (width + Spacing.x) / static_cast<float>(_columns);
    const float cellWidth = pitch - Spacing.x;
    std::vector<Rect> slots;
    float top = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0 && i % _columns == 0) {
            // The lowest slot so far belongs to the row just finished or ends level with it, so a
            // new row clears its highest cell.
            top = BottomOf(slots) + Spacing.y;
        }
        const Vec2 corner{pitch * static_cast<float>(i % _columns), top};
        const float height = CellHeight ? *CellHeight : HeightWanted(*items[i], cellWidth);
        slots.push_back({corner, corner + Vec2(cellWidth, height)});
    }
    return slots;
}

}  // namespace engine
