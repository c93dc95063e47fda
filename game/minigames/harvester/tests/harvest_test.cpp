/*
 * Drives whole harvester levels through the app and checks what they pay, how the vehicle moves
 * and what the reel does to the crop. StartWith restarts the level, lines up the figures and notes
 * the money held at that point; DriveStraight taps, waits for the level's result and returns the
 * gain since then. Tests change the scene between the two, so StartWith must come first. What is
 * earned before DriveStraight is called still counts in its answer.
 */
#include <ranges>

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/config/game_config.h"
#include "game/core/data/game_data_manager.h"
#include "game/minigames/harvester/harvester.h"
#include "game/minigames/harvester/rules/player.h"
#include "game/minigames/harvester/rules/stack_drive_controller.h"
#include "game/testing/play_test.h"

namespace game::harvester {

// Stands outside the unnamed namespace below so that it links to the definition in player.cpp.
ScriptedPlayers Players();

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kThumb{540, 500};

// Remembers the money at each start, so that a test may play several levels in a row and compare
// the pay of the latest alone.
class Harvest : public PlayTest {
protected:
    /// Replants the first field: so many figures down the middle, and the rest out of reach.
    void StartWith(int inLine, bool areDevils)
    {
        // Each start is a level further on, and a shop would open by itself over the fourth.
        const auto closeShop = [] { GameConfig::Table().ShowHeavenShopMetaAfterLevel = -1; };
        Start({.MiniGames = {GhostRider()}, .Players = Players(), .Level = "Ka", .BeforeScene = closeShop});
        _coins = GameDataManager::Score();
        _gems = GameDataManager::SecondaryScore();
        int index = 0;
        for (const auto& figure : Find<Level>().Node().FindAllInChildren<TriggerObjectToPick>()) {
            // Figures stand 3 apart from z = 8 on, so the fourth is at z = 17. Those beyond the
            // count go to x = 9, past the reach of the reel.
            figure->Node().SetPosition({index < inLine ? 0 : 9, 0, 8 + 3 * index});
            figure->isDevil = areDevils;
            ++index;
        }
    }

