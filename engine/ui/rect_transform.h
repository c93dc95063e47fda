#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/scene/node.h"

namespace engine {

/// The part of its parent that an element hangs on, as fractions. Where Min and Max differ, it stretches.
struct Anchor {
    /// The corners of the stretch, from 0 at the parent's bottom left to 1 at its top right.
    Vec2 Min{0.5f};
    Vec2 Max{0.5f};
};

namespace anchor {
/// Anchors at a point of the parent: its centre, an edge's middle or a corner.
inline constexpr Anchor kCenter{{0.5f, 0.5f}, {0.5f, 0.5f}};
inline constexpr Anchor kTop{{0.5f, 1}, {0.5f, 1}};
inline constexpr Anchor kBottom{{0.5f, 0}, {0.5f, 0}};
inline constexpr Anchor kLeft{{0, 0.5f}, {0, 0.5f}};
inline constexpr Anchor kRight{{1, 0.5f}, {1, 0.5f}};
inline constexpr Anchor kTopLeft{{0, 1}, {0, 1}};
inline constexpr Anchor kTopRight{{1, 1}, {1, 1}};
inline constexpr Anchor kBottomLeft{{0, 0}, {0, 0}};
inline constexpr Anchor kBottomRight{{1, 0}, {1, 0}};
/// Anchors that stretch along the top or bottom edge, or over the whole parent.
inline constexpr Anchor kTopEdge{{0, 1}, {1, 1}};
inline constexpr Anchor kBottomEdge{{0, 0}, {1, 0}};
inline constexpr Anchor kFill{{0, 0}, {1, 1}};
}  // namespace anchor

/// Where an element goes, in screen pixels: `{.At = anchor::kTop, .Offset = {0, -80}, .Size = {400, 100}}`.
struct Placement {
    /// The part of the parent that it hangs on.
    Anchor At;
    /// From the anchor to the pivot. It becomes the node's local position, so tweens and clips can move it.
    Vec2 Offset{0};
    /// Added to whatever the anchor stretches over.
    Vec2 Size{0};
    /// The point of the element, as fractions, that it is placed, turned and scaled by.
    Vec2 Pivot{0.5f};
};

/// Covers the whole parent.
inline constexpr Placement kFillParent{.At = anchor::kFill};

/// Gives a UI node a rectangle within that of its parent. The node's world position is its pivot on the screen.
class RectTransform : public Component {
public:
    /// Placed as told; the rectangle is worked out when the node is enabled.
    explicit RectTransform(const Placement& placement = {});

    /// Places the element afresh, and those below it with it.
    void SetPlacement(const Placement& placement);
    /// As Placement::Size.
    void SetSize(Vec2 size);

    /// The full size, stretch included.
    Vec2 Size() const { return _rect.Size(); }
    /// The rectangle in the node's own space.
    const Rect& LocalRect() const { return _rect; }
    /// The upright box around the rectangle on the screen.
    Rect ScreenRect() const;
    /// Whether the point lies on the element, as it is turned and scaled on the screen.
    bool Contains(Vec2 screenPoint) const;

    /// Lays out this element and those below it again. Needed only after giving the node a new parent.
    void Relayout();

protected:
    void OnEnable() override { Relayout(); }

private:
    Placement _placement;
    Rect _rect;
};

/// Makes a child with a rectangle and nothing to draw.
Node& AddElement(Node& parent, std::string name, const Placement& placement = kFillParent);

}  // namespace engine
