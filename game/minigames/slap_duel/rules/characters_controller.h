#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game::art {
class Figure;
}

namespace game::slap_duel {

class SlapController;

/// Plays the two duellists' side of a slap: who swings, who is struck, and how hard.
class CharactersController : public engine::Component {
public:
    // The animators' triggers. Each of them has a state in both animators.
    static constexpr const char* kSlapRed = "SlapRed";
    static constexpr const char* kSlapYellow = "SlapYellow";
    static constexpr const char* kSlapGreen = "SlapGreen";
    static constexpr const char* kDamageRed = "DamageRed";
    static constexpr const char* kDamageYellow = "DamageYellow";
    static constexpr const char* kDamageGreen = "DamageGreen";
    static constexpr const char* kDamageKnocked = "DamageKnocked";
    static constexpr const char* kCheer = "Cheer";
    static constexpr const char* kIdle = "Idle";

    engine::Ref<engine::Animator> PlayerAnimator;
    engine::Ref<engine::Animator> EnemyAnimator;
    /// The same two, for the flashes and the stars of a blow.
    engine::Ref<art::Figure> Player;
    engine::Ref<art::Figure> Enemy;
    /// Says how many hearts each side has left.
    engine::Ref<SlapController> Controller;

    /// False while a slap plays.
    bool AnimationFinished = true;

    /// The whole exchange of one slap, by the zone that the needle stopped on.
    engine::Routine AnimateSlap(std::string key);
    /// The player has won the duel.
    void Celebrate();
    /// The player gets up again for a second chance.
    void Recover();

private:
    /// The struck side reels, and is knocked down once it has no hearts left.
    void Strike(art::Figure& struck, engine::Animator& animator, const char* damage, int health, float force);
};

}  // namespace game::slap_duel
