#pragma once

#include "engine/physics/contacts.h"
#include "game/face/tween_wrapper.h"
#include "game/minigames/harp_master/rules/harp_slot.h"
#include "game/minigames/shared/snapped_input_manager.h"

namespace game::harp_master {

class HarpMasterMinigameManager;

/// A rope end. It follows a finger, snaps into the slot of its colour on touching it, and springs back if let go.
class RopeController : public engine::Component, public engine::IContactHandler {
public:
    engine::Ref<SnappedInputManager> Input;
    /// Lends its camera to the drag, and is paid for each snap.
    engine::Ref<HarpMasterMinigameManager> Manager;
    SlotColors SlotColor = SlotColors::Red;

    engine::Event<> Snapped;

    void OnInstaller();
    /// False for ever once it has snapped.
    bool AllowInteract() const { return _interactable; }
    bool IsHeld() const { return _draggable && _interactable; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnCreate() override;
    void OnPointerDown(const engine::PointerEvent& pointer);
    void OnDrag(engine::Vec3 screenPosition);
    void OnPointerUp(engine::Vec3 screenPosition);

    engine::Vec3 _initialPosition{0};
    TweenWrapper _releaseTween;
    bool _interactable = false;
    bool _draggable = false;
};

}  // namespace game::harp_master
