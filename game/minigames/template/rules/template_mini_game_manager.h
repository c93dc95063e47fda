#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/face/mini_game_manager.h"

namespace game::minigame_template {

class Blessing;

/// Readies the blessing for the variant that it is started with. It cannot be lost.
class TemplateMiniGameManager : public MiniGameManager {
public:
    explicit TemplateMiniGameManager(engine::Camera& camera) : _camera(camera) {}

    /// Hidden with the camera while a shop or the chest room has the screen.
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<minigame_template::Blessing> Blessing;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return _camera; }
    bool IsHeavenGame() const override { return true; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;

private:
    engine::Ref<engine::Camera> _camera;
};

}  // namespace game::minigame_template
