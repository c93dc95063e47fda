/*
 * Plays the vending machine through simulated touches and checks what it counts, when it closes
 * and what a level pays or costs. The Shopping fixture starts a level, finds notes and the slot on
 * screen, and drags with Carry and Insert, while PlayLevel and PlayUntil leave the playing to the
 * scripted player. Two amounts recur: InsertedSum takes in a note as soon as it is dropped, and
 * CurrentMoneyAmount counts up to it over time, so checks on the second must first let time run.
 */
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/input.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/minigames/vending_machine/scene/pieces.h"
#include "game/minigames/vending_machine/vending_machine.h"
#include "game/testing/play_test.h"

namespace game::vending_machine {

ScriptedPlayers Players();

namespace {

using engine::TouchFeed;
using engine::Vec2;
using Manager = AutomatShoppingMiniGameManager;

constexpr float kCountingSeconds = 0.5f;

/// The shop with a single note in every pile, so that a pile can run out.
MiniGameEntry ShopOfSingleNotes()
{
    return {MiniGameTypes::AutomatGame, 1, [](engine::Node& root) -> MiniGameManager& {
                Manager& manager = BuildShop(root);
                for (const auto& holder : manager._moneyStacks) {
                    for (const auto& stack : holder->_stacks) {
                        auto& notes = stack->_moneyBehaviours;
                        // The last note in the list is the top of the pile and is the one kept.
                        // The loop needs at least one note in each stack, since it compares
                        // begin() + 1 with the end.
                        for (auto note = notes.begin(); note + 1 != notes.end(); ++note) {
                            (*note)->Node().SetActive(false);
                        }
                        // The notes were switched off before this, because afterwards the list no
                        // longer reaches them.
                        notes.erase(notes.begin(), notes.end() - 1);
                    }
                }
                return manager;
            }};
}

class Shopping : public PlayTest {
protected:
    void StartShop(const std::string& level, MiniGameEntry entry = VendingMachine())
    {
        Start({.MiniGames = {entry}, .Players = Players(), .Level = level});
    }

    // Looked up afresh on each call, because a retried level brings a new manager and a reference
    // kept from before would dangle.
    static Manager& Game() { return *Manager::Instance; }
    static bool IsOfferUp() { return GameManager::UIManager().ActivePopupType().has_value(); }
    static Vec2 OnScreen(engine::Vec3 point) { return Game().MiniGameCamera()->WorldToScreen(point); }
    static AutomatMoneyBehaviour& Top(Side side)
    {
        return *Game()._moneyStacks.at(static_cast<std::size_t>(side))->ActiveStack().TopMoney();
    }
    // Takes the mouth's x and z but the notes' kPositionY for height, the same point the scripted
    // player aims at. Another height would project to a different place on the screen.
    static Vec2 Slot()
    {
        const engine::Vec3 mouth = Game()._insertMoneyInitialTransform->Position();
        return OnScreen({mouth.x, AutomatMoneyBehaviour::kPositionY, mouth.z});
    }

