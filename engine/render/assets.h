#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/core/mesh_data.h"
#include "engine/render/bitmap.h"

namespace engine {

/// What a Mesh handle points at: a recipe, and its result only if someone other than the renderer has asked for it.
struct MeshAsset : std::enable_shared_from_this<MeshAsset> {
    /// Makes the triangles. Only a dynamic mesh may be given a new recipe.
    std::function<MeshData()> Build;
    bool IsDynamic = false;
    /// Rises each time the recipe is replaced.
    unsigned Revision = 0;

    /// Guards Data, which is filled when something other than the renderer asks for the triangles.
    std::mutex DataMutex;
    std::optional<MeshData> Data;
};

struct PaintJob;

/// What a Texture handle points at.
struct TextureAsset : std::enable_shared_from_this<TextureAsset> {
    /// A picture packed into an atlas, one drawn on its own so that it can repeat, or one that a camera draws into.
    enum class Kind { Packed, Tiling, RenderTarget };

    /// Which of them it is.
    Kind Type = Kind::Packed;
    /// Paints the picture; a render target has none.
    std::function<Bitmap()> Paint;
    /// A render target's size, in pixels.
    glm::ivec2 TargetSize{0};
    /// Smaller copies keep a distant picture from shimmering, but make a software rasteriser read it at half the speed.
    bool HasLevels = true;
    /// Its painting on a worker thread, once that has been started (see PaintAhead).
    std::shared_ptr<PaintJob> Ahead;
    /// A render target whose pixels are to be let go at the end of the frame, unless it is drawn in it again.
    bool IsDiscarded = false;
};

}  // namespace engine
