#pragma once

#include <deque>
#include <vector>

#include "engine/motion/routine.h"
#include "game/minigames/judge_the_soul/rules/character.h"

namespace game::judge_the_soul {

class BookController;
class HeavenController;
class HellGateController;
class JudgeController;

/// Leads each soul in turn to the book, shows what the finger has in mind for it, and sends it on its way.
class GamePlayController : public engine::Component {
public:
    engine::Ref<JudgeController> Controller;
    engine::Ref<HellGateController> Hell;
    engine::Ref<HeavenController> Heaven;
    engine::Ref<BookController> Book;
    /// The spot before the book, then the waiting places; no fewer than the souls of any level.
    std::vector<engine::Ref<engine::Node>> QueuePoints;

    std::vector<engine::Ref<Character>> AllCharacters;
    std::deque<engine::Ref<Character>> CharactersRemain;
    engine::Ref<Character> CurrentCharacter;

    void GamePlay_Start(const JudgeLevel& level);

    /// Previews a verdict: negative towards heaven, positive towards hell.
    void JudgeControl(float value);
    void ResetHellAndHeaven();
    /// Takes no further verdict, and leaves the preview as it is for the send-off to start from.
    void Judge_Stop();
    void SendTo_Heaven();
    void SendTo_Hell();

private:
    void OnUpdate() override;
    void GoToNext();
    void CharactersForward();
    void Judge_Start();
    engine::Routine SendTo_HeavenLate();
    engine::Routine SendTo_HellLate();

    bool _isJudgementStart = false;
    float _judgeValue = 0;
};

}  // namespace game::judge_the_soul
