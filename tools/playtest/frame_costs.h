#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace playtest {

/// What the frames of one level cost.
class FrameCosts {
public:
    /// The drawing thread's own share of the drawing is the processor time that it spent on it; the seconds are the
    /// game's since the previous level ended, so that the longest frame can be placed in the shops, rooms and level
    /// changes on the way.
    void Add(double logicMilliseconds, double drawingMilliseconds, double drawingThreadMilliseconds,
             const engine::RenderStats& stats, double seconds);
    /// A JSON object of the medians, the 99th percentiles and the worst cases of each cost, the longest frame and when
    /// it came, with the peak memory so far.
    std::string ToJson() const;

private:
    /// When the first of these frames was done, since the launch.
    double _firstFrame = 0;
    std::vector<double> _logic;
    std::vector<double> _drawing;
    std::vector<double> _drawingThread;
    double _longestFrame = 0;
    double _longestFrameAt = 0;
    engine::RenderStats _most;
};

}  // namespace playtest
