#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

class ChestOpeningMetaMiniGameManager;
class Floating3DRewardedKeyBubbleUIElement;

/// The rules of the keys: a level gives at most one, and the third opens a chest room at once.
class RewardedKeysManager : public engine::Component {
public:
    using Room = game::ChestOpeningMetaMiniGameManager;

    static constexpr int kKeysForARoom = 3;
    /// Saved, so that a level which is begun again after the game was ended offers no second key.
    static constexpr const char* THISLEVELCOLLECTEDKEYCOUNT = "THISLEVELCOLLECTEDKEYCOUNT";

    /// The level is about to freeze; the held keys are spent.
    static inline engine::Event<> RewardedGameOpening;
    /// The room is shown. The second follows the first at once.
    static inline engine::Event<> RewardedGameOpened;
    static inline engine::Event<const Room&> ChestMiniGameOpening;
    /// The room is gone, and the mini-game is back.
    static inline engine::Event<> RewardedGameClosed;
    /// A key was won, from the bubble or in the mini-game.
    static inline engine::Event<> BubblePopped;

    RewardedKeysManager(Room& heavenRoom, Room& hellRoom);

    void Initialize();

    /// Awards a key that is still floating, and calls back: at once, or after the room if that key opens one.
    static void CheckKeysAndDo(engine::Action onChecked);
    /// Brings the bubble back if the level's key is still to be taken.
    static void ReopenKeyLayer();

    /// The heaven and the hell money that keys have unlocked since the game was started.
    static int SessionScoreOnlyNonRewarded() { return _instance->_sessionScore; }
    static int SessionSecondaryScoreOnlyNonRewarded() { return _instance->_sessionSecondaryScore; }
    static int CollectedKeyCountOnThisLevel();
    static bool ThisLevelKeysAreEnabled();
    /// The room that is open, or was last; empty before the first.
    engine::Ref<Room> ChestOpeningMetaMiniGameManager() const { return _currentRoom; }

private:
    static bool IsKeyOnOffer();
    void OnLevelSessionStarted();
    void OnKeyCountUpdated();
    void OnChestOpened(int money, bool isRewarded, bool isPrimaryScore);
    void OpenChestRoom();
    void CloseChestRoom();
    void ContinueAfterRoom();

    static inline engine::Ref<RewardedKeysManager> _instance;
    engine::Ref<Room> _heavenRoom;
    engine::Ref<Room> _hellRoom;
    engine::Ref<Room> _currentRoom;
    /// The finish of a level that waits for the room to close.
    engine::Action _afterRoom;
    int _sessionScore = 0;
    int _sessionSecondaryScore = 0;
};

}  // namespace game
