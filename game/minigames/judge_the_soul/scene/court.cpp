/*
 * Assembles the court for either twin, from the sun and scenery to the gameplay, controls and
 * levels. HeavenOrHell and HellOrHeaven each pair a manager type with a Twin, and the entry they
 * return calls BuildCourt once it is given a root node. One routine therefore builds both games,
 * and a difference between them belongs in Twin. Levels are stored as builders, each of which lays
 * out its queue when it is run.
 */
#include <array>

#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/marble.h"
#include "game/art/scenery/stage_camera.h"
#include "game/minigames/judge_the_soul/judge_the_soul.h"
#include "game/minigames/judge_the_soul/rules/book.h"
#include "game/minigames/judge_the_soul/rules/heaven_controller.h"
#include "game/minigames/judge_the_soul/rules/hell_gate_controller.h"
#include "game/minigames/judge_the_soul/rules/judge_manager.h"
#include "game/minigames/judge_the_soul/scene/pieces.h"

namespace game::judge_the_soul {
namespace {

using engine::Node;
using engine::Vec3;

constexpr art::Shot kShot{.Target = {0, 1.75f, -3}, .Distance = 12, .Pitch = 17};
/// Seen from high above, the sides of the floor have the clouds below or the lava beside them: the floor needs no rim
/// of its own, and the cliffs' shadows fall where they cannot be seen.
constexpr art::Stage kStage{.Center = {0, -0.08f, 1.5f}, .Size = {5, 17}, .HasRims = false, .HasCliffShadows = false};

/// The queue swings out to one side and back, so that every face in it can be seen past the soul in front.
constexpr std::array<Vec3, 5> kQueuePoints{
    {kJudgementSpot, {-1.85f, 0, 0.6f}, {-0.95f, 0, 4.4f}, {0.8f, 0, 6.6f}, {2.2f, 0, 8.8f}}};
// The carpet runs on to here, past the last queue point at a z of 8.8.
constexpr Vec3 kEntrance{0, 0, 12};
constexpr float kCarpetWidth = 1.5f;

/// All that tells the twins apart.
struct Twin {
    bool IsHeaven = true;
    // These are functions, so a Twin can be a compile-time constant while the queues, sky and
    // scenery are made only when called for.
    const std::vector<QueueLayout>& (*Queues)() = nullptr;
    engine::Skybox (*Sky)(float viewDistance) = nullptr;
    engine::Light& (*AddSun)(Node& parent) = nullptr;
    Node& (*AddBackdrop)(Node& parent, const art::Stage& stage) = nullptr;
    engine::Color Carpet;
};

constexpr Twin kHeavenTwin{
    true, HeavenQueues, art::HeavenSky, art::AddHeavenSun, art::AddHeavenBackdrop, art::colors::kHeavenBlue};
constexpr Twin kHellTwin{false, HellQueues, art::HellSky, art::AddHellSun, art::AddHellBackdrop, art::colors::kRuby};

void AddScenery(Node& root, const Twin& twin)
{
    twin.AddBackdrop(root, kStage);
    std::vector<Vec3> path(kQueuePoints.begin(), kQueuePoints.end());
    // The other points have a y of 0 already. The judgement spot's own height is dropped so that
    // the carpet stays level.
    path.front().y = 0;
    path.push_back(kEntrance);
    art::AddCarpet(root, path, kCarpetWidth, twin.Carpet);
}

GamePlayController& AddGamePlay(Node& root, const Twin& twin, engine::Light& sun)
{
    GamePlayController& gamePlay = root.AddChild("GamePlay").Add<GamePlayController>();
    gamePlay.Heaven = AddHeavenLight(root);
    gamePlay.Hell = AddHellGate(root, twin.IsHeaven, sun);
    // The book takes the gameplay because its animation events refer back to it.
    gamePlay.Book = AddBook(root, gamePlay);
    // The order is kept, so the first queue point is the judgement spot.
    for (const Vec3& point : kQueuePoints) {
        gamePlay.QueuePoints.emplace_back(gamePlay.Node().AddChild("QueuePoint", {.Position = point}));
    }
    return gamePlay;
}

MiniGameManager& BuildCourt(JudgeManager& manager, const Twin& twin)
{
    Node& root = manager.Node();
    // Made first, because both the lighting settings and the hell gate need it.
    engine::Light& sun = twin.AddSun(root);
    manager.Lighting = {.CustomSkyBox = twin.Sky(art::kViewDistance), .CustomSun = sun};
    AddScenery(root, twin);

    JudgeController& controller = root.AddChild("Controller").Add<JudgeController>();
    manager.Controller = controller;
    controller.Manager = manager;
    // The camera must be set before AddControls, which dereferences it for the tutorial hand.
    controller.Camera = art::AddStageCamera(root, kShot);
    controller.GamePlay = AddGamePlay(root, twin, sun);
    // The two refer to each other, so this link has to wait until both exist.
    controller.GamePlay->Controller = controller;
    AddControls(root, controller);

    for (const QueueLayout& queue : twin.Queues()) {
        // The layout is captured by reference, so the list that Queues returns must outlive these
        // builders.
        controller.Levels.emplace_back([&queue, gamePlay = controller.GamePlay](Node& level) -> JudgeLevel& {
            return BuildQueue(level, queue, *gamePlay);
        });
    }
    return manager;
}

template <class Manager>
MiniGameEntry EntryOf(MiniGameTypes type, const Twin& twin)
{
    // The level count comes from the same list that fills Levels, which keeps the two in step. The
    // twin is held by reference, so it must be a lasting object such as the two constants above,
    // not a temporary.
    return {type, static_cast<int>(twin.Queues().size()),
            [&twin](Node& root) -> MiniGameManager& { return BuildCourt(root.Add<Manager>(), twin); }};
}

}  // namespace

MiniGameEntry HeavenOrHell()
{
    return EntryOf<HeavenOrHellMinigameManager>(MiniGameTypes::HeavenOrHell, kHeavenTwin);
}

MiniGameEntry HellOrHeaven()
{
    return EntryOf<HellOrHeavenMiniGameManager>(MiniGameTypes::HellOrHeaven, kHellTwin);
}

}  // namespace game::judge_the_soul
