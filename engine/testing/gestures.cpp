/*
 * Turns taps, slides and drags into touch events spread over frames, and finds the screen point at
 * which a node can be touched. AimAt takes candidate points from SightingsOf and keeps the first
 * whose hit test lands on the target; TapOn passes that point to Tap. The gestures share one
 * finger, so two of them must not run at once.
 */
#include "engine/testing/gestures.h"

#include <vector>

#include "engine/core/app_state.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/roster.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine::gestures {
namespace {

constexpr float kTapSeconds = 0.06f;

/// The places on the screen where the node may be seen.
std::vector<Vec2> SightingsOf(const Node& node)
{
    if (const auto* rect = node.TryGet<RectTransform>()) {
        return {rect->ScreenRect().Center()};
    }
    // A collider's centre is preferred because the node's own origin may lie outside the shape.
    const Collider* collider = node.FindInChildren<Collider>();
    const Vec3 center = collider != nullptr ? collider->WorldBounds().Center() : node.Position();
    std::vector<Vec2> points;
    AppState<Roster<Camera>>().ForEach(
        [&](const Camera& camera) { points.emplace_back(camera.WorldToScreen(center)); });
    return points;
}

}  // namespace

Routine Tap(Vec2 point)
{
    TouchFeed::Press(kThumb, point);
    co_await RealSeconds(kTapSeconds);
    TouchFeed::Release(kThumb);
    co_await NextFrame();
}

Routine Slide(Vec2 from, Vec2 to, float seconds)
{
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        // With frames of 0.04 s and a duration of 0.1 s the finger moves to 0, 0.4 and 0.8 of the
        // way, and the move after the loop closes the gap. Zero seconds skip the loop and its
        // division.
        TouchFeed::Move(kThumb, Lerp(from, to, elapsed / seconds));
        co_await NextFrame();
    }
    TouchFeed::Move(kThumb, to);
    co_await NextFrame();
}

Routine Drag(Vec2 from, Vec2 to, float seconds)
{
    TouchFeed::Press(kThumb, from);
    co_await NextFrame();
    co_await Slide(from, to, seconds);
    TouchFeed::Release(kThumb);
    co_await NextFrame();
}

std::optional<Vec2> AimAt(const Node& target)
{
    const Rect screen{Vec2(0), Screen::Size()};
    for (const Vec2& point : SightingsOf(target)) {
        const Ref<Node> hit = screen.Contains(point) ? Pointers::HitTest(point).Target : nullptr;
        if (hit && hit->IsBelow(target)) {
            return point;
        }
    }
    return std::nullopt;
}

Routine TapOn(Ref<Node> target)
{
    const std::optional<Vec2> point = target ? AimAt(*target) : std::nullopt;
    if (point) {
        co_await Tap(*point);
    } else {
        // A caller that retries in a loop would otherwise never give the frame up.
        co_await NextFrame();
    }
}

Node* FindShown(std::string_view name, Node& root)
{
    // An inactive node hides its whole subtree from the search.
    if (!root.IsActive()) {
        return nullptr;
    }
    Node* found = root.Name() == name ? &root : nullptr;
    root.ForEachChild([&](Node& child) { found = found != nullptr ? found : FindShown(name, child); });
    return found;
}

}  // namespace engine::gestures
