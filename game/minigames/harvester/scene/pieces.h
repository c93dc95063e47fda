#pragma once

#include <algorithm>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "game/minigames/harvester/layouts.h"
#include "game/minigames/harvester/rules/player.h"

// The pieces that the farm is put together from, a file for each.
namespace game::harvester {

inline constexpr engine::Layer kCutterLayer = 8;
/// The reel's width, and how far it is ahead of the vehicle's node.
inline constexpr float kCutterWidth = 2.5f;
inline constexpr float kCutterReach = 2.1f;
inline constexpr float kFieldHalfWidth = 3.05f;
/// The middle of the yard where the harvest is weighed.
inline constexpr engine::Vec3 kYard{0, 0, kFinishZ + 5.5f};
/// What glows in the tube and climbs the chart.
inline constexpr engine::Color kSoulLight = engine::Rgb(0x4CFFD8);

/// The sides of a round part in a coarser build: this share of its full sides, but never fewer than a square's.
inline int FewerSides(int full, float share)
{
    constexpr int kFewestSides = 4;
    return std::max(kFewestSides, engine::RoundToInt(static_cast<float>(full) * share));
}

/// The vehicle with its driver.
Player& AddVehicle(engine::Node& parent, StackDriveController& controller);
/// The field, its fences and the lava all round.
void AddFarm(engine::Node& parent);
/// The crop, in which the vehicle leaves its swath.
void AddCrop(engine::Node& parent, engine::Node& vehicle);
/// The figures and the finish of one variant.
Level& BuildField(engine::Node& root, const FieldLayout& layout, StackDriveController& controller);
/// The chart and the places round it. The controller must have its player.
void AddChart(engine::Node& parent, StackDriveController& controller);

}  // namespace game::harvester
