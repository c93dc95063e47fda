#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/physics/contacts.h"
#include "engine/render/mesh_renderer.h"
#include "game/minigames/wing_sort/layouts.h"
#include "game/minigames/wing_sort/rules/wing_sort_input_manager.h"

namespace game::wing_sort {

class WingSortLevelBehaviour;
class WingSortObjectsController;

/// The suction hose. While a finger is down it sucks, and the stick steers it over the table: x from -1.75 to 1.75
/// and z from -2.8 to 1.2, with the stick's centre over (0, -0.8). A wing of the chosen kind that comes into its
/// trigger is taken up; lifting the finger lets go of everything it holds.
class WingSortHoseController : public engine::Component, public engine::IContactHandler {
public:
    static constexpr float _smoothTime = 0.2f;
    static constexpr float _maxClampX = 1.75f;
    static constexpr float _maxClampZ = 1.2f;
    static constexpr float _minClampZ = -2.8f;

    engine::Ref<WingSortInputManager> _inputManager;
    /// Inside the nozzle: what is taken up hangs from it.
    engine::Ref<engine::Node> _meetingPoint;
    /// Shows the chosen kind's colour.
    engine::Ref<engine::MeshRenderer> _capMesh;
    engine::Ref<WingSortLevelBehaviour> Level;

    SortableTypes currentSuckingType = SortableTypes::LeftArea;
    bool isSucking = false;

    /// Raised as the suction goes on and off.
    engine::Event<bool> SuckingChanged;
    engine::Event<WingSortObjectsController&> Collected;

    /// Where a stick pushed this way sends the hose, on the hose's own height.
    static engine::Vec2 TargetFor(engine::Vec2 stick);
    /// The push of the stick that sends the hose over a spot of the table, no longer than 1.
    static engine::Vec2 StickFor(engine::Vec2 spot);

    const std::vector<engine::Ref<WingSortObjectsController>>& CollectedObjects() const { return _collectedObjects; }
    engine::Vec3 Target() const { return _targetMovementPosition; }

    void Init();
    void SetSuckingType(SortableTypes type, engine::Color capColor);
    bool CheckIfSuckable(const WingSortObjectsController& object) const;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnUpdate() override;
    void OnSelected(engine::Vec3 movement);
    void OnDragged(engine::Vec3 stick);
    void OnReleased();

    std::vector<engine::Ref<WingSortObjectsController>> _collectedObjects;
    engine::Vec3 _targetMovementPosition{0};
    engine::Vec3 _velocity{0};
    engine::Ref<WingSortObjectsController> _currentObject;
    bool _isWired = false;
};

}  // namespace game::wing_sort
