/*
 * Builds the timed postures for the moves of an exchange. A move runs from a default posture to a
 * last one that sets just its time, with the action between them in rising time. Body and head
 * angles are written for the duellist on the left, and Pose mirrors them for the right, but it
 * hands the arm's angles to the chosen arm unchanged.
 */
#include "game/art/characters/moves.h"

#include "game/minigames/slap_duel/scene/pieces.h"

namespace game::slap_duel {
namespace {

using art::Posture;
using engine::Vec3;

constexpr float kFollowThrough = 0.25f;
constexpr float kRecovery = 0.45f;

/// The side's turn of a body, head or arm: a duellist on the right turns the other way.
Vec3 Turned(Side side, Vec3 euler)
{
    // Keeps x and negates y and z, so a body turn of {16, 32, 0} becomes {16, -32, 0} on the
    // right.
    return side == Side::Left ? euler : Vec3(euler.x, -euler.y, -euler.z);
}

/// Puts a pose on the arm that the side slaps with, the one nearer the camera.
Posture& Arm(Posture& posture, Side side, Vec3 euler)
{
    (side == Side::Left ? posture.RightArm : posture.LeftArm) = euler;
    return posture;
}

Posture Pose(float time, Side side, Vec3 body, Vec3 head, Vec3 arm)
{
    Posture posture{.Time = time, .Body = Turned(side, body), .Head = Turned(side, head)};
    return Arm(posture, side, arm);
}

}  // namespace

art::Choreography SlapMove(Side side, float reach)
{
    // The times hang on reach, which must be above zero to keep them rising: a reach of 0.4 winds
    // up at 0.2, strikes at 0.4, follows through at 0.65 and rests at 1.1.
    const float windUp = reach / 2;
    return {.Name = "Slap",
            .Then = art::Ending::BackToIdle,
            .Face = art::Expression::Angry,
            .WingEffort = 0.6f,
            .Postures = {{},
                         Pose(windUp, side, {-6, -28, 0}, {0, -10, 0}, {35, 0, 125}),
                         Pose(reach, side, {16, 32, 0}, {8, 10, 0}, {-95, 0, 70}),
                         Pose(reach + kFollowThrough, side, {10, 38, 0}, {4, 12, 0}, {-70, 0, 25}),
                         {.Time = reach + kFollowThrough + kRecovery}}};
}

art::Choreography WhiffMove(Side side)
{
    return {.Name = "Whiff",
            .Then = art::Ending::BackToIdle,
            .Face = art::Expression::Surprised,
            .WingEffort = 0.8f,
            .Postures = {{},
                         Pose(0.1f, side, {-6, -28, 0}, {0, -10, 0}, {35, 0, 125}),
                         Pose(0.3f, side, {28, 45, 6}, {12, 20, 0}, {-110, 0, 40}),
                         Pose(0.7f, side, {22, 30, 10}, {6, 10, 12}, {-60, 0, 20}),
                         {.Time = 1.2f}}};
}

// Force scales the body, the lift and the head's y and z, while the head's x and the arms stay
// fixed. At 0.5 the struck body is {-9, -6, -7}.
art::Choreography ReelMove(Side side, float force)
{
    Posture struck =
        Pose(0.08f, side, {-18 * force, -12 * force, -14 * force}, {-12, -40 * force, -22 * force}, {-30, 0, 70});
    struck.Lift = 0.06f * force;
    (side == Side::Left ? struck.LeftArm : struck.RightArm) = {-30, 0, 70};
    return {.Name = "Reel",
            .Then = art::Ending::BackToIdle,
            .Face = art::Expression::Hurt,
            .Postures = {
                {},
                struck,
                Pose(0.6f, side, {-8 * force, -6 * force, -6 * force}, {-4, -16 * force, -10 * force}, {-10, 0, 45}),
                {.Time = 1.3f}}};
}

art::Choreography DodgeMove(Side side)
{
    Posture leaning = Pose(0.12f, side, {-24, -10, -8}, {-16, -10, 0}, {-20, 0, 60});
    leaning.Lift = 0.08f;
    // Repeating the lean at a later time holds it from 0.12 to 0.9.
    Posture held = leaning;
    held.Time = 0.9f;
    return {.Name = "Dodge",
            .Then = art::Ending::BackToIdle,
            .Face = art::Expression::Sly,
            .WingEffort = 0.5f,
            .Postures = {{}, leaning, held, {.Time = 1.4f}}};
}

}  // namespace game::slap_duel
