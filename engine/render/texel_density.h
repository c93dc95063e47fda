#pragma once

namespace engine {

/// How many texels a sprite needs for each screen pixel to look sharp at the window's real size: at most 1.
/// The renderer has all pictures painted again when it changes, so a painter may ask for it.
float TexelDensity();

}  // namespace engine
