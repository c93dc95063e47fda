#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/motion/animator.h"

namespace game::pit_and_portal {

class CrowdLevel;

/// A demon or an angel, waiting to be taken.
class CrowdMember : public engine::Component {
public:
    /// Has the triggers "Idle" and "Hell", and for an angel "Heaven".
    engine::Ref<engine::Animator> Animator;
    engine::Ref<CrowdLevel> LevelParent;
    bool IsFalling = false;

    /// Raised once, when it has left its level.
    engine::Event<> Taken;

    virtual void Initialize() {}
    virtual void ReturnToIdle() = 0;
    void CheckForStandUp();

protected:
    /// Leaves the level and raises Taken.
    void Depart();
    bool HasDeparted() const { return _hasDeparted; }

private:
    bool _hasDeparted = false;
};

/// One variant: the characters that are still on its floor.
class CrowdLevel : public engine::Component {
public:
    std::vector<engine::Ref<CrowdMember>> Characters;

    void RemoveCharacter(CrowdMember& character);
};

using HellPitLevelManager = CrowdLevel;
using HeavenPortalLevelManager = CrowdLevel;

}  // namespace game::pit_and_portal
