#pragma once

#include "engine/render/camera.h"
#include "game/art/characters/figure.h"
#include "game/art/scenery/gates.h"
#include "game/art/scenery/stage_camera.h"
#include "game/minigames/open_the_gate/layouts.h"
#include "game/minigames/open_the_gate/rules/gate_pieces.h"
#include "game/minigames/open_the_gate/rules/level_controller.h"

// The pieces that the gate court is put together from.
namespace game::open_the_gate {

/// The gate stands across the far end of the court, facing the camera.
inline constexpr float kGateDepth = 2.6f;
inline constexpr float kGateScale = 1.05f;
/// The loose pieces lie this high; carried, they hover as high as the sockets.
inline constexpr float kRestHeight = 0.4f;
inline constexpr float kSocketHeight = kRestHeight + DragObject::kFixedYValue;
inline constexpr float kSocketSpacing = 1.12f;
inline constexpr art::Shot kShot{.Target = {0, 2.8f, -0.5f}, .Distance = 15.5f, .Pitch = 22};

/// A piece's outline, flat in xy and facing -z, and its colour.
engine::Mesh EmblemMesh(Emblem emblem);
engine::Color EmblemColor(Emblem emblem);

/// The sky, the cloud floor and the light: all that no variant changes.
void AddCourt(engine::Node& root);

/// The gate and its lock: an animator with the exit, and for each socket its trigger, its ghost and its effect.
struct Gate {
    engine::Ref<art::HeavenGate> Doors;
    engine::Ref<engine::Animator> Animator;
    std::array<engine::Ref<GateLockerTrigger>, 3> Slots;
    /// Where a seated piece ends, in front of each socket.
    std::array<engine::Ref<engine::Node>, 3> Seats;
    std::array<engine::Ref<engine::Node>, 3> Ghosts;
    std::array<engine::Ref<engine::Node>, 3> Particles;
};
Gate AddGate(engine::Node& level, const GateLayout& layout);

/// A piece on its cloud, ready to be dragged; a piece that belongs in a socket is seated on the socket's trigger.
DragObject& AddPiece(engine::Node& level, const PieceLayout& piece, const Gate& gate, int index);

class OpenTheGateMiniGameManager;

/// One variant, with its pieces, its tutorial and its angel.
LevelController& BuildLevel(engine::Node& level, const GateLayout& layout, OpenTheGateMiniGameManager& manager,
                            engine::Camera& camera);

/// The angel beside the gate, who watches the pieces, cheers each seat, shakes its head at a miss and rejoices at the
/// open gate.
void AddKeeper(engine::Node& level, LevelController& controller, const std::vector<engine::Ref<DragObject>>& pieces);

}  // namespace game::open_the_gate
