#pragma once

#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "game/art/characters/look.h"
#include "game/art/effects/effects.h"
#include "game/art/props/treasure.h"
#include "game/art/scenery/sky.h"
#include "game/minigames/river_flight/layouts.h"
#include "game/minigames/river_flight/rules/river_controller.h"

// The pieces that a river is put together from, a file for each.
namespace game::river_flight {

/// The surface of both rivers.
inline constexpr float kRiverLevel = art::kLavaLevel;
/// The height of the path above the floor.
inline constexpr float kFlightHeight = 1.8f;
/// The world's length of one unit of steering.
inline constexpr float kFlightScale = 0.5f;
/// All has melted into the sky at this distance from the camera.
inline constexpr float kSightDistance = 84;
/// The stretch of the river that has scenery, and where the way out stands.
inline constexpr engine::Vec2 kValleyExtent{-4, kFinishDistance + 60};
inline constexpr float kExitDistance = kFinishDistance + 5;

// The room that the obstacles take up. Towers and fences stand on the floor, and a floater surrounds its node.
inline constexpr engine::Vec3 kTowerSize{0.8f, 5.6f, 0.9f};
inline constexpr engine::Vec3 kFenceSize{7, 1.7f, 0.9f};
inline constexpr engine::Vec3 kFloaterSize{1.7f, 1.1f, 1};

/// All that tells the twins apart.
struct Twin {
    const std::vector<CourseLayout>& (*Courses)() = nullptr;
    float RiverSpeedInFlight = 1;
    art::Look Flyer;
    art::Money Pickup = art::Money::Coin;
    engine::Color PickupGlow;
    engine::Color Foam;
    /// The flyer's, on the river.
    engine::Color Shadow;
    art::Effect Splash = art::Effect::Splash;
    engine::Skybox Sky;
    engine::Light& (*AddSun)(engine::Node& parent) = nullptr;
    /// The river, its banks and the way out.
    void (*AddValley)(engine::Node& parent) = nullptr;
    /// Fills an obstacle's node.
    void (*DressHazard)(engine::Node& node, HazardKind kind) = nullptr;
};

const Twin& HeavenTwin();
const Twin& HellTwin();

/// The middle of the river, at the height of the floor.
const engine::Spline& RiverLine();
engine::SplinePath& AddFlightPath(engine::Node& parent);
/// Makes a child beside the river that faces downstream. The offset is to the right and upwards.
engine::Node& AddRiverside(engine::Node& parent, std::string name, float distance, engine::Vec2 offset);

/// Calls `place(index, distance, side)` at even steps through the valley, for the left bank (-1) and the right (1)
/// in turn.
template <class Place>
void AlongBanks(float first, float step, Place place)
{
    for (int i = 0; first + step * static_cast<float>(i) < kValleyExtent.y; ++i) {
        place(i, first + step * static_cast<float>(i), i % 2 == 0 ? -1.0f : 1.0f);
    }
}

/// The pickups, obstacles and finish of one variant.
RiverLevel& BuildCourse(engine::Node& root, const CourseLayout& layout, const Twin& twin, engine::Node& flyer);
/// The celebration at the way out, inactive.
engine::Node& AddFinishParticle(engine::Node& parent, const Twin& twin);
/// The character with its trigger and its follower.
PlayerCharacter& AddFlyer(engine::Node& parent, const Twin& twin, engine::SplinePath& path,
                          RiverController& controller);
/// The camera, whose follower it gives to the character.
engine::Camera& AddChaseCamera(engine::Node& parent, engine::SplinePath& path, PlayerCharacter& character);
/// The share of the picture's height that one unit takes up this far from the camera, the measure by which a model
/// picks its stand-ins. Multiply by the model's scale.
float ShareOfPictureAt(float distance);
/// Streaks of foam that run down the river under whatever follows the path.
engine::Animator& AddCurrent(engine::Node& follower, engine::Color foam);

}  // namespace game::river_flight
