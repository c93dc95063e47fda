/*
 * Assembles either river from the same steps, with a Twin supplying what differs. HeavenRiver and
 * HellRiver each return an entry with a type, a level count and a function that adds the manager
 * to a root and runs BuildRiver.
 */
#include "engine/render/camera.h"
#include "game/art/scenery/scenery.h"
#include "game/face/second_chance.h"
#include "game/minigames/river_flight/river_flight.h"
#include "game/minigames/river_flight/rules/river_manager.h"
#include "game/minigames/river_flight/scene/pieces.h"

namespace game::river_flight {
namespace {

using engine::Node;

/// Both rivers show their advert under this name.
constexpr const char* kPlacement = "HellRiver";
// Takes effect only together with UseCustomShadowDistance below.
constexpr float kShadowDistance = 14;
constexpr float kHintSeconds = 0.55f;

// The first hint moves only in x and the second only in y, showing steering sideways and then
// upwards. Reads the controller's character, so that must be set before.
void AddTutorial(RiverController& controller)
{
    Node& anchor = controller.PlayerCharacter->Node();
    AddSteeringHint(controller, anchor, {-1.8f, -1.8f, 0}, {1.5f, -1.8f, 0}, kHintSeconds);
    AddSteeringHint(controller, anchor, {1.5f, -2.2f, 0}, {1.5f, 0.8f, 0}, kHintSeconds);
}

// The order matters: the flyer needs the path and controller, the camera needs the flyer, and the
// foam needs the follower that AddChaseCamera gives to the flyer.
MiniGameManager& BuildRiver(RiverManager& manager, const Twin& twin)
{
    Node& root = manager.Node();
    manager.Lighting = {.CustomSkyBox = twin.Sky,
                        .CustomSun = twin.AddSun(root),
                        .UseCustomShadowDistance = true,
                        .CustomShadowDistance = kShadowDistance};
    Node& valley = root.AddChild("Valley");
    valley.Add<art::Scenery>();
    twin.AddValley(valley);
    engine::SplinePath& path = AddFlightPath(root);

    auto& controller = root.AddChild("Controller").Add<RiverController>();
    PlayerCharacter& character = AddFlyer(root, twin, path, controller);
    engine::Camera& camera = AddChaseCamera(root, path, character);
    SetUpRunner(manager, controller, camera);
    character.InputHandler = controller.InputHandler;
    controller.PlayerCharacter = character;
    controller.RiverAnimator = AddCurrent(character.CameraSplineFollower->Node(), twin.Foam);
    controller.RiverSpeedInFlight = twin.RiverSpeedInFlight;
    controller.FinishParticle = AddFinishParticle(root, twin);
    AddTutorial(controller);
    AddSecondChance(manager, {.Placement = kPlacement});

    for (const CourseLayout& layout : twin.Courses()) {
        // The layout and twin are held by reference, so the list of courses must outlive the
        // controller unchanged.
        controller.Levels.emplace_back([&layout, &twin, flyer = character.CharacterModel](Node& level) -> RiverLevel& {
            return BuildCourse(level, layout, twin, *flyer);
        });
    }
    return manager;
}

// Manager has to derive from RiverManager, which BuildRiver takes.
template <class Manager>
MiniGameEntry EntryOf(MiniGameTypes type, const Twin& twin)
{
    return {type, static_cast<int>(twin.Courses().size()),
            [&twin](Node& root) -> MiniGameManager& { return BuildRiver(root.Add<Manager>(), twin); }};
}

}  // namespace

MiniGameEntry HeavenRiver()
{
    return EntryOf<HeavenRiverMiniGameManager>(MiniGameTypes::HeavenRiver, HeavenTwin());
}

MiniGameEntry HellRiver()
{
    return EntryOf<HellRiverMiniGameManager>(MiniGameTypes::HellRiver, HellTwin());
}

}  // namespace game::river_flight
