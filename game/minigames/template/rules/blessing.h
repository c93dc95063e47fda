#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/minigames/template/layouts.h"

namespace engine {
struct PointerEvent;
}

namespace game {
class InputEventHandler;
class MiniGameManager;
namespace art {
class Figure;
}
}  // namespace game

namespace game::minigame_template {

/// The first touch blesses the angel: it cheers, the level pays, and once the cheering is over the level is won.
class Blessing : public engine::Component {
public:
    engine::Ref<MiniGameManager> Manager;
    engine::Ref<art::Figure> Angel;
    engine::Ref<InputEventHandler> Input;
    /// Of the variant being played.
    StageLayout Layout;

    bool IsGiven() const { return _isGiven; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPointerDown(const engine::PointerEvent& pointer);

    bool _isGiven = false;
};

}  // namespace game::minigame_template
