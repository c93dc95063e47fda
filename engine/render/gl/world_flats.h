#pragma once

#include "engine/render/frame/camera_scene.h"
#include "engine/render/gl/flat_batch.h"

namespace engine::gl {

// Each adds the quads of one flat thing in the world, as this view sees it.
void AddFlat(FlatBatch& batch, const View& view, const SpriteRenderer& sprite);
void AddFlat(FlatBatch& batch, const View& view, const TextRenderer& text);
void AddFlat(FlatBatch& batch, const View& view, const Swarm& swarm);

}  // namespace engine::gl