    /// The coins and the gems that driving straight on pays.
    std::pair<int, int> DriveStraight()
    {
        // Counted before the tap, so that the result of an earlier level is not taken for this
        // one's.
        const std::size_t finished = Results.size();
        App().Tap(kThumb);
        // The result itself is read only once a new one has come in, and it must be a win.
        EXPECT_TRUE(App().RunUntil([&] { return Results.size() > finished; }, 60) && Results.back());
        return {GameDataManager::Score() - _coins, GameDataManager::SecondaryScore() - _gems};
    }

private:
    int _coins = 0;
    int _gems = 0;
};

// Plain figures pay coins and devils pay gems, 10 for every fourth pick. The chart at the end pays
// gems in either case: the load times a factor that grows with it.
TEST_F(Harvest, EveryFourthPickPaysInItsOwnMoneyAndTheChartMultipliesTheLoad)
{
    struct Case {
        int Picks;
        bool AreDevils;
        std::pair<int, int> Pay;
    };
    // With 17 plain figures, four picks pay, which makes 40 coins, and the chart gives 17 * 4 = 68
    // gems. With 24 devils, six picks pay 60 gems, and the chart counts a load of only 20, for 100
    // more.
    for (const Case& row : {Case{0, false, {0, 0}},
                            {2, false, {0, 2 * 1}},
                            {3, true, {0, 3 * 2}},
                            {17, false, {40, 17 * 4}},
                            {24, true, {0, 60 + 20 * 5}}}) {
        StartWith(row.Picks, row.AreDevils);
        EXPECT_EQ(DriveStraight(), row.Pay) << row.Picks;
    }
}

TEST_F(Harvest, APayIsInTheMoneyOfTheFigureThatEarnsIt)
{
    StartWith(4, false);
    const auto [coins, chart] = DriveStraight();
    ASSERT_EQ(coins, 10);

    // The same load again, so the chart pays the same and only the money of the fourth pick
    // differs. Starting anew also takes a new baseline, which leaves the first drive's gain out.
    StartWith(4, false);
    // The fourth figure down the line is the one whose pick pays.
    Find<Level>().Node().FindAllInChildren<TriggerObjectToPick>()[3]->isDevil = true;
    EXPECT_EQ(DriveStraight(), std::pair(0, chart + 10));
}

TEST_F(Harvest, PraiseBannersComeSpacedOutAndAlwaysWithThePayAtTheChart)
{
    StartWith(24, true);
    struct Pay {
        double At;
        bool HasBanner;
    };
    std::vector<Pay> pays;
    // One recorder hears both kinds of money, so the pays are listed in the order in which they
    // come.
    const auto note = [&pays](int, FeedbackType feedback) {
        const bool banner = feedback == FeedbackType::SmallAndLargeFeedback || feedback == FeedbackType::LargeFeedback;
        EXPECT_NE(feedback, FeedbackType::None) << "every pay shows its counter";
        pays.push_back({engine::Time::Now(), banner});
    };
    auto& manager = Find<StackDriveMiniGameManager>();
    manager.Scored.Add(&manager, note);
    manager.SecondaryScored.Add(&manager, note);
    DriveStraight();

    ASSERT_EQ(pays.size(), 7U);  // six on the way and one at the chart
    EXPECT_TRUE(pays.back().HasBanner);
    std::optional<double> lastBanner;
    int banners = 0;
    // The chart's pay is left out, since its banner is due however recent the last one was.
    for (const Pay& pay : pays | std::views::take(pays.size() - 1)) {
        if (pay.HasBanner) {
            EXPECT_TRUE(!lastBanner || pay.At - *lastBanner >= 4.5) << pay.At;
            lastBanner = pay.At;
            ++banners;
        }
    }
    EXPECT_GE(banners, 1);
    // Six banners on the way would mean that the spacing held none of them back.
    EXPECT_LT(banners, 6);
}

TEST_F(Harvest, AFigureThatIsNotCutIsNotPicked)
{
    StartWith(8, false);
    // With the cutter at work, eight plain figures would pay 20 coins on the way.
    Find<Player>().Node().Find("Cutter")->SetActive(false);
    EXPECT_EQ(DriveStraight(), std::pair(0, 0));
}

TEST_F(Harvest, AFigureWhoseMoveCannotBeInterruptedIsCutAndPickedAllTheSame)
{
    std::vector<std::pair<int, int>> pays;
    for (const bool isStubborn : {false, true}) {
        StartWith(4, false);
        const auto figures = Find<Level>().Node().FindAllInChildren<TriggerObjectToPick>();
        if (isStubborn) {
            for (const auto& figure : figures) {
                // Naming the state that the figure is in right now keeps the cut from taking over
                // its animator.
                figure->NotInterruptibleAnimations = {figure->Animator->StateName()};
            }
        }
        App().Tap(kThumb);
        ASSERT_TRUE(App().RunUntil([&] { return figures.front()->IsCutted; }, 30));
        // Checked both ways: an ordinary figure must play its cut, and a stubborn one must not,
        // though both are marked as cut.
        EXPECT_EQ(figures.front()->Animator->StateName() == "Cut", !isStubborn);
        // The drive is already under way here. The pay is still complete, as it is measured from
        // StartWith.
        pays.push_back(DriveStraight());
    }
    EXPECT_EQ(pays.front().first, 10);
    EXPECT_EQ(pays.back(), pays.front());
}

TEST_F(Harvest, TheReelCutsTheWheatDownToStubbleInItsOwnWidthAndNoMore)
{
    StartWith(0, false);
    const engine::Node& vehicle = Find<Player>().Node();
    const engine::Node& crop = *vehicle.Parent()->Find("Crop");
    // Of the wheat that the vehicle has passed.
    const auto tallest = [&](float fromX, float toX) {
        // Stays 0 if no patch has been passed. The stubble check would then hold by itself, but
        // the check for standing wheat would fail.
        float height = 0;
        for (const auto& patch : crop.FindAllInChildren<engine::MeshRenderer>()) {
            if (patch->Node().Position().z > vehicle.Position().z - 2) {
                continue;
            }
            for (const engine::Vertex& vertex : patch->Mesh.Data().Vertices) {
                if (std::abs(vertex.Position.x) >= fromX && std::abs(vertex.Position.x) < toX) {
                    height = std::max(height, vertex.Position.y);
                }
            }
        }
        return height;
    };
    App().Tap(kThumb);
    ASSERT_TRUE(App().RunUntil([&] { return vehicle.Position().z > 40; }, 30));
    // The reel is 2.5 wide; a tuft stands over half a unit tall, and its stubble under a third.
    EXPECT_LT(tallest(0, 0.8f), 0.3f);
    // The reel reaches 1.25 to either side, so wheat from 2 outwards must still stand.
    EXPECT_GT(tallest(2, 4), 0.45f);
}

TEST_F(Harvest, WaitsForAPressKeepsToItsLaneAndStopsGainingSpeedWithAFullTube)
{
    StartWith(24, false);
    const Player& player = Find<Player>();
    // Time alone must not set the vehicle off; it has to be exactly at its start until the tap.
    App().Run(4);
    EXPECT_EQ(player.Node().Position(), Vec3(0));

    App().Tap(kThumb);
    ASSERT_TRUE(App().RunUntil([this] { return Find<StackDriveController>().TotalCounter == 24; }, 30));
    // The drag goes much further than the lane is wide, so the vehicle must end exactly on the
    // border.
    App().Drag(kThumb, kThumb + Vec2(500, 0), 0.6);
    EXPECT_EQ(player.Node().Position().x, player.XClampBorderMax);
    EXPECT_EQ(player.Speed, 20);
    EXPECT_EQ(player.PickedObjectsSkinnedMeshRenderer->Weight(), 0);
}

TEST_F(Harvest, NeitherADragNorALatePickMovesTheParkedVehicle)
{
    StartWith(1, false);
    const StackDriveController& controller = Find<StackDriveController>();
    const Vec3 parking = controller.TractorPos2->Position();
    // Marked as cut beforehand, so that the vehicle picks it on reaching the parking place, with
    // no need of the reel.
    Find<TriggerObjectToPick>().Node().SetPosition(parking);
    Find<TriggerObjectToPick>().IsCutted = true;
    // The checker alone must be enough to end the drive.
    Find<TriggerFinish>().Node().SetActive(false);
    // As if it had to park outside its lane.
    controller.Player->XClampBorderMin = parking.x + 1;

    App().Tap(kThumb);
    ASSERT_TRUE(App().RunUntil([&] { return !controller.CameraController->Follow; }, 60));
    App().Run(1.6);
    App().Drag(kThumb, kThumb + Vec2(300, 0));
    EXPECT_NEAR(glm::distance(controller.Player->Node().Position(), parking), 0, 1e-3f);
    // The level's result is still to come here, as DriveStraight waits for one more than it finds.
    // The late pick counts as a load of one, for which the chart pays a single gem.
    EXPECT_EQ(DriveStraight(), std::pair(0, 1));
}

}  // namespace
}  // namespace game::harvester
