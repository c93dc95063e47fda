#pragma once

#include <optional>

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

/// Where the camera stands while the floor is played, and where it glides to once the floor is clear, to close in on
/// the celebration.
struct Staging {
    art::Shot Play;
    art::Shot Finale;
    /// The finale looks at where the opening was last, raised by its target, rather than at a place of its own.
    bool FinaleOnOpening = false;
};

/// Gives the manager its camera, its input, its tutorial, its closing glide and a level for each layout.
/// The manager must have its opening.
void AddPlay(OpeningManager& manager, const Staging& staging, const std::vector<CrowdLayout>& crowds,
             const AddCharacter& addCharacter);

/// From one hexagonal paving stone's middle to the next across, and down its column. Every other column is half a
/// step further along; there is a stone's middle at the origin.
inline constexpr engine::Vec2 kPavingStep{1.2f, 1.386f};

/// A paved floor over this area of x and z, with a real hole wherever the pit is, as wide as the pit's scale makes it.
/// Its joints glow near its edges and round the hot spots.
engine::Node& AddHoledFloor(engine::Node& parent, const engine::Rect& area, const engine::Node& pit, float holeRadius,
                            const std::vector<engine::Vec2>& hotSpots);

/// The kerb of basalt columns round a floor of this area, with braziers and chains along its sides, and taller
/// columns behind them with remains heaped on some. `depth` is how far the lava lies below the floor.
void AddYardEdges(engine::Node& parent, const engine::Rect& floor, float depth);

/// How a character's figure looks at the opening.
struct Watching {
    /// The face it pulls while the opening is near.
    art::Expression WhenNear;
    /// The face it wears otherwise, when not its look's own.
    std::optional<art::Expression> Calm;
    float Scale = 1;
};

/// Puts a figure on a character's body, which pulls a face while the opening is near.
art::Figure& AddWatcher(engine::Node& body, const art::Look& look, const Opening& opening, const Watching& watching);

}  // namespace game::pit_and_portal
