#pragma once

#include "engine/render/camera.h"
#include "game/minigames/meteor_shower/layouts.h"
#include "game/minigames/meteor_shower/rules/meteor_shower_level_data.h"
#include "game/minigames/meteor_shower/rules/villagers.h"

// The pieces that the village under the shower is put together from, a file for each. The floor of clouds is at
// y = 0 and the camera looks along +z.
namespace game::meteor_shower {

/// The middle of the dais where the family stands, in front of the village.
inline constexpr engine::Vec3 kFamilySpot{0, 0, -5};

/// What a variant's meteors need of the rest of the scene.
struct ShowerStage {
    engine::Ref<engine::Camera> Camera;
    engine::Ref<Villagers> Family;
};

/// The angel family on their dais, who react to the shower.
Villagers& AddFamily(engine::Node& parent);
/// The shrines and cloud cottages of the village, behind the family.
void AddVillage(engine::Node& parent);
/// One variant's meteors, each with its marker and the crater that it would leave, on an empty node.
MeteorShowerLevelData& BuildShower(engine::Node& level, const ShowerLayout& layout, const ShowerStage& stage);
/// A meteor with its fire, its glow, its line to the marker and the clip that breaks it.
MeteorShowerMeteors& AddMeteor(engine::Node& parent, const MeteorLayout& layout, engine::Node& marker,
                               engine::Camera& camera);
/// The pulsing ring where a meteor will land.
engine::Node& AddMarker(engine::Node& parent, engine::Vec3 at);
/// The crater of a meteor that landed, hidden until it is shown with Tween::Scale.
engine::Node& AddCrater(engine::Node& parent, engine::Vec3 at);

}  // namespace game::meteor_shower
