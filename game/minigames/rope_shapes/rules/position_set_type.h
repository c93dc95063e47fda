#pragma once

namespace game::rope_shapes {

/// How a dragged object follows the pointer: keeping its height, keeping its depth, or anywhere in the plane that faces
/// the camera, held where it was grabbed.
enum class PositionSetType { StaticY = 0, StaticZ = 1, Free = 2 };

}  // namespace game::rope_shapes
