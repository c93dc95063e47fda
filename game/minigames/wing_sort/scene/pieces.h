#pragma once

#include "engine/render/camera.h"
#include "game/art/characters/figure.h"
#include "game/art/scenery/stage_camera.h"
#include "game/minigames/wing_sort/layouts.h"
#include "game/minigames/wing_sort/rules/wing_sort_hose_controller.h"
#include "game/minigames/wing_sort/rules/wing_sort_level_behaviour.h"
#include "game/minigames/wing_sort/rules/wing_sort_mini_game_manager.h"
#include "game/minigames/wing_sort/rules/wing_sort_objects_controller.h"
#include "game/minigames/wing_sort/rules/wing_sort_ui_behaviour.h"

// The pieces that a sorting table is put together from. The table's top lies at y = 0, its length along z; the heap
// lies down its middle, between the hell bin at -x and the heaven bin at +x, and the hose hangs above it all.
namespace game::wing_sort {

inline constexpr art::Shot kShot{.Target = {0, 0.3f, -0.3f}, .Distance = 13, .Pitch = 62};

/// The bins' middles, and their insides.
inline constexpr float kBinX = 1.32f;
inline constexpr float kBinZ = -0.8f;
inline constexpr engine::Vec2 kBinInside{0.8f, 2.4f};
/// The height of the nozzle's mouth above the table.
inline constexpr float kHoseHeight = 1.0f;
/// Where the hose waits as the level starts: over the middle of the heap.
inline constexpr engine::Vec3 kHoseStart{0, kHoseHeight, -0.8f};

/// How a table is dressed: its money, its metal and its colours.
struct Dress {
    bool IsHeaven = true;
};

/// What the pieces of one table hand each other.
struct Table {
    WingSortLevelBehaviour& Level;
    engine::Node& Root;
    engine::Camera& Camera;
    Dress Look;
};

/// The sky and land round the table, the table itself, and the ground that sends fallen wings back.
void AddSurroundings(const Table& table);
/// The land beyond the table, on the floor at this height: heaven's gate and columns, or hell's burning basalt in
/// the lava.
void AddView(engine::Node& root, bool isHeaven, float floor);
/// Lets nothing under the node cast a shadow: for things whose shadows fall where nobody sees them.
void CastNoShadow(engine::Node& node);
/// The two bins with their emblems, counts and the trigger on their floors. After the wings, whose drops they show.
void AddBins(const Table& table);
/// The wings of the layout, in one area.
void AddWings(const Table& table, const TableLayout& layout);
/// The nozzle on its pipe, its stick and its glow.
WingSortHoseController& AddHose(const Table& table, WingSortInputManager& stick);
/// The canvas: the surface that the stick hears, the two kind buttons and the progress readout.
WingSortInputManager& AddControls(const Table& table);
/// An angel and a demon beside the table, who watch the bins.
void AddHosts(const Table& table);
/// The hand that shows how to carry the first wing, and the confetti and clip of the win.
void AddTutorialAndWin(const Table& table);

/// Makes one whole table, hidden until the manager shows it.
WingSortLevelBehaviour& AddTable(engine::Node& root, WingSortMiniGameManager& manager, engine::Camera& camera,
                                 const TableLayout& layout);

}  // namespace game::wing_sort