    /// Carries the top note of a pile to the point and lets go there.
    void Carry(Side side, Vec2 to, TouchFeed::Finger finger = 0)
    {
        // The press gets a frame of its own before the finger moves, and the 0.4 seconds over the
        // target let the note catch up with it before the release.
        TouchFeed::Press(finger, OnScreen(Top(side).Node().Position()));
        App().Step();
        TouchFeed::Move(finger, to);
        App().Run(0.4);
        TouchFeed::Release(finger);
        App().Step();
    }
    void Insert(Side side) { Carry(side, Slot()); }
};

// Winning takes exactly 60, as 50 + 10 or 20 + 20 + 20. The losing cases overshoot: 50 + 20 makes
// 70 against 60, and a single 100 is already over 90.
TEST_F(Shopping, TheExactPriceWinsAHundredAndOvershootingFailsOnce)
{
    struct Case {
        const char* Level;
        std::vector<Side> Notes;
        bool Wins;
    };
    // The first machine asks 60 of piles 10, 50 and 20; the second 90 of 50, 20 and 100.
    using enum Side;
    for (const Case& purchase : {Case{"Da", {Mid, Left}, true}, Case{"Da", {Right, Right, Right}, true},
                                 Case{"Da", {Mid, Right}, false}, Case{"Db", {Right}, false}}) {
        SCOPED_TRACE(purchase.Level + std::to_string(purchase.Notes.size()));
        StartShop(purchase.Level);
        const int saved = GameDataManager::Score();
        const std::size_t ended = Results.size();
        for (const Side side : purchase.Notes) {
            Insert(side);
        }
        // Gives the displayed amount time to reach the inserted sum before the two are compared.
        App().Run(kCountingSeconds + 0.1);
        EXPECT_EQ(Game().CurrentMoneyAmount(), Game().InsertedSum());
        EXPECT_TRUE(Game().machineClosed);
        if (purchase.Wins) {
            EXPECT_TRUE(PlayLevel());
            EXPECT_EQ(GameDataManager::Score(), saved + 100);
            continue;
        }
        // A closed machine sends a note home and counts nothing more.
        const int sum = Game().InsertedSum();
        // Read before the drag, so that the note's place afterwards can be compared with where it
        // started.
        const engine::Vec3 home = Top(Left).Home();
        Insert(Left);
        App().Run(0.5);
        EXPECT_EQ(Game().InsertedSum(), sum);
        EXPECT_LT(glm::distance(Top(Left).Node().Position(), home), 0.01f);
        EXPECT_TRUE(App().RunUntil(IsOfferUp, 1.5));
        // The offer comes up before the level has ended, so no new result may have been recorded
        // yet.
        EXPECT_EQ(Results.size(), ended);
    }
}

TEST_F(Shopping, OnlyTheTopNoteAndTheOneItCoversShowTheirFaces)
{
    StartShop("Da");
    // A reference to the pile's own list, so that shown() sees the state after the insertion as
    // well.
    const auto& notes = Game()._moneyStacks.at(static_cast<std::size_t>(Side::Right))->ActiveStack()._moneyBehaviours;
    const auto shown = [&] {
        std::vector<bool> faces;
        for (const auto& note : notes) {
            // A face is told by its text: a note counts as showing one if a text renderer exists
            // anywhere below its node.
            faces.push_back(!note->Node().FindAllInChildren<engine::TextRenderer>().empty());
        }
        return faces;
    };
    std::vector<bool> expected(notes.size(), false);
    expected.at(notes.size() - 1) = expected.at(notes.size() - 2) = true;
    EXPECT_EQ(shown(), expected);

    // The 20 goes in, well short of the price: the note that now lies second shows its face.
    Insert(Side::Right);
    App().Run(kCountingSeconds);
    // The expectation gains an entry and loses none, because the inserted note stays in the list
    // and keeps its face. The pile needs at least three notes, or at() throws.
    expected.at(notes.size() - 3) = true;
    EXPECT_EQ(shown(), expected);
}

TEST_F(Shopping, TwoNotesWithinTheCountAreEvaluatedOnceOnTheirTotal)
{
    StartShop("Da");
    // 50 alone leaves 10, which the green pile fits; 50 and 20 overshoot.
    Insert(Side::Mid);
    App().Run(0.2);
    // The display is still counting towards 50 here, whereas InsertedSum below reads 60 directly
    // after the second drop.
    EXPECT_LT(Game().CurrentMoneyAmount(), 50);
    Insert(Side::Left);
    EXPECT_EQ(Game().InsertedSum(), 60);
    App().Run(kCountingSeconds);
    EXPECT_EQ(Game().CurrentMoneyAmount(), 60);
    EXPECT_TRUE(PlayLevel());
    EXPECT_EQ(GameDataManager::Score(), 100);
}

TEST_F(Shopping, ANoteDroppedAnywhereButTheSlotGlidesHome)
{
    StartShop("Da");
    AutomatMoneyBehaviour& note = Top(Side::Left);
    const engine::Vec3 home = note.Home();
    // Over the other piles, whose notes it overlaps, and then over the floor.
    Carry(Side::Left, OnScreen(Top(Side::Mid).Home()));
    // There is no wait between the two carries. Carry presses where the note is now, not at its
    // home, so it finds the note even on its way back.
    Carry(Side::Left, OnScreen(Top(Side::Right).Home() + engine::Vec3(0, 0, 1)));
    App().Run(0.6);
    EXPECT_EQ(Game().InsertedSum(), 0);
    EXPECT_TRUE(note.Node().IsActive());
    EXPECT_LT(glm::distance(note.Node().Position(), home), 0.01f);
}

TEST_F(Shopping, ARemainderThatNoNoteFitsOrNoNoteIsLeftForFailsAndClosesTheMachine)
{
    struct Case {
        const char* Level;
        bool HasSingleNotes;
        std::vector<Side> Notes;
        /// A pile that still has a note after the failure.
        Side Later;
    };
    using enum Side;
    // 90 less four twenties leaves 10; with a note a pile, 60 less 10 and 20 leaves 30 that only the 50 could reach.
    for (const Case& purchase : {Case{"Db", false, {Mid, Mid, Mid, Mid}, Left}, Case{"Da", true, {Left, Right}, Mid}}) {
        SCOPED_TRACE(purchase.Level);
        StartShop(purchase.Level, purchase.HasSingleNotes ? ShopOfSingleNotes() : VendingMachine());
        for (const Side side : purchase.Notes) {
            Insert(side);
            // Each note is counted out before the next, so every remainder is judged by itself:
            // the twenties leave 70, 50, 30 and then 10, the first that is smaller than every note
            // on offer.
            App().Run(kCountingSeconds + 0.1);
        }
        EXPECT_TRUE(Game().LevelEnds());
        EXPECT_TRUE(Game().machineClosed);
        const int sum = Game().InsertedSum();
        // This pile still has a note to drag, so an unchanged sum shows that the machine refused
        // it, not that nothing was dropped.
        Insert(purchase.Later);
        App().Run(kCountingSeconds + 0.1);
        EXPECT_EQ(Game().InsertedSum(), sum);
        EXPECT_TRUE(App().RunUntil(IsOfferUp, 1.5));
    }
}

TEST_F(Shopping, ALostPurchaseIsTriedAgainForAnAdvertThenGivenUpForAHundred)
{
    StartShop("Da");
    // A minute without a touch neither inserts anything nor loses the level.
    App().Run(60);
    EXPECT_EQ(Game().InsertedSum(), 0);
    EXPECT_FALSE(IsOfferUp());

    const engine::Ref firstAttempt(Game());
    // Both conditions are needed: the first manager must be gone and a new one must have taken its
    // place, or the checks below would read the wrong attempt or none.
    ASSERT_TRUE(PlayUntil([&] { return !firstAttempt && Manager::Instance; }, Goal::Lose));
    EXPECT_EQ(Game().InsertedSum(), 0);
    // A retry is not an ended level, so it records no result and costs nothing; only the second
    // loss, which PlayLevel sees through, takes the hundred.
    EXPECT_TRUE(Results.empty());
    EXPECT_EQ(GameDataManager::Score(), 0);

    EXPECT_FALSE(PlayLevel(Goal::Lose));
    EXPECT_EQ(GameDataManager::Score(), -100);
}

}  // namespace
}  // namespace game::vending_machine
