/*
 * Opens the saga map when the level number calls for it, holds the game still and hands control
 * back through a stored action. The stage's animation event uncovers the tap target, the first tap
 * starts a delayed close, and closing restores time and the game panel before the action runs.
 * Initialize must come first, since it sets the instance the stages call.
 */
#include "game/core/saga/saga_map_manager.h"

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "game/core/config/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/ui/ui_manager.h"

namespace game {

void SagaMapStates::OnCreate()
{
    _event->AnimEventOccuredNonParam.Add(this, [] { SagaMapManager::Instance->ShowUI(); });
}

void SagaMapManager::Initialize()
{
    _hideAction = false;
    Instance = this;
    TapToContinue->Clicked.Add(this, &SagaMapManager::HideSagaMap);
}

void SagaMapManager::CheckAndOpenSagaMap(int levelNumber, engine::Action onFinish)
{
    const int stage = levelNumber / STAGE_COUNT_ON_SAGAMAP;
    // With four stages, level 10 gives stage 2 and shows States[1], while level 25 gives stage 5
    // and goes straight to the action.
    const bool isDue = levelNumber > 0 && levelNumber % STAGE_COUNT_ON_SAGAMAP == 0 && stage <= std::ssize(States);
    if (!isDue || !GameConfig::Table().CanShowSagaMap) {
        onFinish();
        return;
    }
    _finishAction = std::move(onFinish);
    Show(*States[stage - 1]);
}

void SagaMapManager::Show(SagaMapStates& state)
{
    GameManager::UIManager().ClosePanel(PanelTypes::GamePanel);
    _hideAction = false;
    Lighting = state.Lighting;
    SagaMapOpened.Raise(*this);
    engine::Time::SetScale(0);
    state.Node().SetActive(true);
    Container->SetActive(true);
}

void SagaMapManager::ShowUI()
{
    TapToContinue->Node().SetActive(true);
}

void SagaMapManager::HideSagaMap()
{
    // A second tap during the delay finds the flag set and schedules nothing. The delay is
    // unscaled because a scaled one would not pass at time scale 0.
    if (!std::exchange(_hideAction, true)) {
        engine::Tween::After(Node(), ClosingDelayAfterClick, [this] { Close(); }).Unscaled();
    }
}

void SagaMapManager::Close()
{
    GameManager::UIManager().OpenPanel(PanelTypes::GamePanel);
    Container->SetActive(false);
    for (const engine::Ref<SagaMapStates>& state : States) {
        state->Node().SetActive(false);
    }
    engine::Time::SetScale(1);
    SagaMapClosed.Raise();
    // The member is emptied before the action runs, so an action that opens the map again can
    // store its own.
    std::exchange(_finishAction, {})();
}

void SagaMapManipulator::OnStart()
{
    _manager->CheckAndOpenSagaMap(_index, [] { engine::Log::Info("finished"); });
}

}  // namespace game
