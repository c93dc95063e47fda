#pragma once

#include "engine/render/camera.h"
#include "game/core/mini_game_manager.h"

namespace game::minigame_template {

/// The least that a mini-game can be: it shows its scene, and never scores or finishes. Copy it to start a new one.
class TemplateMiniGameManager : public MiniGameManager {
public:
    explicit TemplateMiniGameManager(engine::Camera& camera) : _camera(camera) {}

    engine::Ref<engine::Camera> MiniGameCamera() const override { return _camera; }
    bool IsHeavenGame() const override { return true; }

private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace game::minigame_template
