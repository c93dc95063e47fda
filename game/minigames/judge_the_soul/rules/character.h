#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/scene/node.h"

namespace game::judge_the_soul {

/// The most marks that a page of the book has room for.
inline constexpr int kMostMarks = 7;
/// In place of a number of deeds or sins: the book shows a question mark.
inline constexpr int kUnknown = -1;

/// A soul in the queue, with the wings, halo and horns that it may yet grow.
class Character : public engine::Component {
public:
    int DeedPoint = 0;
    int SinPoint = 0;

    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Node> Halo;
    engine::Ref<engine::Node> WingsParent;
    engine::Ref<engine::Node> Wing1;
    engine::Ref<engine::Node> Wing2;
    engine::Ref<engine::Node> Horn1;
    engine::Ref<engine::Node> Horn2;

    /// Walks there, then greets the player or just waits.
    void Move(engine::Vec3 position, float seconds, bool greet);
    void Fall() { Animator->SetTrigger("Hell"); }
    void Rise() { Animator->SetTrigger("Heaven"); }
    void Greet() { Animator->SetTrigger("Greet"); }
    void Idle() { Animator->SetTrigger("Idle"); }
};

/// One variant: its souls, the first in the queue first.
class JudgeLevel : public engine::Component {
public:
    std::vector<engine::Ref<Character>> Characters;
};

using HeavenOrHellLevel = JudgeLevel;
using HellOrHeavenLevel = JudgeLevel;

}  // namespace game::judge_the_soul
