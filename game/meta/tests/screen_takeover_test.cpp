#include "engine/ui/input.h"
#include "game/meta/tests/shop_test_app.h"

namespace game {
namespace {

using namespace engine;
using gestures::AimAt;
using gestures::FindShown;

/// A finger of the test's own, which it presses and lets go of in chosen frames.
constexpr TouchFeed::Finger kFinger = 7;

class ScreenTakeoverAtLevelEnd : public ShopTest {
protected:
    /// Finishes the mini-game and steps until its level has ended; answers how many frames that took.
    int FinishAndCountFrames()
    {
        FlowTestApp::Puppet().FinishMiniGame();
        int frames = 0;
        while (MiniGameSystemManager::CurrentMiniGameManager() && frames < 600) {
            App().Step();
            ++frames;
        }
        return frames;
    }

    void AwaitLevel(int number)
    {
        ASSERT_TRUE(Await([number] {
            return LevelManager::Session().LevelNumber() == number && !GameManager::UIManager().ActivePopupType();
        }));
        App().Run(1.5);
    }
};

/// Hell's shop, which has never been seen, is due to open by itself as the next level begins, and gives way.
TEST_F(ScreenTakeoverAtLevelEnd, AShopAskedForAsTheLevelEndsComesUpAfterTheLevelEndPopup)
{
    Begin(0, {.RemoteValues = {{"ShowHeavenShopMetaAfterLevel", "1"},
                               {"ShowHellShopMetaAfterLevel", "3"},
                               {"KeyUseGames", R"("B")"}},
              .BeforeScene = GameDataManager::HeavenShopOpened});
    App().Run(1.5);
    const int frames = FinishAndCountFrames();
    AwaitLevel(2);

    // The shop button is let go in the frame in which the level ends.
    const Vec2 button = AimAt(*Ref(FindShown("HeavenShopButton"))).value();
    FlowTestApp::Puppet().FinishMiniGame();
    App().Step(frames - 2);
    TouchFeed::Press(kFinger, button);
    App().Step();
    ASSERT_TRUE(MiniGameSystemManager::CurrentMiniGameManager());
    TouchFeed::Release(kFinger);
    App().Step();
    ASSERT_FALSE(MiniGameSystemManager::CurrentMiniGameManager());
    ASSERT_EQ(Time::Scale(), 0) << "the shop was not asked for";

    // The level-end popup goes on by itself, and the shop waits until the next level has begun.
    bool overlapped = false;
    const bool shopAtNextLevel = Await([&overlapped] {
        overlapped = overlapped || (IsOpen(true) && GameManager::UIManager().ActivePopupType());
        return LevelManager::Session().LevelNumber() == 3 && IsOpen(true);
    });
    EXPECT_FALSE(overlapped) << "the shop came up over the level-end popup";
    ASSERT_TRUE(shopAtNextLevel);
    EXPECT_EQ(Time::Scale(), 0);
    App().Run(2);
    Leave(true);
    App().Run(1);
    ExpectLevelBack();
    EXPECT_FALSE(IsOpen(false));
    EXPECT_TRUE(CanTouch("HeavenShopButton"));
    EXPECT_TRUE(CanTouch("HellShopButton"));
}

}  // namespace
}  // namespace game
