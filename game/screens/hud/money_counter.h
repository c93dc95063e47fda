#pragma once

#include "engine/motion/animator.h"
#include "engine/render/particle_system.h"
#include "engine/ui/label.h"
#include "game/face/tween_wrapper.h"

namespace game {

/// The HUD's display of one kind of money. It runs on unscaled time.
class MoneyCounter : public engine::Component {
public:
    engine::Ref<engine::Label> CurrentScoreText;
    engine::Ref<engine::Label> GainedScoreText;
    engine::Ref<engine::Label> LostScoreText;
    /// Has the triggers "Gain" and "Loss".
    engine::Ref<engine::Animator> ScoreAnimator;
    engine::Ref<engine::ParticleSystem> SmallFeedbackParticle;

    /// Shows this total now, and drops one that is still on its way.
    void SetTotal(int total);
    /// Sends a "+n" or a "-n" flying, and shows the total once that has landed.
    void ShowChange(int amount, int total, bool labelsLoss);
    /// The small feedback: a spray of money and a rattle.
    void Burst();

private:
    TweenWrapper _scoreTween;
};

}  // namespace game
