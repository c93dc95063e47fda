#include "game/minigames/wing_sort/wing_sort.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/input.h"
#include "game/core/data/game_data_manager.h"
#include "game/minigames/wing_sort/scene/pieces.h"
#include "game/testing/play_test.h"

namespace game::wing_sort {

ScriptedPlayers Players();

namespace {

using engine::TouchFeed;
using engine::Vec2;
using engine::Vec3;

constexpr TouchFeed::Finger kFinger = 0;
constexpr Vec2 kGrip{540, 980};
constexpr float kTolerance = 0.02f;
/// Long enough for the hose to get anywhere, and for what it drops to land.
constexpr double kSettle = 1.5;

TEST(WingTables, EveryWingLiesWithinTheHosesReachAndTheKindsAreHalfEach)
{
    for (const TableLayout& table : Tables()) {
        int angels = 0;
        for (const WingPlace& wing : table.Wings) {
            const float x = wing.Spot.x / WingSortHoseController::_maxClampX;
            const float z = (wing.Spot.y + 0.8f) / 2;
            EXPECT_LT(x * x + z * z, 1) << wing.Spot.x << ", " << wing.Spot.y;
            EXPECT_LT(std::abs(wing.Spot.x), kBinX - kBinInside.x / 2) << "in a bin from the start";
            angels += wing.Kind == SortableTypes::LeftArea ? 1 : 0;
        }
        EXPECT_EQ(angels * 2, static_cast<int>(table.Wings.size()));
    }
    EXPECT_TRUE(Tables().at(0).IsHeavenGame);
    EXPECT_FALSE(Tables().at(1).IsHeavenGame);
}

TEST(WingHose, TheStickMapsOntoTheTablesReachAroundItsMiddle)
{
    struct Case {
        Vec2 Stick;
        Vec2 Spot;
    };
    for (const Case& test :
         {Case{{0, 0}, {0, -0.8f}}, Case{{1, 0}, {1.75f, -0.8f}}, Case{{0, 1}, {0, 1.2f}}, Case{{0, -1}, {0, -2.8f}},
          Case{{0, 0.5f}, {0, 0.2f}}, Case{{-0.5f, -0.5f}, {-0.875f, -1.8f}}, Case{{0, 1.5f}, {0, 1.2f}}}) {
        const Vec2 spot = WingSortHoseController::TargetFor(test.Stick);
        EXPECT_NEAR(spot.x, test.Spot.x, 1e-4f);
        EXPECT_NEAR(spot.y, test.Spot.y, 1e-4f);
        // And back, for a push that the stick can give.
        if (glm::length(test.Stick) <= 1) {
            const Vec2 stick = WingSortHoseController::StickFor(test.Spot);
            EXPECT_NEAR(stick.x, test.Stick.x, 1e-4f);
            EXPECT_NEAR(stick.y, test.Stick.y, 1e-4f);
        }
    }
}

class WingSort : public PlayTest {
protected:
    void Open(const std::string& level)
    {
        Start({.MiniGames = {wing_sort::WingSort()}, .Players = Players(), .Level = level});
    }
    void SetUp() override { Open("Ra"); }

    WingSortMiniGameManager& Manager() { return Find<WingSortMiniGameManager>(); }
    WingSortLevelBehaviour& Level() { return *Manager().currentLevel; }
    WingSortHoseController& Hose() { return *Level()._hose; }

    WingSortObjectsController& Wing(SortableTypes kind, int nth = 0)
    {
        for (const auto& wing : Level()._areas.at(0)._objectsList) {
            if (wing->InitialType == kind && nth-- == 0) {
                return *wing;
            }
        }
        throw std::out_of_range("no such wing");
    }

    /// Takes the rest of the heap off the table, so that a test's own wings are the only ones in the hose's way.
    void KeepOnly(std::initializer_list<const WingSortObjectsController*> kept)
    {
        for (const auto& wing : Level()._areas.at(0)._objectsList) {
            if (std::ranges::find(kept, &*wing) == kept.end()) {
                wing->Node().SetActive(false);
            }
        }
    }

    void Lay(WingSortObjectsController& wing, Vec3 place)
    {
        wing.Node().SetPosition(place);
        wing._body->Stop();
    }

