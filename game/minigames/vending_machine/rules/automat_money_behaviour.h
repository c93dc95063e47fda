#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/motion/tween.h"
#include "engine/physics/contacts.h"
#include "engine/scene/component.h"
#include "game/minigames/shared/snapped_input_manager.h"
#include "game/minigames/vending_machine/rules/automat_types.h"

namespace game::vending_machine {

class AutomatShoppingMiniGameManager;

/// One bank note. Only the top note of a pile is enabled, and only an enabled note follows its finger; every note
/// hears its finger all the same. A note that meets the slot slides into the machine, and any other glides home.
class AutomatMoneyBehaviour : public engine::Component, public engine::IContactHandler {
public:
    /// The height of the plane that a carried note moves in.
    static constexpr float kPositionY = 1;
    static constexpr float kSmoothDampTime = 0.05f;
    static constexpr float kInsertedSmoothDampTime = 0.12f;

    engine::Ref<SnappedInputManager> _inputManager;
    /// Of the scene it lies in: the camera to aim by, the slot, and whether the machine still takes money.
    engine::Ref<AutomatShoppingMiniGameManager> Manager;

    /// It has reached the slot mouth: the machine counts it.
    engine::Event<AutomatPriceTypes, Side> moneyPlacedToMachine;
    engine::Event<> MoneyRaised;
    engine::Event<> MoneyReleased;
    /// A finger carries it.
    engine::Event<> FirstInput;

    AutomatPriceTypes PriceType() const { return _priceType; }
    Side GetSide() const { return _side; }
    bool IsDroppedToMachine() const { return _droppedToMachine; }
    engine::Vec3 Home() const { return _initialMoneyPosition; }

    /// No value hides the note. Otherwise it rests at its parent's origin, its home, and waits to be enabled.
    void SetData(std::optional<AutomatPriceTypes> value, Side side);
    void Initialize();
    /// Enables it, unless the machine is closed.
    void SetControllerActive();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnDroppedToMachine();
    void OnDroppedToDefault();

protected:
    void OnUpdate() override;

private:
    void ObjectSelected(const engine::PointerEvent& pointer);
    void SnapAndDrag(engine::Vec3 screenPosition);
    void PointerDrag(const engine::PointerEvent& pointer) { SnapAndDrag({pointer.Position, 0}); }
    void ObjectReleased(engine::Vec3 screenPosition);
    void StartInsertingMovement();
    void BindHandlers();
    /// Where the ray through a point of the screen meets the carrying plane.
    engine::Vec3 PlanePoint(engine::Vec2 screenPosition) const;

    AutomatPriceTypes _priceType = AutomatPriceTypes::Price_10;
    Side _side = Side::Left;
    engine::Vec3 _targetMovementPosition{0};
    engine::Vec3 velocity{0};
    float _smoothDampTime = kSmoothDampTime;
    engine::Vec3 _initialMoneyPosition{0};
    engine::Vec3 _initialMoneyRotation{0};
    engine::Ref<engine::Node> _machineInsertTransform;
    engine::Ref<engine::Node> _machineInsertEndTransform;
    bool _droppedToMachine = false;
    bool _handlersBound = false;
    engine::Tween _insertingMoneyTween;
};

}  // namespace game::vending_machine
