#include "sdk/core/runtime/touch_tracking_utility.h"

#include "engine/scene/node.h"
#include "engine/ui/input.h"

namespace sdk {

void TouchTrackingUtility::Initialize()
{
    engine::SceneRoot().AddChild("~TouchTrackingInstance").Add<TouchTrackingUtility>();
}

void TouchTrackingUtility::OnUpdate()
{
    const int touchCount = engine::Input::TouchCount();
    if (touchCount == 0) {
        return;
    }
    const engine::TouchPhase latest = engine::Input::Touches().back().Phase;
    if (latest == engine::TouchPhase::Began) {
        TouchDownTracked.Raise(touchCount);
    } else if (latest == engine::TouchPhase::Ended) {
        TouchUpTracked.Raise(touchCount);
    }
}

}  // namespace sdk
