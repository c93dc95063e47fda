#pragma once

#include "engine/render/light.h"
#include "game/minigames/harvester/rules/stack_drive_controller.h"
#include "game/minigames/harvester/rules/triggers.h"
#include "game/minigames/harvester/rules/tube_fill.h"

namespace game::harvester {

/// The vehicle. Its own trigger is the intake; each pick loads its tube and makes it faster.
class Player : public engine::Component, public engine::IContactHandler {
public:
    /// The loads that fill the tube.
    static constexpr int kFullLoad = 20;

    float DefaultSpeed = 5;
    float Speed = 0;
    /// Degrees that the wheels turn for a unit of the way.
    float RotationMultiplier = 0;
    /// The sideways gain, and the band of the world that it is held in.
    float DirectionSpeed = 0;
    float XClampBorderMin = 0;
    float XClampBorderMax = 0;

    // What each of the first PickSpeedMultiplierMax picks adds to the speed and the animation, and takes from the
    // steps between two puffs of smoke.
    int PickSpeedMultiplierMax = 20;
    float SpeedUpValue = 0.75f;
    float AnimationSpeedUpValue = 0.15f;
    int SmokeParticleLimitUpValue = 5;

    /// The height on the chart of an empty tube, and of each load.
    float TubePickStartYValue = 0;
    float TubePickRaiseYValue = 0;

    /// Runs the reel and shakes the engine.
    engine::Ref<engine::Animator> CharacterAnimator;
    /// Effects that show when they are activated, and deactivate themselves.
    std::vector<engine::Ref<engine::Node>> SmokeParticles;
    engine::Ref<engine::Node> ShredParticle;
    std::vector<engine::Ref<engine::Node>> ObjectsToRotate;
    engine::Ref<TubeFill> PickedObjectsSkinnedMeshRenderer;
    engine::Ref<engine::Light> PickedObjectLight;
    engine::Ref<engine::Node> TubeMouth;
    /// Counts and pays the picks, and holds the places of the finish.
    engine::Ref<StackDriveController> Controller;

    void Control_Start() { Controller->InputHandler->DragInput.Add(this, &Player::MoveCharacter_Sides); }
    void Control_Stop() { Controller->InputHandler->DragInput.Remove(this, &Player::MoveCharacter_Sides); }
    void Movement_Start();
    void Movement_Stop() { _isMoving = false; }
    void RunCharacter() { Speed = DefaultSpeed; }
    void StopCharacter() { Speed = 0; }
    /// Parks for good and has the harvest weighed. Only the first call counts.
    void BreakCharacterToChart();

    void OnTriggerEnter(engine::Collider& other) override;

private:
    static constexpr int kSmokeCounterLimitMax = 120;

    void OnFixedUpdate() override;
    void MoveCharacter_Forward();
    void MoveCharacter_Sides(const engine::PointerEvent& pointer);
    void SmokeParticleControl();
    engine::Routine PickObject(engine::Ref<TriggerObjectToPick> figure);
    void RaiseStack();
    engine::Routine LoadTube();
    void ControlVehicleAnimationAndSpeed();
    void Park();
    void RaiseIndicator();
    void PayForLoad();

    /// The loads taken, and those of them that the tube shows so far.
    int _pickCounter = 0;
    int _pickedObjectCount = 0;
    int _pickMultiplier = 0;
    int _scoreCounter = 0;
    int _smokeCounter = 0;
    int _smokeCounterLimit = kSmokeCounterLimitMax;
    float _currentAnimationSpeed = 1;
    bool _isMoving = false;
    bool _isPickLoading = false;
    bool _finishCheck = false;
};

}  // namespace game::harvester
