#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/face/light_and_shadow_settings.h"

namespace game {

/// One stage of the saga map. Its node is switched on to play the stage, whose end event reveals the tap target.
class SagaMapStates : public engine::Component {
public:
    explicit SagaMapStates(AnimEventTriggerDetector& endEvent) : _event(endEvent) {}

    /// Becomes the map's own while this stage is shown.
    LightAndShadowSettings Lighting;

protected:
    void OnCreate() override;

private:
    engine::Ref<AnimEventTriggerDetector> _event;
};

/// Shows how far the player has come before every fifth level, for as long as it has a stage to show.
/// Time stands still meanwhile, so whatever moves on the map runs on unscaled time.
class SagaMapManager : public engine::Component, public ILightAndShadowSettingsOverridable {
public:
    static constexpr int STAGE_COUNT_ON_SAGAMAP = 5;

    static inline engine::Event<SagaMapManager&> SagaMapOpened;
    static inline engine::Event<> SagaMapClosed;
    static inline engine::Ref<SagaMapManager> Instance;

    std::vector<engine::Ref<SagaMapStates>> States;
    /// The root of all that is seen.
    engine::Ref<engine::Node> Container;
    engine::Ref<engine::Button> TapToContinue;
    float ClosingDelayAfterClick = 0;

    void Initialize();
    /// Takes the number, from 1, of the level about to be played. Runs the action once the map has closed, or at once
    /// if it is not due.
    void CheckAndOpenSagaMap(int levelNumber, engine::Action onFinish);
    /// Reveals the tap target.
    void ShowUI();
    void HideSagaMap();

private:
    void Show(SagaMapStates& state);
    void Close();

    engine::Action _finishAction;
    bool _hideAction = false;
};

/// Shows the map for a level number without playing up to it.
class SagaMapManipulator : public engine::Component {
public:
    SagaMapManipulator(SagaMapManager& manager, int levelNumber) : _manager(manager), _index(levelNumber) {}

protected:
    void OnCreate() override { _manager->Initialize(); }
    void OnStart() override;

private:
    engine::Ref<SagaMapManager> _manager;
    int _index;
};

}  // namespace game
