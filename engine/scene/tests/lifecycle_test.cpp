/*
 * Builds small scenes on a virtual clock and checks the order in which component hooks, physics
 * steps, pauses and boot phases run. A Witness writes the name of each hook to its fixture's
 * diary, then runs the action that a test has stored under that name, which may destroy a node or
 * throw. Where the first activation matters, the witness is built inside an inactive node, so
 * nothing is written until the test activates it.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "engine/testing/test_app.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

/// Writes down each of its hooks, and does whatever it has been told to do in one.
class Witness : public Component {
public:
    explicit Witness(Diary& diary) : _diary(diary) {}

    std::map<std::string, Action> During;

private:
    void Note(const std::string& hook)
    {
        // Written before the action runs, so a hook that throws is still on record.
        _diary.push_back(hook);
        if (During.contains(hook)) {
            During[hook]();
        }
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Diary& _diary;
};

class Lifecycle : public testing::Test {
protected:
    Witness& AddInactiveWitness()
    {
        return InstantiateInactive(
            [this](Node& root) -> Witness& { return root.AddChild("Inner").Add<Witness>(diary); }, SceneRoot(),
            "Outer");
    }

    // Declared before the app and so destroyed after it, which leaves any hook that runs during
    // teardown a diary to write to.
    Diary diary;
    TestApp app;
};

TEST_F(Lifecycle, HooksRunInOrderFromTheFirstActivation)
{
    const Ref witness = AddInactiveWitness();
    Node& outer = *witness->Node().Parent();
    app.Step();
    EXPECT_TRUE(diary.empty());

    outer.SetActive(true);
    app.Step();
    witness->SetEnabled(false);
    witness->SetEnabled(true);
    app.Step();
    outer.Destroy();
    // The Ref reads as empty as soon as the node is marked, yet the component can still be used
    // until the next step frees it.
    EXPECT_FALSE(witness);
    EXPECT_NO_THROW(witness->Node());
    app.Step();

    EXPECT_THAT(diary, ElementsAre("create", "enable", "start", "update", "late", "disable", "enable", "update", "late",
                                   "disable", "destroy"));
    EXPECT_THROW(witness->Node(), std::logic_error);
}

TEST_F(Lifecycle, ANodeMayBeDestroyedFromAnyOfItsOwnHooks)
{
    for (const char* hook : {"create", "enable", "start", "update", "late", "disable", "destroy"}) {
        SCOPED_TRACE(hook);
        diary.clear();
        Witness& witness = AddInactiveWitness();
        const Ref outer = witness.Node().Parent();
        witness.During[hook] = [outer] { outer->Destroy(); };

        outer->SetActive(true);
        app.Step();
        // In the disable and destroy rounds the hook has not run yet, so the node still lives.
        // This destroys the inner node, and the hook then destroys the outer one.
        if (outer) {
            witness.Node().Destroy();
        }
        app.Step();

        EXPECT_EQ(std::ranges::count(diary, "destroy"), 1);
        EXPECT_EQ(std::ranges::count(diary, "enable"), std::ranges::count(diary, "disable"));
        EXPECT_EQ(SceneRoot().ChildCount(), 0);
    }
    EXPECT_EQ(app.Logs.Problems(), "");
}

TEST_F(Lifecycle, AFailingHookIsLoggedAndTheFrameGoesOn)
{
    SceneRoot().AddChild("Broken").Add<Witness>(diary).During["update"] = [] { throw std::runtime_error("oops"); };
    SceneRoot().AddChild("Sound").Add<Witness>(diary);

    app.Step(2);

    // Both witnesses share one diary, and the broken one writes before it throws: 2 witnesses
    // times 2 frames make 4 updates, 2 of them with a logged exception.
    EXPECT_EQ(app.Logs.Count(LogType::Exception, "oops"), 2);
    EXPECT_EQ(std::ranges::count(diary, "update"), 4);
}

TEST_F(Lifecycle, PhysicsStepsFollowScaledTime)
{
    int steps = 0;
    app.App.Schedule(FrameStage::PhysicsStep, {&SceneRoot(), [&] { ++steps; }});
    // One second of clock gives 50 steps at normal speed, so a step covers 0.02 s of scaled time.
    for (const auto& [scale, expected] : {std::pair{1.0f, 50}, {0.0f, 0}, {2.0f, 100}}) {
        Time::SetScale(scale);
        steps = 0;
        app.Run(1);
        EXPECT_EQ(steps, expected);
    }
}

TEST_F(Lifecycle, PausesNestAndStopEverythingButTheClock)
{
    SceneRoot().AddChild("Player").Add<Witness>(diary);
    std::vector<std::pair<bool, int>> heard;
    app.App.PauseChanged.Add(&SceneRoot(), [&](bool paused) { heard.emplace_back(paused, Time::UnscaledNow()); });

    app.App.Pause();
    app.App.Pause();
    // Two pauses need two resumes, so the app is still paused for the five frames that follow.
    app.App.Resume();
    app.Step(5);
    app.Clock.Advance(100);
    app.App.Resume();

    EXPECT_EQ(std::ranges::count(diary, "update"), 0);
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_THAT(heard, ElementsAre(std::pair{true, 0}, std::pair{false, 100}));
}

TEST_F(Lifecycle, BootGoesByPhaseAndQuitSavesLikeAPhone)
{
    // The list is not in phase order, and the hook that throws must not keep the later phases from
    // running.
    const StartupHook hooks[] = {
        {StartupPhase::AfterSceneLoad, [] { AppState<Diary>().push_back("after"); }},
        {StartupPhase::SubsystemRegistration, [] { throw std::runtime_error("oops"); }},
        {StartupPhase::BeforeSceneLoad, [] { AppState<Diary>().push_back("before"); }},
    };
    app.App.FocusChanged.Add([](bool) { AppState<Diary>().push_back("focus"); });
    app.App.PauseChanged.Add([](bool) { AppState<Diary>().push_back("pause"); });
    app.App.Quitting.Add([] { AppState<Diary>().push_back("quit"); });

    app.App.Boot(hooks, [] { AppState<Diary>().push_back("scene"); });
    app.App.Quit();

    EXPECT_THAT(AppState<Diary>(), ElementsAre("before", "scene", "after", "focus", "pause", "quit"));
}

}  // namespace
}  // namespace engine
