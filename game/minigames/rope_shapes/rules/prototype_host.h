#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/face/mini_game_manager.h"

namespace game::rope_shapes {

/// What the level flow needs of a mini-game, so that the rope puzzle can be shown as one: the puzzle itself scores
/// nothing and never ends, so neither does this.
class PrototypeHost : public MiniGameManager {
public:
    explicit PrototypeHost(engine::Camera& camera) : _camera(camera) {}

    /// Hidden with the camera while a shop or the chest room has the screen.
    engine::Ref<engine::Canvas> Canvas;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return _camera; }
    bool IsHeavenGame() const override { return true; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }

private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace game::rope_shapes
