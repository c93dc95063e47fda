#pragma once

#include <memory>
#include <string>

#include "engine/core/delegate.h"
#include "engine/core/event.h"
#include "game/face/mini_game_config.h"
#include "game/face/mini_game_types.h"

namespace engine {
class Node;
}

namespace game {

struct HandMovementData;

/// What the rest of the game does for a mini-game: its reports beyond its own events, the tutorial hand, the
/// second-chance popup, the haptics switch and the tuning table. The game installs its own when it boots.
///
/// Until then a mini-game runs alone, as under the Manipulator, and these defaults hold: no hand shows, no key is on
/// offer, no popup opens, no line is shown and no event sent, the haptics are on and no mini-game has settings.
class MiniGameServices {
public:
    virtual ~MiniGameServices() = default;

    /// The installed services, or the defaults.
    static MiniGameServices& Current();
    /// Replaces the installed services until the application ends.
    static void Install(std::unique_ptr<MiniGameServices> services);

    virtual void ShowHand(const HandMovementData& /*hand*/) {}
    virtual void HideHand() {}
    /// Runs the continuation once the level's key has been seen to: at once, or after the chest room has closed.
    virtual void CheckKeysAndDo(engine::Action onChecked) { onChecked(); }
    /// Asks for the popup that offers to go on for an advert, on this side.
    virtual void OpenRewardedPopup(bool /*isHeaven*/) {}
    /// Asks for the popup that offers a bonus level another round for an advert, in heaven's look or in hell's. It
    /// answers as the other does.
    virtual void OpenBonusRewardedPopup(bool /*isHeaven*/) {}
    /// The two answers of that popup.
    virtual engine::Event<>& WatchRewardedButtonClicked() { return _watchRewardedButtonClicked; }
    virtual engine::Event<>& NoThanksClicked() { return _noThanksClicked; }

    /// A short line over the play, such as "No video available!".
    virtual void ShowFeedBackText(const std::string& /*text*/) {}
    /// Sends an analytics event that names the running level by its number and its id.
    virtual void SendLevelEvent(const std::string& /*name*/) {}

    virtual bool IsVibrateEnabled() const { return true; }
    /// Where the haptics keep their timers, so that these outlive the mini-game that started them.
    virtual engine::Node& TimerNode() const;

    /// Null for a mini-game without settings.
    virtual const MiniGameConfig* GetMiniGameConfig(MiniGameTypes /*type*/) const { return nullptr; }
    /// How many times the wheel of fortune may be spun for free.
    virtual int WheelTurnChance() const { return 1; }

private:
    engine::Event<> _watchRewardedButtonClicked;
    engine::Event<> _noThanksClicked;
};

}  // namespace game
