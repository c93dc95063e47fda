#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/motion/ease.h"
#include "game/art/characters/look.h"

namespace game::art {

/// What a figure can do. All are played on the spot: moving the figure's node is the game's business.
enum class Move {
    // These loop.
    Idle,
    Walk,
    Run,
    Sneak,
    Cheer,
    Dance,
    Laugh,
    /// Flailing in the air.
    Fall,
    /// Floating upward in bliss.
    Rise,
    /// Leaning into the wind.
    Fly,
    /// Upright in the air.
    Hover,
    Sit,
    Pray,
    Cower,
    Cry,
    Stomp,
    Dizzy,
    /// Both arms out in front, to carry, push or steer.
    Hold,
    // These play once and go back to "Idle".
    Greet,
    Nod,
    Refuse,
    Flinch,
    Jump,
    /// The hand lets go at kThrowRelease.
    Throw,
    // This ends lying on its back, and stays there.
    Faint,
};

inline constexpr int kMoveCount = static_cast<int>(Move::Faint) + 1;
inline constexpr float kThrowRelease = 0.3f;
inline constexpr engine::Vec3 kArmAtRest{-8, 0, 40};

/// The whole rig at one moment of a move. Turns are Euler angles, and the left side's are mirrored, so that equal
/// numbers make a symmetric pose. For a limb, -x swings it forward and +z lifts it sideways; +x bows the body or head.
struct Posture {
    float Time = 0;
    /// Height above the ground.
    float Lift = 0;
    /// Above 1 is tall and thin, below 1 squat and wide.
    float Stretch = 1;
    engine::Vec3 Body{0};
    engine::Vec3 Head{0};
    engine::Vec3 LeftArm = kArmAtRest;
    engine::Vec3 RightArm = kArmAtRest;
    engine::Vec3 LeftLeg{0};
    engine::Vec3 RightLeg{0};
    engine::Ease Arrival = engine::Ease::InOutSine;
};

/// What follows the last posture of a move.
enum class Ending { Loop, BackToIdle, Stay };

/// A move as data. A mini-game that needs one of its own writes one of these and gives it to Figure::On.
struct Choreography {
    std::string Name;
    Ending Then = Ending::Loop;
    /// Replaces the figure's mood while the move plays.
    std::optional<Expression> Face;
    /// How hard wings beat, from 0 to 1.
    float WingEffort = 0;
    /// In order of time; the last one's time is the length. A loop ends as it began.
    std::vector<Posture> Postures;
};

Choreography ChoreographyOf(Move move);

}  // namespace game::art
