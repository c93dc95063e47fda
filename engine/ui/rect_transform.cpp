/*
 * Turns a placement into the node's local position, its local origin and a rectangle around its
 * pivot. As children are anchored to their parent's rectangle, a change of it is passed down the
 * tree, and stops where a rectangle stays the same. The questions about the screen go through the
 * node's transform, so they allow for scale and rotation.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// The rectangle that a node's anchors refer to, in its parent's space.
Rect FrameOf(const Node& node)
{
    const Node* parent = node.Parent();
    if (parent == nullptr || node.TryGet<Canvas>() != nullptr) {
        // A canvas spans the screen wherever its parent is, so the screen's corner is converted to
        // the parent's space.
        const Vec2 corner = parent != nullptr ? Vec2(parent->ToLocal(Vec3(0))) : Vec2(0);
        return {corner, corner + Screen::Size()};
    }
    const RectTransform* frame = parent->TryGet<RectTransform>();
    return frame != nullptr ? frame->LocalRect() : Rect{};
}

}  // namespace

RectTransform::RectTransform(const Placement& placement) : _placement(placement) {}

void RectTransform::SetPlacement(const Placement& placement)
{
    _placement = placement;
    Node().SetLocalPosition({placement.Offset, 0});
    Relayout();
}

void RectTransform::SetSize(Vec2 size)
{
    _placement.Size = size;
    Relayout();
}

void RectTransform::Relayout()
{
    const Rect frame = FrameOf(Node());
    const Rect anchored{frame.At(_placement.At.Min), frame.At(_placement.At.Max)};
    // Size adds to what the anchors span: a span of 200 with a size of -20 gives 180, and anchors
    // that meet in a point leave just the size.
    const Vec2 size = glm::max(anchored.Size() + _placement.Size, Vec2(0));
    Node().SetLocalOrigin({anchored.At(_placement.Pivot), 0});

    const Rect rect{-size * _placement.Pivot, size * (1.0f - _placement.Pivot)};
    // The origin is set before this return, because the frame can move the anchors without
    // changing this rectangle.
    if (rect.Min == _rect.Min && rect.Max == _rect.Max) {
        return;
    }
    _rect = rect;
    Node().ForEachChild(
        [](engine::Node& child) { child.ForEach<RectTransform>([](RectTransform& inner) { inner.Relayout(); }); });
}

Rect RectTransform::ScreenRect() const
{
    const auto corner = [this](float x, float y) { return Vec2(Node().ToWorld({_rect.At({x, y}), 0})); };
    Rect box{corner(0, 0), corner(0, 0)};
    for (const Vec2& point : {corner(1, 0), corner(1, 1), corner(0, 1)}) {
        // The box grows around all four corners, as rotation can make any of them the outermost.
        box = {glm::min(box.Min, point), glm::max(box.Max, point)};
    }
    return box;
}

bool RectTransform::Contains(Vec2 screenPoint) const
{
    // Every point of the screen maps to the pivot of an element that is scaled to nothing.
    const Vec3 scale = Node().WorldScale();
    return scale.x != 0 && scale.y != 0 && _rect.Contains(Node().ToLocal({screenPoint, 0}));
}

Node& AddElement(Node& parent, std::string name, const Placement& placement)
{
    Node& element = parent.AddChild(std::move(name));
    // Placed after Add(), since the layout needs the component's node.
    element.Add<RectTransform>().SetPlacement(placement);
    return element;
}

}  // namespace engine
