/*
 * Gathers the costs of a level's frames and sums them up as JSON. Add stores every frame's
 * timings, because percentiles need them all, but keeps only running maxima for the rest; ToJson
 * can be called at any time and changes nothing.
 */
#include "tools/playtest/frame_costs.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/testing/process_costs.h"

namespace playtest {
namespace {

std::string Summarise(std::vector<double> samples)
{
    std::ranges::sort(samples);
    const auto percentile = [&](std::size_t share) {
        // Whole-number division rounds the place down: of 10 samples, 99 percent gives 9 * 99 /
        // 100 = 8, the second largest, and 100 percent gives 9, the largest. No samples give 0.
        return samples.empty() ? 0 : samples[(samples.size() - 1) * share / 100];
    };
    return fmt::format(R"({{"median":{:.3f},"p99":{:.3f},"most":{:.3f}}})", percentile(50), percentile(99),
                       percentile(100));
}

}  // namespace

void FrameCosts::Add(double logicMilliseconds, double drawingMilliseconds, double drawingThreadMilliseconds,
                     const engine::RenderStats& stats, double seconds)
{
    if (_logic.empty()) {
        _firstFrame = engine::MillisecondsSinceLaunch();
    }
    _logic.push_back(logicMilliseconds);
    _drawing.push_back(drawingMilliseconds);
    _drawingThread.push_back(drawingThreadMilliseconds);
    // Of equally long frames the earliest keeps its time.
    if (logicMilliseconds + drawingMilliseconds > _longestFrame) {
        _longestFrame = logicMilliseconds + drawingMilliseconds;
        _longestFrameAt = seconds;
    }
    // Each maximum stands alone, so the two may come from different frames.
    _most.DrawCalls = std::max(_most.DrawCalls, stats.DrawCalls);
    _most.Triangles = std::max(_most.Triangles, stats.Triangles);
}

std::string FrameCosts::ToJson() const
{
    return fmt::format(
        R"({{"logic_ms":{},"drawing_ms":{},"drawing_thread_ms":{},"longest_frame_ms":{:.1f},"longest_frame_at_s":{:.2f},)"
        R"("draw_calls":{},"triangles":{},"first_frame_ms":{:.0f},"peak_mb":{:.1f}}})",
        Summarise(_logic), Summarise(_drawing), Summarise(_drawingThread), _longestFrame, _longestFrameAt,
        _most.DrawCalls, _most.Triangles, _firstFrame, engine::PeakMegabytes());
}

}  // namespace playtest
