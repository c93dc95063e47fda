#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/face/mini_game_manager.h"
#include "game/minigames/coin_push/rules/bonus_game_ui.h"
#include "game/minigames/coin_push/rules/collector_controller.h"
#include "game/minigames/coin_push/rules/table_triggers.h"

namespace game::coin_push {

/// What tells the two bonus levels apart: only the look of the popup that offers another round. Both report as
/// heaven games, and each coin pays its own kind of money whichever table it lies on.
struct BonusTwin {
    bool HasHeavenPopup = true;
};

/// What the twins share, which is all of their rules. Play lasts from the first drag until the clock runs out; the
/// coins pay as they drop, straight into the saved money. Then a popup offers another round for an advert, and
/// declining it, or an advert that gives nothing, ends the level as won.
class CoinPushManager : public MiniGameManager {
public:
    static constexpr float kPlaySeconds = 30;
    static constexpr engine::Vec3 kBonusGravity{0, -30, 0};
    static constexpr engine::Vec3 kUsualGravity{0, -9.81f, 0};
    /// The coins sleep as they settle, and friction holds them along one direction only, so the solver needs half the
    /// world's usual rounds to still a heap. Much fewer and the heaps jitter on without ever falling asleep, which
    /// costs more than the rounds saved.
    static constexpr int kBonusSolverIterations = 12;
    /// Coins lie flat or slide, so friction against the way they slide alone holds them, at a third less solving.
    static constexpr int kBonusFrictionDirections = 1;
    static constexpr int kPayment = BonusHoleArea::kCoinsPerPayment;
    /// The seconds at which the clock pulses red.
    static constexpr int kAlertSeconds[] = {1, 2, 3, 4, 5, 10, 15};
    static constexpr const char* kPlacement = "BonusGameRewarded";
    /// Between "no thanks" and the end of the level.
    static constexpr float kNoThanksDelay = 0.5f;

    explicit CoinPushManager(BonusTwin twin) : _twin(twin) {}

    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<CollectorController> Collector;
    engine::Ref<BaseMagnet> Magnet;
    engine::Ref<BonusHoleArea> HoleArea;
    /// The parents of the heaven coins and of the hell coins.
    engine::Ref<engine::Node> HeavenCoinPack;
    engine::Ref<engine::Node> HellCoinPack;
    BonusGameUI UI;

    float TimeRemaining = kPlaySeconds;
    bool GameFinished = false;

    /// Every payment, by its kind, once it has been made.
    engine::Event<CollectableType> Paid;
    /// The clock ran out and the offer is open.
    engine::Event<> TimeUp;

    /// Every coin of the level, heaven's first, once it has started.
    const std::vector<engine::Ref<Collectable>>& Collectables() const { return _collectables; }

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    bool IsHeavenGame() const override { return true; }
    bool HideRestartButton() const override { return true; }

    /// The bonus offer of the twin's own look.
    void OpenRewardedPopup() override;

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override { StartMiniGame(); }
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override;
    void OnUpdate() override;

private:
    void CollectCoins(const engine::Node& pack);
    void OnCoinCollected(CollectableType type);
    void AddOffer();
    void RunClock();

    BonusTwin _twin;
    std::vector<engine::Ref<Collectable>> _collectables;
};

/// The heaven twin.
class BonusGameManager final : public CoinPushManager {
public:
    BonusGameManager() : CoinPushManager({.HasHeavenPopup = true}) {}
};

/// The hell twin.
class BonusGameHellManager final : public CoinPushManager {
public:
    BonusGameHellManager() : CoinPushManager({.HasHeavenPopup = false}) {}
};

}  // namespace game::coin_push
