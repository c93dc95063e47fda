#pragma once

#include <string>
#include <vector>

#include "engine/render/camera.h"

namespace playtest {

/// A model of the level that was seen inside the HUD's top band.
struct Intrusion {
    /// The model's node and its nearest named parents, outermost first.
    std::string Path;
    /// Seconds into the level, at the first and the last sight.
    double From = 0;
    double To = 0;
    /// The highest that it reached, as a share of the screen's height.
    float Reach = 0;
    /// The least distance from the camera at which it was seen there, in units.
    float Nearest = 0;
};

/// Watches for models of the running level that are drawn in the top band of the screen, which belongs to the HUD's
/// title, money and key slots.
///
/// Each model is judged by its mesh's vertices, moved into the world and projected by the level's camera. Scenery is
/// let through: whatever lies under a node marked as scenery, whatever is so far away that it can only be the land
/// round the play, and whatever looks too small there to read as more than the road ahead.
class HudBandWatch {
public:
    /// The band is the top fifth of the screen.
    static constexpr float kBandBottom = 0.8f;
    /// Beyond this, in units from the camera, a model is part of the landscape.
    static constexpr float kSceneryDistance = 30;
    /// The least height on the screen, as a share of its height, of a model that counts.
    static constexpr float kLeastHeight = 0.08f;

    /// Looks at every model that the camera draws.
    void Look(const engine::Camera& camera, double seconds);
    /// What was seen since the last call, in order of first sight.
    std::vector<Intrusion> Take();

private:
    void Note(std::string path, double seconds, float reach, float nearest);

    std::vector<Intrusion> _seen;
};

/// The camera that draws the running mini-game onto the screen; null between levels.
const engine::Camera* LevelCamera();

/// A JSON array of the intrusions.
std::string ToJson(const std::vector<Intrusion>& intrusions);

}  // namespace playtest
