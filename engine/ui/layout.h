#pragma once

#include <optional>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {

/// The size that a layout gives its node, in place of what the node's text or own layout would ask for.
class LayoutElement : public Component {
public:
    /// The width and height to give it; where one is empty, the node's own preference counts.
    std::optional<float> Width;
    std::optional<float> Height;
    /// In a row, shares the width that the others leave.
    bool IsFlexible = false;
};

/// The room that a layout leaves inside its edges.
struct Margins {
    /// The room at each edge, in pixels.
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;
};

/// Places and sizes the active children of its node, every frame after the updates. Children that take less height
/// than there is are centred.
class LayoutGroup : public Component {
public:
    /// The room inside the node's edges.
    Margins Margin;
    /// Between neighbours, across and down.
    Vec2 Spacing{0};
    /// For an outermost group that hangs on the top edge, such as a scroll view's content: it grows with its children.
    bool FitsHeight = false;

    /// Lays out this group and those inside it now.
    void Rebuild();
    /// The width that the children ask for, with the margins, and the height that they need at a given width.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;

protected:
    using Items = std::vector<const engine::Node*>;

    virtual float WidthOf(const Items& items) const = 0;
    /// A rectangle for each item, measured rightwards and downwards from the top left.
    virtual std::vector<Rect> Arrange(const Items& items, float width) const = 0;

private:
    void OnLateUpdate() override;
    std::vector<Rect> Slots(float width) const;
    Items ActiveItems() const;
};

/// Children side by side, each as large as it prefers, centred unless one is flexible.
class RowLayout : public LayoutGroup {
protected:
    float WidthOf(const Items& items) const override;
    std::vector<Rect> Arrange(const Items& items, float width) const override;
};

/// Children in columns of equal width, filled left to right; each row is as high as its highest child.
class GridLayout : public LayoutGroup {
public:
    /// A grid of this many columns.
    explicit GridLayout(int columns);

    /// If set, the height of every row.
    std::optional<float> CellHeight;

protected:
    float WidthOf(const Items& items) const override;
    std::vector<Rect> Arrange(const Items& items, float width) const override;

private:
    std::size_t _columns;
};

/// Children one below the other, across the whole width.
class ColumnLayout : public GridLayout {
public:
    /// A grid of one column.
    ColumnLayout() : GridLayout(1) {}
};

}  // namespace engine
