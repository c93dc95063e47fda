/*
 * Toggles two overlays towards the right of the screen, the frame rate above the time scale. Each
 * toggle destroys its drawer if one is alive and makes one otherwise, and the reference in
 * AppState tells the two cases apart. The frame rate comes from a meter on the drawer's own node,
 * so meter and overlay end together.
 */
#include "tools/console/sdk_commands/readouts.h"

#include <fmt/core.h>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "sdk/core/quillox_sdk.h"
#include "tools/console/sdk_commands/on_gui_drawer.h"

namespace console::Debugging {
namespace {

using namespace engine;

constexpr float kBoxLeftShare = 0.625f;
constexpr float kBoxHeight = 132;
constexpr float kFontSize = 128;
constexpr int kFramesPerReading = 10;

struct Readouts {
    Ref<OnGUIDrawer> FpsDrawer;
    Ref<OnGUIDrawer> TimeScaleDrawer;
};

/// The mean frame rate of the last few frames. It reads the clock, since the engine shortens the frames it reports.
class FrameRateMeter : public Component {
public:
    double Reading() const { return _reading; }

    void CountFrame()
    {
        const double frameTime = Time::UnscaledNow() - std::exchange(_lastFrameAt, Time::UnscaledNow());
        // Keeps a zero out of the division below; such a frame is left out of the count.
        if (frameTime <= 0) {
            return;
        }
        _sum += 1 / frameTime;
        if (++_frames == kFramesPerReading) {
            // This is a mean of rates: five frames of 0.01 s and five of 0.02 s sum to 750 and
            // read 75. The reading is 0 until ten frames have been counted.
            _reading = std::exchange(_sum, 0) / std::exchange(_frames, 0);
        }
    }

private:
    double _lastFrameAt = Time::UnscaledNow();
    double _sum = 0;
    int _frames = 0;
    double _reading = 0;
};

void DrawReadout(Gui& gui, float top, double value)
{
    gui.Box({kBoxLeftShare * Screen::Width(), top, Screen::Width() / 3, kBoxHeight}, fmt::format("{:.1f}", value),
            {.Text = {.Size = kFontSize, .ShrinksToFit = true, .LineSpacing = 1}});
}

}  // namespace

void ToggleFPSCounter()
{
    Ref<OnGUIDrawer>& drawer = AppState<Readouts>().FpsDrawer;
    if (drawer) {
        drawer->Destroy();
        return;
    }
    drawer = OnGUIDrawer::Create("FPS Counter");
    // The meter needs the drawer's node, so the drawer is made without an action, which is set
    // once the meter exists.
    FrameRateMeter& meter = drawer->Node().Add<FrameRateMeter>();
    sdk::QuilloxSDK::AddListener(sdk::QuilloxEvent::Engine::ON_UPDATE, {&meter, &FrameRateMeter::CountFrame});
    drawer->SetOnGUI([&meter](Gui& gui) { DrawReadout(gui, 0, meter.Reading()); });
}

void TimeScale()
{
    Ref<OnGUIDrawer>& drawer = AppState<Readouts>().TimeScaleDrawer;
    if (drawer) {
        drawer->Destroy();
        return;
    }
    drawer = OnGUIDrawer::Create("TimeScaleDrawer", [](Gui& gui) { DrawReadout(gui, kBoxHeight, Time::Scale()); });
}

}  // namespace console::Debugging
