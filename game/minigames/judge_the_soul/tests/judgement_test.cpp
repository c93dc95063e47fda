/*
 * Plays the judging game through raw touches and checks what the player would notice: the money
 * paid, the growing wings and horns, the marks in the book and the hint. Each test starts a level
 * with StartJudging, which sets the input mode through a remote value and returns once a soul can
 * be judged. From there the tests drive the touch feed and step the app, since a touch shows its
 * effect only after the app has run. Later souls need AwaitSoul again before the next swipe.
 */
#include <algorithm>

#include "engine/ui/input.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/levels/level_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/minigames/judge_the_soul/judge_the_soul.h"
#include "game/minigames/judge_the_soul/rules/book.h"
#include "game/minigames/judge_the_soul/rules/game_play_controller.h"
#include "game/minigames/judge_the_soul/rules/hell_gate_controller.h"
#include "game/minigames/judge_the_soul/rules/judge_controller.h"
#include "game/minigames/judge_the_soul/rules/swipe_input_system.h"
#include "game/screens/overlays/tutorial_hand_overlay_ui.h"
#include "game/testing/play_test.h"

namespace game::judge_the_soul {

// Declared outside the unnamed namespace, so that it names the function that player.cpp defines.
ScriptedPlayers Players();

namespace {

using engine::TouchFeed;
using engine::Vec2;

constexpr Vec2 kMiddle{540, 960};
// Swipes are offsets from the press at kMiddle, with y growing upwards; -kUp serves as the swipe
// down.
constexpr Vec2 kUp{0, 300};
constexpr Vec2 kLeft{-300, 0};

class Judgement : public PlayTest {
protected:
    void StartJudging(const std::string& level, const std::string& input = "V")
    {
        Start({.MiniGames = {HeavenOrHell(), HellOrHeaven()},
               .Players = Players(),
               .Level = level,
               .RemoteValues = {{"MGConfigs", "\"HeavenOrHell|Input_" + input + "\""}}});
        AwaitSoul();
    }

    // The swipe handlers are attached only while a verdict can be given, which makes them the sign
    // to wait for.
    bool IsAwaitingVerdict() { return Find<JudgeController>().SwipeInputSystem->SwipeUp.HasHandlers(); }
    void AwaitSoul()
    {
        // ASSERT_TRUE needs a function that returns void, so a timeout is reported here and not
        // through a result.
        ASSERT_TRUE(PlayUntil([this] { return IsAwaitingVerdict(); }));
        App().Run(0.5);
    }

    // Look the soul up anew after each verdict, as the current character changes along the queue.
    Character& Soul() { return *Find<GamePlayController>().CurrentCharacter; }

