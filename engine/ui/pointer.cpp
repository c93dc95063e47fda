/*
 * Finds what lies under a screen point by asking the canvases and then the cameras, keeping the
 * hit with the highest order. The canvases have to come first, because the cameras' rule for ties
 * depends on whether the best hit so far came from a camera. The records of the pointers are kept
 * by the touch tracker's dispatcher and only looked up here.
 */
#include "engine/ui/pointer.h"

#include <limits>

#include "engine/core/app_state.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/roster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/touch_tracker.h"

namespace engine {
namespace {

/// The hit on whatever is drawn last.
struct Topmost {
    PointerHit Hit;
    int Order = std::numeric_limits<int>::min();
};

void TestCanvases(Vec2 point, Topmost& topmost)
{
    AppState<Roster<Canvas>>().ForEach([&](const Canvas& canvas) {
        // An equal order is tested too, so the canvas visited later wins a tie.
        if (Node* element = canvas.Order >= topmost.Order ? canvas.HitTest(point) : nullptr) {
            topmost = {{.Target = element}, canvas.Order};
        }
    });
}

void TestCameras(Vec2 point, Topmost& topmost)
{
    AppState<Roster<Camera>>().ForEach([&](Camera& camera) {
        // A canvas wins a tie; among cameras the later one does, since it is drawn over the earlier.
        const bool isOnTop = camera.Order > topmost.Order || (camera.Order == topmost.Order && topmost.Hit.Viewer);
        if (!isOnTop || camera.Target) {
            return;
        }
        const LayerMask layers = camera.CullingMask & camera.PointerMask;
        if (const auto hit = Physics::Raycast(camera.ScreenPointToRay(point), camera.FarPlane, layers)) {
            topmost = {{hit->Collider->Node(), camera, hit->Point}, camera.Order};
        }
    });
}

}  // namespace

const PointerEvent* Pointers::Find(int pointerId)
{
    return AppState<TouchTracker>().Dispatcher.Find(pointerId);
}

PointerHit Pointers::HitTest(Vec2 screenPoint)
{
    Topmost topmost;
    TestCanvases(screenPoint, topmost);
    TestCameras(screenPoint, topmost);
    return topmost.Hit;
}

bool Pointers::IsOverUi(int pointerId)
{
    const PointerEvent* pointer = Find(pointerId);
    // The hit is not cleared on release, so a lifted pointer still answers for where it was last
    // seen.
    return pointer != nullptr && pointer->Hit.Target && pointer->Hit.Target->TryGet<Graphic>() != nullptr;
}

}  // namespace engine
