#include "game/meta/screen_takeover.h"

#include <algorithm>
#include <deque>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/core/game_manager.h"
#include "game/core/levels/level_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/face/tween_wrapper.h"

namespace game::ScreenTakeover {

using namespace engine;

namespace {

struct Claim {
    Ref<Component> Holder;
    Action Show;
};

struct Takeover {
    /// The first has the screen, or is on its way in or out.
    std::deque<Claim> Claims;
    bool IsScreenUp = false;
    /// The level ended before the first could have the screen: the claims wait, with time running, for the next.
    bool IsWaitingForLevel = false;
    TweenWrapper TransformSync;
};

Takeover& State()
{
    return AppState<Takeover>();
}

void FreezeLevel(Node& owner)
{
    Time::SetScale(0);
    // Physics no longer steps, but what the screen moves must stay where a touch finds it.
    State().TransformSync.Cancel();
    State().TransformSync =
        Tween::Repeat(owner, Time::kFixedStep, Time::kFixedStep, Physics::SyncTransforms).Unscaled();
}

void ThawLevel()
{
    State().TransformSync.Cancel();
    Time::SetScale(1);
}

void SetMiniGameVisible(bool visible)
{
    const Ref<MiniGameManager> miniGame = MiniGameSystemManager::CurrentMiniGameManager();
    if (!miniGame) {
        return;
    }
    if (const Ref<Camera> camera = miniGame->MiniGameCamera()) {
        camera->Node().SetActive(visible);
    }
    if (const Ref<Canvas> canvas = miniGame->MiniGameCanvas()) {
        canvas->SetEnabled(visible);
    }
}

void BehindTransition(Node& owner, Action handOver)
{
    using enum TransitionParticleTypes;
    GameManager::UIManager().ShowTransition(MiniGameSystemManager::IsHeavenGame() ? HeavenParticles : HellParticles);
    Tween::After(owner, kHandOverDelay, std::move(handOver)).Unscaled();
}

void ShowFirstClaim();

/// Hands the screen to the first claim behind a transition, the level frozen meanwhile.
void StartTurn()
{
    Node& owner = State().Claims.front().Holder->Node();
    FreezeLevel(owner);
    BehindTransition(owner, ShowFirstClaim);
}

void ResumeWithNextLevel()
{
    LevelManager::LevelSessionStarted.Remove(&ResumeWithNextLevel);
    State().IsWaitingForLevel = false;
    if (!State().Claims.empty()) {
        StartTurn();
    }
}

void ShowFirstClaim()
{
    // A level can end in the very frame in which it was frozen. Its end then goes first: a screen over the level-end
    // popup would keep time still, and the popup from ever going on.
    if (!MiniGameSystemManager::CurrentMiniGameManager()) {
        ThawLevel();
        State().IsWaitingForLevel = true;
        LevelManager::LevelSessionStarted.Add(&ResumeWithNextLevel);
        return;
    }
    SetMiniGameVisible(false);
    State().IsScreenUp = true;
    State().Claims.front().Show();
}

}  // namespace

void Begin(Component& holder, Action show)
{
    if (State().IsWaitingForLevel) {
        // None has had its screen yet, so a holder that asks again keeps its one place.
        if (!std::ranges::any_of(State().Claims,
                                 [&holder](const Claim& claim) { return claim.Holder.Get() == &holder; })) {
            State().Claims.push_back({holder, std::move(show)});
        }
        return;
    }
    State().Claims.push_back({holder, std::move(show)});
    if (State().Claims.size() == 1) {
        StartTurn();
    } else {
        FreezeLevel(holder.Node());
    }
}

void End(const Component& holder, Action hide)
{
    if (!IsHeldBy(holder)) {
        return;
    }
    State().IsScreenUp = false;
    if (State().Claims.size() == 1) {
        ThawLevel();
    }
    BehindTransition(holder.Node(), [hide = std::move(hide)] {
        SetMiniGameVisible(true);
        // A screen that fails while it closes must not keep the next one from coming.
        Guarded(hide);
        State().Claims.pop_front();
        if (!State().Claims.empty()) {
            ShowFirstClaim();
        }
    });
}

bool IsHeldBy(const Component& holder)
{
    return State().IsScreenUp && State().Claims.front().Holder.Get() == &holder;
}

}  // namespace game::ScreenTakeover
