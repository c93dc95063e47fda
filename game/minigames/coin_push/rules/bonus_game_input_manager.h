#pragma once

#include "engine/core/event.h"
#include "game/face/player_input_base.h"

namespace game::coin_push {

/// The surface over the table that the finger drags the collector on. It follows one finger at a time.
class BonusGameInputManager : public PlayerInputBase {
public:
    using PointerEvent = engine::Event<const engine::PointerEvent&>;

    PointerEvent OnSelected;
    PointerEvent OnDrag;
    PointerEvent OnRelease;
    /// The drag of the followed finger is over; it ends with the release.
    PointerEvent OnObjectEndDrag;
    /// Every press, not only the first.
    engine::Event<> OnFirstClick;

protected:
    void OnObjectSelected(const engine::PointerEvent& pointer) override;
    void OnObjectDragged(const engine::PointerEvent& pointer) override { OnDrag.Raise(pointer); }
    void OnObjectReleased(const engine::PointerEvent& pointer) override;
};

}  // namespace game::coin_push
