#pragma once

#include "engine/motion/animator.h"
#include "engine/physics/contacts.h"
#include "engine/scene/layer.h"
#include "game/face/vibration_manager.h"

namespace game::harvester {

class StackDriveController;

/// A figure in the field. It must be cut before it can be picked.
class TriggerObjectToPick : public engine::Component, public engine::IContactHandler {
public:
    engine::Ref<engine::Animator> Animator;
    /// Counts the figures cut.
    engine::Ref<StackDriveController> Controller;
    /// The state that a cut plays, unless the figure is in one of the others.
    std::string AnimationName;
    std::vector<std::string> NotInterruptibleAnimations;
    /// The cutter's.
    engine::Layer CollisionLayerIndex = engine::kDefaultLayer;
    bool IsCutted = false;
    /// A devil's pick pays hell money.
    bool isDevil = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void PlayAnimation();
    /// Is tossed into the tube, and can never be picked again.
    void LeaveField(engine::Node& tubeMouth);
};

/// The end of the field.
class TriggerFinish : public engine::Component {};

/// Marks the chart's indicator.
class PointIndicatorTrigger : public engine::Component {};

/// A zone of the chart. The last one that the indicator enters multiplies the harvest.
class PointTrigger : public engine::Component, public engine::IContactHandler {
public:
    int ScoreMultiplier = 1;
    HapticPreset Haptic = HapticPreset::LightImpact;
    /// Takes the multiplier.
    engine::Ref<StackDriveController> Controller;
    /// Has the trigger "Reached".
    engine::Ref<engine::Animator> Animator;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game::harvester
