#pragma once

#include "engine/scene/node.h"

namespace game::art {

/// The part of the floor that a backdrop leaves free. The default fills the standard shot from side to side.
struct Stage {
    engine::Vec3 Center{0};
    /// Width and length. A runner's may be as long as it likes: only what is in view costs anything.
    engine::Vec2 Size{4.4f, 10};
    /// Without a floor the stage is open sky, or open lava.
    bool HasFloor = true;
    /// The gate or the portal, behind the far end.
    bool HasLandmark = true;
    /// Puffs along the edges of a heaven floor. A shot that looks down on the floor from high up has the clouds below
    /// beside it, and these would only add big surfaces in front of them: a rasteriser's most costly work.
    bool HasRims = true;
    /// The heaven clouds under the floor and those far behind it. A floor that fills the shot up to the bank at its far
    /// end hides them all, and they would only cost the rasteriser pixels that are drawn over.
    bool HasCloudsOutside = true;
    /// Whether the cliffs beside a hell floor cast shadows. From a camera high above the middle of the stage, the
    /// shadows fall on the lava and on the cliffs' own far sides, where nobody sees them.
    bool HasCliffShadows = true;
    /// A coarser heaven floor, or a matte hell floor, for a shot that looks down on it from high up and sees little
    /// of it round what stands on it: it looks the same there and costs less to draw.
    bool HasPlainFloor = false;
};

// Everything round a stage but the sky, the sun and the camera.

/// Banks of cloud, the golden gate, drifting clouds and sparkles.
engine::Node& AddHeavenBackdrop(engine::Node& parent, const Stage& stage = {});
/// A sea of lava between cliffs, the horned portal, a skyline and embers.
engine::Node& AddHellBackdrop(engine::Node& parent, const Stage& stage = {});

}  // namespace game::art
