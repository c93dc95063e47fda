#pragma once

#include <optional>

namespace engine {

/// How many texels a sprite needs for each screen pixel to look sharp at the window's real size: at most 1.
/// The renderer has all pictures painted again when it changes, so a painter may ask for it.
float TexelDensity();

/// While one lives, TexelDensity answers this density on its thread, so that a picture painted on a worker thread is
/// painted for the window as it was when the picture was asked for, and the worker never looks at the window.
class PaintingDensity {
public:
    /// Answers this density on the calling thread until it ends.
    explicit PaintingDensity(float density);
    ~PaintingDensity();
    PaintingDensity(const PaintingDensity&) = delete;
    PaintingDensity& operator=(const PaintingDensity&) = delete;

private:
    std::optional<float> _outer;
};

}  // namespace engine
