#pragma once

#include <optional>
#include <vector>

#include "engine/core/clock.h"
#include "sdk/core/runtime/timer.h"

namespace sdk {

/// Takes the mean frame rate of each second while it runs.
class FPSTracker final : public engine::Object {
public:
    FPSTracker();

    /// Forgets the earlier samples.
    void StartFPSTracking();
    void FinishFPSTracking();

    /// The statistics of the samples, each -1 if there are none, and the interval that they cover.
    Parameters ToParameters() const;

private:
    void Reset(bool clearList);
    void FPSTracking();

    float _avgFPS = 0;
    int _counter = 0;
    bool _isSampleReady = false;
    bool _running = false;
    std::vector<int> _fpsSamples;
    Timer _timer;
    std::optional<engine::CalendarTime> _startTime;
    std::optional<engine::CalendarTime> _endTime;
};

}  // namespace sdk
