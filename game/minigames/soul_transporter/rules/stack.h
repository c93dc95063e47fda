#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/motion/routine.h"
#include "engine/physics/collider.h"

namespace game::soul_transporter {

class SoulTransporterController;

/// A soul floating over the course, waiting to be taken.
class ObjectToStack : public engine::Component {
public:
    /// Bobs; the trigger "Collect" takes the soul away.
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Collider> Collider;

    /// Sets it bobbing at a pace of its own.
    void Init();
    /// Can be taken once: its collider goes off with it.
    void Collect();
};

/// One seat on the flier's back, empty until a soul is taken.
class ObjectInStack : public engine::Component {
public:
    /// Has the trigger "Finish", which sends the model up.
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Node> Model;

    void Collected();
    /// Knocks the soul off: it tumbles away, and the seat is empty.
    void Removed();
    void Finish();

private:
    engine::Pose _seat;
    bool _hasSeat = false;
};

/// The souls the flier carries, filled from the bottom seat up.
class StackBehaviour : public engine::Component {
public:
    std::vector<engine::Ref<ObjectInStack>> Stacks;
    /// An effect for each seat, played when its soul is knocked off.
    std::vector<engine::Ref<engine::Node>> DestroyParticles;
    /// Pays for the souls and ends the level.
    engine::Ref<SoulTransporterController> Controller;

    /// The top seat taken, or -1 when none is.
    int Count() const { return _counter; }
    int Carried() const { return _counter + 1; }

    /// Seats another soul, unless every seat is taken.
    void Raise();
    /// Knocks the top soul off, if there is one.
    void Remove();
    /// Sends the souls up one after another, pays for them and ends the level.
    engine::Routine Finish();

private:
    int _counter = -1;
};

}  // namespace game::soul_transporter
