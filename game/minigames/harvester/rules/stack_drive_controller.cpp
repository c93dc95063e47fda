#include "game/minigames/harvester/rules/stack_drive_controller.h"

#include "game/minigames/harvester/rules/player.h"
#include "game/minigames/shared/variants.h"

namespace game::harvester {
namespace {

constexpr float kTutorialDelay = 2;

}  // namespace

void CameraController::OnLateUpdate()
{
    if (Follow) {
        const engine::Vec3 anchor = PlayerCameraTrans->Position();
        Camera->SetPosition({Camera->Position().x, anchor.y, anchor.z});
    }
}

void StackDriveController::Init(int levelIndex)
{
    CurrentLevel = engine::Instantiate(VariantOf(Levels, levelIndex), Node(), "Level");
    StartRoutine(*this, AwaitFirstPress());
    EasyTutorialHandler->ShowTutorial(0, kTutorialDelay);
}

void StackDriveController::GetScore(int score, bool secondaryScore)
{
    if (secondaryScore) {
        Manager->GainSecondaryScore(score);
    } else {
        Manager->GainScore(score);
    }
}

engine::Routine StackDriveController::AwaitFirstPress()
{
    co_await engine::Until([this] { return InputHandler->InteractStart; });
    FinishPositionChecker->Init();
    EasyTutorialHandler->Finish();
    Player->RunCharacter();
    Player->Control_Start();
    Player->Movement_Start();
}

}  // namespace game::harvester
