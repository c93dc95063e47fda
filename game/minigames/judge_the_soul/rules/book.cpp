/*
 * Turns the book and fills its pages with the marks of the current soul, which GamePlayController
 * must have set before the flip reaches BeforeOpen.
 */
#include "game/minigames/judge_the_soul/rules/book.h"

#include "game/minigames/judge_the_soul/rules/game_play_controller.h"

namespace game::judge_the_soul {
namespace {

void WritePage(const std::vector<engine::Ref<engine::Node>>& marks, engine::Node& questionMark, int points)
{
    // kUnknown is -1, so no index is below it and the question mark stands alone; 0 leaves the
    // page blank and 3 shows the first three marks.
    questionMark.SetActive(points == kUnknown);
    for (int i = 0; i < std::ssize(marks); ++i) {
        marks[i]->SetActive(i < points);
    }
}

}  // namespace

void BookController::Flip()
{
    if (Animator) {
        Animator->SetTrigger("Flip");
    }
}

void BookAnimatorEvents::BeforeOpen()
{
    const Character& soul = *GamePlay->CurrentCharacter;
    WritePage(Deeds, *DeedQuestionMark, soul.DeedPoint);
    WritePage(Sins, *SinQuestionMark, soul.SinPoint);
    DeedsParent->SetActive(true);
    SinsParent->SetActive(true);
}

void BookAnimatorEvents::AfterOpen()
{
    DeedsParent->SetActive(false);
    SinsParent->SetActive(false);
}

}  // namespace game::judge_the_soul
