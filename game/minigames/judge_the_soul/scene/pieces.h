#pragma once

#include "engine/render/light.h"
#include "game/minigames/judge_the_soul/layouts.h"
#include "game/minigames/judge_the_soul/rules/game_play_controller.h"
#include "game/minigames/judge_the_soul/rules/judge_controller.h"

// The pieces that the court is put together from, a file for each.
namespace game::judge_the_soul {

/// Where a soul stands to be judged: the middle of the trapdoor.
inline constexpr engine::Vec3 kJudgementSpot{0, 0.42f, -3};

/// The souls of one variant, each a step behind the place that it will walk to first.
JudgeLevel& BuildQueue(engine::Node& root, const QueueLayout& layout, const GamePlayController& gamePlay);
/// The open book, in front of the trapdoor.
BookController& AddBook(engine::Node& parent, GamePlayController& gamePlay);
/// The round platform whose top is the trapdoor.
HellGateController& AddHellGate(engine::Node& parent, bool inHeaven, engine::Light& sun);
/// The light from above.
HeavenController& AddHeavenLight(engine::Node& parent);
/// The three swipe handlers with their arrows, and the hint. The controller must have its camera.
void AddControls(engine::Node& parent, JudgeController& controller);

}  // namespace game::judge_the_soul