    /// Where the soul goes after a touch along this path, told by the money that it pays.
    std::string VerdictOf(const std::vector<Vec2>& path)
    {
        // One of each, so that either verdict pays something; a soul with no sins sent to hell
        // would otherwise read as "nowhere".
        Soul().DeedPoint = Soul().SinPoint = 1;
        // This has to be a copy: it keeps the old sums while the session moves on.
        const LevelManager::SessionData before = LevelManager::Session();
        TouchFeed::Press(0, kMiddle);
        // Points are offsets from the press, not from one another, so {kUp, -kUp} ends 300 below
        // the middle. An empty path is a plain tap.
        for (const Vec2& point : path) {
            App().Step();
            TouchFeed::Move(0, kMiddle + point);
        }
        TouchFeed::Release(0);
        App().Step(3);
        const LevelManager::SessionData& after = LevelManager::Session();
        return after.Score > before.Score                     ? "heaven"
               : after.SecondaryScore > before.SecondaryScore ? "hell"
                                                              : "nowhere";
    }
};

TEST_F(Judgement, EachInputModeReadsItsOwnSwipes)
{
    struct Case {
        std::string Input;
        std::vector<Vec2> Path;
        std::string Verdict;
    };
    // An upward swipe counts from 154 pixels but not at 153, and it is the end of the path that
    // decides. A lower-case "h" behaves as the vertical mode. In mode "D" either axis works, but a
    // path that sets out 20 to the right and ends straight up is expected to give nothing.
    const Case cases[] = {
        {"V", {{0, 154}}, "heaven"}, {"V", {{0, 153}}, "nowhere"}, {"V", {kUp, -kUp}, "hell"},
        {"V", {kLeft}, "nowhere"},   {"h", {kUp}, "heaven"},       {"H", {kLeft}, "heaven"},
        {"H", {{87, 0}}, "hell"},    {"H", {kUp}, "nowhere"},      {"D", {}, "nowhere"},
        {"D", {-kUp}, "hell"},       {"D", {kLeft}, "heaven"},     {"D", {{20, 0}, kUp}, "nowhere"},
    };
    for (const Case& each : cases) {
        StartJudging("Aa", each.Input);
        EXPECT_EQ(VerdictOf(each.Path), each.Verdict) << "case " << &each - cases;
    }
}

TEST_F(Judgement, BothTwinsPayForDeedsAndSinsAndEndAfterTheLastSoul)
{
    StartJudging("Fb");
    // Sins 4, unknown sins, deeds 7, sins 5, and the deeds of a soul that has none.
    for (const Vec2& swipe : {-kUp, -kUp, kUp, -kUp}) {
        App().Drag(kMiddle, kMiddle + swipe);
        App().Drag(kMiddle, kMiddle + swipe);  // too early for the next soul, and too late for this one
        AwaitSoul();
    }
    // Four of the five souls are judged, so the game must not have ended yet.
    EXPECT_TRUE(Results.empty());
    App().Drag(kMiddle, kMiddle + kUp);
    // No further soul comes, so this runs on for a while where AwaitSoul would time out.
    App().Run(3);

    EXPECT_EQ(Results, std::vector{true});
    // Each mark pays 10, so 7 deeds give 70 and the last soul's missing deeds add nothing. In the
    // sum below, 4 and 5 sins give 40 and 50, and unknown sins give the other 50.
    EXPECT_EQ(GameDataManager::Score(), 70);
    EXPECT_EQ(GameDataManager::SecondaryScore(), 40 + 50 + 50);
}

TEST_F(Judgement, ThePreviewFollowsTheFirstFingerAndALiftResetsIt)
{
    StartJudging("Aa");
    const auto moveTo = [this](TouchFeed::Finger finger, Vec2 offset) {
        TouchFeed::Move(finger, kMiddle + offset);
        App().Step(2);
    };
    TouchFeed::Press(0, kMiddle);
    TouchFeed::Press(1, kMiddle);

    moveTo(0, 2.0f * kUp);
    // The second finger pulls towards hell, and must leave the wings full and the horns hidden.
    moveTo(1, -kUp);
    EXPECT_EQ(Soul().WingsParent->LocalScale().x, 1);
    EXPECT_EQ(Soul().Horn1->LocalScale().x, 0);

    // Only 120 pixels below the press: enough for the horns and fire to show, yet too short for a
    // verdict, so the lift below leaves the soul waiting.
    moveTo(0, -0.4f * kUp);
    EXPECT_EQ(Soul().WingsParent->LocalScale().x, 0);
    EXPECT_GT(Soul().Horn1->LocalScale().x, 0);
    EXPECT_TRUE(Find<HellGateController>().SmallFire->Node().IsActive());

    TouchFeed::Release(0);
    App().Step(2);
    EXPECT_EQ(Soul().Horn1->LocalScale().x, 0);
    EXPECT_EQ(Find<HellGateController>().SceneLight->Intensity, 1);
    EXPECT_TRUE(IsAwaitingVerdict());
}

TEST_F(Judgement, TheBookShowsTheRecordOfEachSoulInTurn)
{
    // Reads one side of the book back as a number: kUnknown under a question mark, otherwise the
    // count of visible marks.
    const auto shown = [](const std::vector<engine::Ref<engine::Node>>& marks, const engine::Node& question) {
        return question.IsActive() ? kUnknown
                                   : std::ranges::count_if(marks, [](const auto& mark) { return mark->IsActive(); });
    };
    StartJudging("Ac");
    const BookAnimatorEvents& book = Find<BookAnimatorEvents>();
    // The loop waits for a new soul after the third record too, so the level needs a fourth.
    for (const auto& [deeds, sins] : {std::pair{2, kUnknown}, {5, 6}, {7, 0}}) {
        EXPECT_EQ(shown(book.Deeds, *book.DeedQuestionMark), deeds);
        EXPECT_EQ(shown(book.Sins, *book.SinQuestionMark), sins);
        App().Drag(kMiddle, kMiddle + kUp);
        AwaitSoul();
    }
}

TEST_F(Judgement, TheFirstPressEndsTheHintForGood)
{
    const auto isHandShown = [] {
        return GameManager::UIManager()
            .GetOverlayUI<TutorialHandOverlayUI>(OverlayTypes::TutorialHandOverlayUI)
            ->HandTransform->IsActive();
    };
    for (const char* input : {"V", "H", "D"}) {
        StartJudging("Aa", input);
        EXPECT_TRUE(App().RunUntil(isHandShown)) << input;
        App().Tap(kMiddle);
        // A tap judges nobody, so the same soul is still waiting during this time and the hand has
        // every chance to return.
        EXPECT_FALSE(App().RunUntil(isHandShown, 6)) << input;
    }
}

}  // namespace
}  // namespace game::judge_the_soul
