#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace playtest {

/// What the frames of one level cost.
class FrameCosts {
public:
    void Add(double logicMilliseconds, double drawingMilliseconds, const engine::RenderStats& stats);
    /// A JSON object of the medians, the 99th percentiles and the worst cases, with the peak memory so far.
    std::string ToJson() const;

private:
    /// When the first of these frames was done, since the launch.
    double _firstFrame = 0;
    std::vector<double> _logic;
    std::vector<double> _drawing;
    double _longestFrame = 0;
    engine::RenderStats _most;
};

}  // namespace playtest