    /// Puts a finger down and steers the hose over a spot of the table, where it waits.
    void HoldOver(Vec2 spot)
    {
        TouchFeed::Press(kFinger, kGrip);
        App().Step();
        _pressedAt = _pushed;
        SteerTo(spot);
    }
    void SteerTo(Vec2 spot)
    {
        // The stick goes on from where the last finger left it.
        _pushed = WingSortHoseController::StickFor(spot);
        TouchFeed::Move(kFinger, kGrip + (_pushed - _pressedAt) * WingSortInputManager::Radius());
        App().Run(kSettle);
    }
    void LetGo()
    {
        TouchFeed::Release(kFinger);
        App().Run(kSettle);
    }

    /// A trigger of the bins' kind, or a surface of the ground's, around a point.
    engine::Node& AddTestVolume(engine::Layer layer, Vec3 around)
    {
        engine::Node& node = Level().Node().AddChild("TestVolume", {.Position = around}).SetLayer(layer);
        node.Add<engine::BoxCollider>(Vec3(0.8f)).IsTrigger = layer == kDropAreaLayer;
        return node;
    }

private:
    Vec2 _pushed{0};
    Vec2 _pressedAt{0};
};

TEST_F(WingSort, TheHoseTakesOnlyTheChosenKindAsItComesInAndDropsItIntoItsBin)
{
    WingSortObjectsController& angel = Wing(SortableTypes::LeftArea);
    WingSortObjectsController& devil = Wing(SortableTypes::RightArea);
    KeepOnly({&angel, &devil});
    // Far enough from where the hose waits that it has to come to them.
    Lay(angel, {-0.3f, 0.05f, 0.3f});
    Lay(devil, {0.3f, 0.05f, 0.3f});
    App().Run(0.3);
    EXPECT_EQ(Level().ui->CurrentIndex(), 0);

    HoldOver({0, 0.3f});
    EXPECT_EQ(angel.State(), ObjectState::Sucked);
    EXPECT_EQ(devil.State(), ObjectState::ReadyToSuck);
    EXPECT_LT(devil.Node().Position().y, 0.2f);

    SteerTo({kBinX, kBinZ});
    EXPECT_NEAR(angel.Node().Position().x, kBinX, 0.2f);
    EXPECT_GT(angel.Node().Position().y, 0.6f) << "hangs above the bins' trigger";
    LetGo();
    EXPECT_EQ(angel.State(), ObjectState::DropCorrectPlace);
    EXPECT_EQ(Level().LeftDrops(), 1);
    EXPECT_EQ(Level().Node().Find("HeavenBin")->Find("Count")->Get<engine::TextRenderer>().Text, "1/5");

    // Already under the nozzle when the finger goes down, a wing of the chosen kind is not taken; brought in, it is.
    Level().ui->ButtonPressed(1);
    Lay(devil, {kBinX, 0.05f, kBinZ + 0.6f});
    App().Run(0.3);
    HoldOver({kBinX, kBinZ + 0.6f});
    EXPECT_EQ(devil.State(), ObjectState::ReadyToSuck);
    SteerTo({0, -1.4f});
    SteerTo({kBinX, kBinZ + 0.6f});
    EXPECT_EQ(devil.State(), ObjectState::Sucked);
    // Over the wrong bin it lands as a wrong drop, and may be taken up again where it lies.
    SteerTo({kBinX, kBinZ});
    LetGo();
    EXPECT_EQ(devil.State(), ObjectState::ReadyToSuck);
    EXPECT_NEAR(devil.InitialPosition().x, kBinX, 0.3f);
    EXPECT_EQ(Level().RightDrops(), 0);
}

TEST_F(WingSort, AWingThatLeavesItsBinIsTakenOffTheCountAndCountsOnceOnItsWayBack)
{
    WingSortObjectsController& angel = Wing(SortableTypes::LeftArea);
    KeepOnly({&angel});
    Lay(angel, {kBinX, 1, kBinZ});
    angel.Release();
    App().Run(kSettle);
    ASSERT_EQ(angel.State(), ObjectState::DropCorrectPlace);
    ASSERT_EQ(Level().LeftDrops(), 1);

    // Knocked down to the ground, it flies back to where it landed, and is counted there again: once.
    Lay(angel, {3, -1, 0});
    App().Run(2 * kSettle);
    EXPECT_EQ(angel.State(), ObjectState::DropCorrectPlace);
    EXPECT_NEAR(angel.Node().Position().x, kBinX, 0.2f);
    EXPECT_EQ(Level().LeftDrops(), 1);

    // Pushed out onto the lane, it no longer counts, and the hose may take it again.
    Lay(angel, {0.2f, 0.05f, -0.2f});
    App().Run(0.3);
    EXPECT_EQ(Level().LeftDrops(), 0);
    EXPECT_TRUE(Hose().CheckIfSuckable(angel));
}

TEST_F(WingSort, AHeldWingIgnoresTheOutsideAndALetGoInsideTheBinsTriggerStillCounts)
{
    WingSortObjectsController& angel = Wing(SortableTypes::LeftArea);
    KeepOnly({&angel});
    Lay(angel, {0, 0.05f, 0});
    App().Run(0.3);
    HoldOver({0, 0});
    ASSERT_EQ(angel.State(), ObjectState::Sucked);

    engine::Node& outside = AddTestVolume(kOutsideLayer, angel.Node().Position());
    App().Run(0.3);
    EXPECT_EQ(angel.State(), ObjectState::Sucked);
    outside.Destroy();

    // Held inside a trigger of the bins it is left alone, and let go there it counts, though it enters nothing.
    SteerTo({kBinX, kBinZ});
    AddTestVolume(kDropAreaLayer, angel.Node().Position());
    App().Run(0.3);
    EXPECT_EQ(angel.State(), ObjectState::Sucked);
    TouchFeed::Release(kFinger);
    App().Step(2);
    EXPECT_EQ(angel.State(), ObjectState::DropCorrectPlace);
    EXPECT_EQ(Level().LeftDrops(), 1);
}

TEST_F(WingSort, AWingTakenUpOffTheLanesEdgeFliesBackWhollyOntoTheLane)
{
    // Taken up where it bridged the lane's near edge and the rim, and let go to tip off into the ground below.
    WingSortObjectsController& angel = Wing(SortableTypes::LeftArea);
    KeepOnly({&angel});
    const float edge = kLaneMiddle.y - kLaneHalfSize.y;
    Lay(angel, {0.5f, 0.05f, edge - 0.25f});
    angel.Collect(Level().Node().AddChild("Hand", {.Position = angel.Node().Position()}));
    angel.Release();
    angel.DropOutSide();
    App().Run(2 * kSettle);

    EXPECT_GT(angel.Node().Position().z, edge);
    EXPECT_NEAR(angel.Node().Position().y, 0, 0.1f);
    EXPECT_TRUE(Hose().CheckIfSuckable(angel));
}

TEST_F(WingSort, LiesUntouchedThenSwitchesKindAtHalfAndPaysOnceAboveTheWinningShare)
{
    App().Run(60);
    EXPECT_TRUE(Results.empty());
    EXPECT_EQ(Level().LeftDrops() + Level().RightDrops(), 0);

    const int half = Level().MaximumCorrectDrop() / 2;
    for (int drop = 0; drop < half; ++drop) {
        Level().AddOneMoreCorrectDrop(true);
    }
    EXPECT_EQ(Level().ui->CurrentIndex(), 1);
    EXPECT_EQ(Hose().currentSuckingType, SortableTypes::RightArea);
    for (int drop = 1; drop < Level().ToWin() - half; ++drop) {
        Level().AddOneMoreCorrectDrop(false);
    }
    EXPECT_FALSE(Level().IsCompleted());
    Level().AddOneMoreCorrectDrop(false);
    EXPECT_TRUE(Level().IsCompleted());
    Level().AddOneMoreCorrectDrop(false);
    Level().RemoveOneCorrectDrop(true);
    EXPECT_EQ(Level().LeftDrops(), half);
    EXPECT_EQ(Level().RightDrops(), Level().ToWin() - half);

    EXPECT_TRUE(PlayLevel());
    EXPECT_EQ(GameDataManager::Score(), WingSortMiniGameManager::kReward);
    EXPECT_EQ(GameDataManager::SecondaryScore(), 0);
}

TEST_F(WingSort, TheHellTableWinsAtSeventeenOfEighteenAndPaysHellMoney)
{
    Open("Rb");
    EXPECT_FALSE(Manager().IsHeavenGame());
    EXPECT_EQ(Level().MaximumCorrectDrop(), 18);
    EXPECT_EQ(Level().ToWin(), 17);
    EXPECT_TRUE(PlayLevel());
    EXPECT_EQ(GameDataManager::Score(), 0);
    EXPECT_EQ(GameDataManager::SecondaryScore(), WingSortMiniGameManager::kReward);
}

}  // namespace
}  // namespace game::wing_sort
