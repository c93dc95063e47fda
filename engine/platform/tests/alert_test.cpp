/*
 * Plays one scene of queued alerts over a game button and checks, from the text the callbacks add
 * to, who got each tap.
 */
#include "engine/platform/alert.h"

#include <gtest/gtest.h>

#include "engine/testing/test_app.h"
#include "engine/ui/button.h"

namespace engine {
namespace {

TEST(Alert, TakesTurnsBlocksTheGameAndWorksWhilePaused)
{
    TestApp app;
    std::string heard;
    Button& game = AddButton(AddCanvas(SceneRoot(), "Game", 100).Node(), "Play", {}, kFillParent);
    game.Clicked.Add(&game, [&] { heard += "game "; });
    const auto tap = [&](const char* name) { app.Tap(Vec2(SceneRoot().Find(name)->Position())); };

    const Alert second{"Second", "Text", {"Yes", [&] { heard += "yes "; }}, {"No", {}}};
    Alert::Show({"First", "Text", {"Yes", {}}, {"Again", [&] { Alert::Show(second); }}});
    Alert::Show(second);
    app.App.Pause();
    app.Run(0.5);
    // This lands on the game's button, yet must add nothing to heard while an alert is up.
    app.Tap({20, 20});
    // "Again" queues a second copy of the waiting alert, so two "yes" answers are still to come.
    tap(Alert::kSecondaryName);
    tap(Alert::kPrimaryName);
    EXPECT_TRUE(Alert::IsShowing());
    tap(Alert::kPrimaryName);
    EXPECT_FALSE(Alert::IsShowing());

    app.App.Resume();
    app.Tap({20, 20});
    EXPECT_EQ(heard, "yes yes game ");
    EXPECT_EQ(app.Logs.Problems(), "");
}

}  // namespace
}  // namespace engine
