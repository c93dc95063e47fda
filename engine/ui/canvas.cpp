#include "engine/ui/canvas.h"

#include <optional>

#include "engine/core/app_state.h"
#include "engine/core/screen.h"
#include "engine/scene/roster.h"
#include "engine/ui/button.h"

namespace engine {
namespace {

constexpr Color kDimmed{0.72f, 0.72f, 0.8f, 0.8f};

/// What an element inherits from those above it.
struct Inherited {
    Color Tint = kWhite;
    /// Applied on the screen, after the element's own transform: the squash of a held button.
    Mat4 Squash{1};
    std::optional<Rect> Clip;
    bool TakesTouches = true;
};

/// Hands graphics a list that takes their own coordinates to the screen.
class PlacedList final : public DrawList {
public:
    PlacedList(DrawList& screen, const Mat4& transform) : _screen(screen), _transform(transform) {}

    void AddQuad(const Texture& texture, const std::array<FlatVertex, 4>& corners) override
    {
        std::array<FlatVertex, 4> placed = corners;
        for (FlatVertex& corner : placed) {
            corner.Position = _transform * Vec4(corner.Position, 0, 1);
        }
        _screen.AddQuad(texture, placed);
    }

    void AddText(std::string_view text, const TextStyle& style, const Rect& box, const Mat4& transform,
                 Color tint) override
    {
        _screen.AddText(text, style, box, _transform * transform, tint);
    }

    void SetClip(std::optional<Rect> clip) override { _screen.SetClip(clip); }

private:
    DrawList& _screen;
    Mat4 _transform;
};

Inherited Descend(const Node& node, const RectTransform* rect, Inherited state)
{
    if (const auto* group = node.TryGet<CanvasGroup>(); group != nullptr && group->IsEnabled()) {
        state.Tint.a *= Clamp01(group->Alpha);
        state.TakesTouches &= group->TakesTouches;
    }
    if (rect == nullptr) {
        return state;
    }
    if (const auto* button = node.TryGet<Button>()) {
        state.Tint = button->IsInteractable ? state.Tint : state.Tint * kDimmed;
        if (button->IsHeld()) {
            const Vec3 center{rect->ScreenRect().Center(), 0};
            state.Squash *= Compose(center * (1 - button->PressedScale), kNoRotation, Vec3(button->PressedScale));
        }
    }
    if (node.TryGet<ClipRect>() != nullptr) {
        const Rect own = rect->ScreenRect();
        const Rect outer = state.Clip.value_or(own);
        const Vec2 corner = glm::max(own.Min, outer.Min);
        state.Clip = Rect{corner, glm::max(corner, glm::min(own.Max, outer.Max))};
    }
    return state;
}

/// Calls `visit(Graphic&, RectTransform&, Inherited&)` in drawing order.
template <class Visitor>
void Walk(const Node& node, const Inherited& outer, const Visitor& visit)
{
    const auto* rect = node.TryGet<RectTransform>();
    const Inherited state = Descend(node, rect, outer);
    node.ForEach<Graphic>([&](const Graphic& graphic) {
        if (rect != nullptr && graphic.IsRunning()) {
            visit(graphic, *rect, state);
        }
    });
    node.ForEachChild([&](const Node& child) {
        if (child.IsActive() && child.TryGet<Canvas>() == nullptr) {
            Walk(child, state, visit);
        }
    });
}

bool IsClippedAway(const RectTransform& rect, const Rect& clip)
{
    const Rect box = rect.ScreenRect();
    return box.Max.x < clip.Min.x || box.Max.y < clip.Min.y || box.Min.x > clip.Max.x || box.Min.y > clip.Max.y;
}

bool IsSameClip(const std::optional<Rect>& a, const std::optional<Rect>& b)
{
    return a && b ? a->Min == b->Min && a->Max == b->Max : !a && !b;
}

}  // namespace

void Canvas::Draw(DrawList& list)
{
    std::optional<Rect> clip;
    Walk(Node(), {}, [&](const Graphic& graphic, const RectTransform& rect, const Inherited& state) {
        const Color tint = graphic.Tint * state.Tint;
        if (tint.a <= 0 || (state.Clip && IsClippedAway(rect, *state.Clip))) {
            return;
        }
        if (!IsSameClip(clip, state.Clip)) {
            clip = state.Clip;
            list.SetClip(clip);
        }
        PlacedList placed(list, state.Squash * graphic.Node().WorldMatrix());
        graphic.Draw(placed, rect.LocalRect(), tint);
    });
    if (clip) {
        list.SetClip(std::nullopt);
    }
}

Node* Canvas::HitTest(Vec2 screenPoint) const
{
    engine::Node* topmost = nullptr;
    Walk(Node(), {}, [&](const Graphic& graphic, const RectTransform& rect, const Inherited& state) {
        if (graphic.TakesTouches && state.TakesTouches && (!state.Clip || state.Clip->Contains(screenPoint)) &&
            rect.Contains(screenPoint)) {
            topmost = &graphic.Node();
        }
    });
    return topmost;
}

void Canvas::OnEnable()
{
    ScreenLayer::OnEnable();
    AppState<Roster<Canvas>>().Join(*this);
}

void Canvas::OnUpdate()
{
    if (auto& rect = Node().Get<RectTransform>(); rect.Size() != Screen::Size()) {
        rect.Relayout();
    }
}

Canvas& AddCanvas(Node& parent, std::string name, int order)
{
    Node& root = parent.AddChild(std::move(name)).SetLayer(kUiLayer);
    Canvas& canvas = root.Add<Canvas>();
    canvas.Order = order;
    root.Add<RectTransform>().SetPlacement(kFillParent);
    return canvas;
}

}  // namespace engine
