#pragma once

#include <vector>

#include "engine/core/event.h"
#include "game/face/player_input_base.h"

namespace game {

/// The runners' input: any finger starts the run, and of two the one that came down first steers.
class DragInputHandler : public PlayerInputBase {
public:
    /// The movements of the steering finger.
    engine::Event<const engine::PointerEvent&> DragInput;
    /// Every press.
    engine::Event<> PointerDownInput;
    /// True from the first press on.
    bool InteractStart = false;

protected:
    void OnStart() override;
    void OnObjectSelected(const engine::PointerEvent& pointer) override;
    void OnObjectDragged(const engine::PointerEvent& pointer) override;
    void OnObjectReleased(const engine::PointerEvent& pointer) override;

private:
    void Forget(int pointerId);

    /// The one at the front steers.
    std::vector<int> _pointerStack;
};

}  // namespace game
