#include "engine/render/texel_density.h"

#include <utility>

#include "engine/core/screen.h"

namespace engine {
namespace {

thread_local std::optional<float> tPaintingDensity;

}  // namespace

float TexelDensity()
{
    if (tPaintingDensity) {
        return *tPaintingDensity;
    }
    // Only two steps, so that dragging a window's edge does not repaint over and over.
    constexpr float kSmallWindowScale = 0.56f;
    constexpr float kSmallWindowDensity = 2.0f / 3;
    return Screen::Resolution().x <= Screen::Width() * kSmallWindowScale ? kSmallWindowDensity : 1;
}

PaintingDensity::PaintingDensity(float density) : _outer(std::exchange(tPaintingDensity, density)) {}

PaintingDensity::~PaintingDensity()
{
    tPaintingDensity = _outer;
}

}  // namespace engine
