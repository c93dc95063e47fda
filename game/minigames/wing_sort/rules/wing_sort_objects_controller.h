#pragma once

#include "engine/core/event.h"
#include "engine/motion/tween.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/layer.h"
#include "game/minigames/wing_sort/layouts.h"

namespace game::wing_sort {

class WingSortLevelBehaviour;

/// Where a wing stands in its round from the heap to a bin. `DropWrongPlace` is never kept: a wing in the wrong bin is
/// at once ready to be taken up again.
enum class ObjectState {
    ReadyToSuck = 0,
    Sucked = 1,
    Release = 2,
    DropWrongPlace = 3,
    DropOutside = 4,
    DropCorrectPlace = 5
};

/// The bins' floor trigger, where a falling wing is judged.
inline constexpr engine::Layer kDropAreaLayer = 20;
/// The ground round the table: a wing that falls there flies back.
inline constexpr engine::Layer kOutsideLayer = 18;

/// One wing on the table, with a body and a collider. The hose takes it up and lets it fall; landing in a bin, it is
/// counted on its own kind's side (world x > 0 for the left kind, the rest for the right) or left to be taken up again.
class WingSortObjectsController : public engine::Component, public engine::IContactHandler {
public:
    static constexpr float _forceValue = 500;
    static constexpr float kReleaseForce = 800;
    /// Units a second, which the pull into the nozzle does not exceed.
    static constexpr float kMaxPullSpeed = 6;
    /// How far a wing is lifted as it is taken up.
    static constexpr float kLift = 0.4f;
    /// A counted wing is harder to knock about.
    static constexpr float kPlacedMassFactor = 5;
    /// The way back from the ground: up above the last place, then down onto it.
    static constexpr float kReturnRise = 1;
    static constexpr float kReturnUpSeconds = 0.2f;
    static constexpr float kReturnDownSeconds = 0.5f;
    /// How far inside the lane's edge a wing's middle is put back: half its length, so that it lies wholly on it.
    static constexpr float kLaneInset = 0.35f;

    SortableTypes InitialType = SortableTypes::LeftArea;
    /// The counter that a correct drop raises.
    bool isLeft = true;
    engine::Ref<engine::RigidBody> _body;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<WingSortLevelBehaviour> Level;

    /// Raised on landing in a bin: true in its own kind's bin.
    engine::Event<bool> Dropped;
    /// Raised as it starts back from the ground.
    engine::Event<> FlewBack;

    ObjectState State() const { return state; }
    /// Where it goes back to from the ground.
    engine::Vec3 InitialPosition() const { return _initialPosition; }

    /// Remembers where it lies and what holds it, as the level starts.
    void Init();
    /// Taken up by the hose: it hangs from this point and is pulled up into it, the one taken up before it
    /// `hangIndex` others.
    void Collect(engine::Node& to, int hangIndex = 0);
    /// Where a wing hangs below the meeting point, by how many hang there before it.
    static engine::Vec3 HangPlace(int index);
    /// Let go by the hose: it falls hard.
    void Release();
    void CheckDropArea();
    void DropCorrectPlace();
    void DropWrongPlace();
    void DropOutSide();

    void OnTriggerEnter(engine::Collider& other) override { Land(other); }
    void OnTriggerStay(engine::Collider& other) override { Land(other); }
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void OnFixedUpdate() override;
    /// Judges a fall that ends inside the bins' trigger, also one let go there.
    void Land(engine::Collider& other);
    void IgnoreOtherWings(bool ignore);
    /// The nearest place to this that lies wholly on the lane.
    static engine::Vec3 OnTheLane(engine::Vec3 place);
    /// Takes a counted wing off its counter, as one that leaves its bin.
    void Uncount();

    ObjectState state = ObjectState::ReadyToSuck;
    engine::Ref<engine::Node> _initialParent;
    engine::Vec3 _initialPosition{0};
    engine::Ref<engine::Node> _magnet;
    float _mass = 1;
    engine::Vec3 _hangPlace{0};
    float _pullSpeed = 0;
    engine::Tween _return;
};

}  // namespace game::wing_sort
