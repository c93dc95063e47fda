#pragma once

#include "engine/core/geometry.h"
#include "engine/physics/rigid_body.h"
#include "game/art/characters/figure.h"
#include "game/art/scenery/stage_camera.h"
#include "game/minigames/pit_and_portal/layouts.h"
#include "game/minigames/pit_and_portal/rules/crowd.h"
#include "game/minigames/pit_and_portal/rules/opening.h"
#include "game/minigames/pit_and_portal/rules/opening_manager.h"

// The pieces that the two scenes are built with.
namespace game::pit_and_portal {

/// Of the collider at a character's feet.
inline constexpr float kFootRadius = 0.3f;

/// Makes the character that stands at this place of a layout.
using AddCharacter = std::function<CrowdMember&(engine::Node& body, int index)>;

/// Gives the manager its camera, its input, its tutorial, its celebration and a level for each layout.
/// The manager must have its opening.
void AddPlay(OpeningManager& manager, const art::Shot& shot, const std::vector<CrowdLayout>& crowds,
             const AddCharacter& addCharacter);

/// A paved floor over this area of x and z, with a real hole wherever the pit is, as wide as the pit's scale makes it.
engine::Node& AddHoledFloor(engine::Node& parent, const engine::Rect& area, const engine::Node& pit, float holeRadius);

/// Puts a figure on a character's body, with a face that it pulls while the opening is near.
art::Figure& AddWatcher(engine::Node& body, const art::Look& look, const Opening& opening, art::Expression whenNear);

}  // namespace game::pit_and_portal
