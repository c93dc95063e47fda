/*
 * Turns a Move into a Choreography, a list of timed postures with an ending, an optional face and
 * a wing effort. The small helpers build on each other: Gait and Hops set the easing and hand over
 * to Alternate, Rock hands over to Sway, and Mirrored supplies the other side, so a case in
 * ChoreographyOf often states only half a cycle. Moves with no such symmetry list their postures
 * with explicit times. Nothing is stored between calls; each call builds its data afresh. Fields
 * that a posture leaves out keep the defaults of Posture, such as arms at rest and a Stretch of 1.
 */
#include "game/art/characters/moves.h"

#include <stdexcept>
#include <utility>

namespace game::art {
namespace {

using engine::Ease;
using engine::Vec3;
using Postures = std::vector<Posture>;

// One constant serves either arm, because the left side's angles are stored already mirrored.
constexpr Vec3 kArmOut{-10, 0, 80};
constexpr Vec3 kArmUp{15, -20, 122};
constexpr Vec3 kArmPraying{-84, -34, 0};
constexpr Vec3 kArmAtCheek{-112, -6, 0};
constexpr Vec3 kArmForward{-80, 4, 0};
constexpr Vec3 kArmOnBelly{-52, -14, 8};

// Works on a copy and replaces only the time, so one local posture can be placed at several
// moments of a move.
Posture At(float time, Posture posture)
{
    posture.Time = time;
    return posture;
}

// Lift, Stretch, Time and Arrival pass through unchanged, so a figure that rocks between a posture
// and its mirror image stays at one height. Mirroring twice gives the posture back.
Posture Mirrored(Posture posture)
{
    // Limbs trade places without a change of sign, since equal numbers on both sides already mean
    // a symmetric pose.
    std::swap(posture.LeftArm, posture.RightArm);
    std::swap(posture.LeftLeg, posture.RightLeg);
    // The body and head have no partner to swap with, so their turns about y and z are negated
    // while the bow about x stays: a head at {4, 26, 0} becomes {4, -26, 0}.
    posture.Body *= Vec3(1, -1, -1);
    posture.Head *= Vec3(1, -1, -1);
    return posture;
}

/// From one posture to another and back.
Postures Sway(float seconds, const Posture& from, const Posture& to)
{
    // The first posture keeps its own time, which has to be 0 for the cycle to start there;
    // callers leave it at the default. Repeating it at the end closes the loop without a jump.
    return {from, At(seconds / 2, to), At(seconds, from)};
}

/// Two postures, and then their mirror images.
Postures Alternate(float seconds, const Posture& first, const Posture& second)
{
    // With Idle's 3.2 seconds the postures fall at 0, 0.8, 1.6, 2.4 and 3.2. The mirrored half
    // follows on from the second posture, and the last one equals the first.
    return {first, At(seconds * 0.25f, second), At(seconds * 0.5f, Mirrored(first)),
            At(seconds * 0.75f, Mirrored(second)), At(seconds, first)};
}

/// A step to each side, with the feet passing each other on a bounce in between.
Postures Gait(float seconds, Posture step, Posture pass)
{
    // OutSine slows down into the step and InSine is fastest on reaching the pass, so the legs
    // swing through the middle without a halt and linger at full stride. Mirrored keeps both eases
    // for the other side.
    step.Arrival = Ease::OutSine;
    pass.Arrival = Ease::InSine;
    return Alternate(seconds, step, pass);
}

/// Two hops, leaning to one side and then to the other.
Postures Hops(float seconds, Posture ground, Posture air)
{
    // Coming down speeds up and going up slows down, as under gravity. Swapping the two eases
    // would make the figure hang at the ground and shoot through the top.
    ground.Arrival = Ease::InQuad;
    air.Arrival = Ease::OutQuad;
    return Alternate(seconds, ground, air);
}

/// Between a posture and its mirror image.
Postures Rock(float seconds, const Posture& posture)
{
    return Sway(seconds, posture, Mirrored(posture));
}

}  // namespace

// clang-format off
Choreography ChoreographyOf(Move move)
{
    using enum Expression;
    // Each enumerator of Move returns from its own case, so only a value cast from outside the
    // enum reaches the throw at the end. A new move needs a case here as well as its place in the
    // enum.
    switch (move) {
        case Move::Idle:
            return {"Idle", Ending::Loop, {}, 0, Alternate(3.2f,
                {.Stretch = 0.985f, .Head = {2, 0, 0}},
                {.Stretch = 1.025f, .Body = {0, 0, 1.5f}, .Head = {-2, 4, 4}, .LeftArm = {-8, 0, 48},
                 .RightArm = {-8, 0, 48}})};
        // The arm and leg of one side swing against each other: the left arm goes forward at -42
        // while the left leg goes back at 38. One cycle is two steps of 0.31 seconds each.
        case Move::Walk:
            return {"Walk", Ending::Loop, {}, 0.2f, Gait(0.62f,
                {.Stretch = 0.97f, .Body = {3, 6, 4}, .Head = {0, -4, -2}, .LeftArm = {-42, 0, 36},
                 .RightArm = {32, 0, 40}, .LeftLeg = {38, 0, 0}, .RightLeg = {-42, 0, 0}},
                {.Lift = 0.07f, .Stretch = 1.03f, .Body = {3, 0, 0}})};
        // Here the step carries the Lift and the pass is on the ground, the reverse of Walk, so
        // the figure is in the air at full stride.
        case Move::Run:
            return {"Run", Ending::Loop, {}, 0.6f, Gait(0.4f,
                {.Lift = 0.16f, .Stretch = 1.04f, .Body = {13, 10, 3}, .Head = {-7, -8, 0}, .LeftArm = {-75, 0, 38},
                 .RightArm = {60, 0, 48}, .LeftLeg = {62, 0, 0}, .RightLeg = {-75, 0, 0}},
                {.Stretch = 0.95f, .Body = {13, 0, 0}, .Head = {-4, 0, 0}})};
        case Move::Sneak:
            return {"Sneak", Ending::Loop, Sly, 0, Gait(0.9f,
                {.Stretch = 0.9f, .Body = {14, 0, 4}, .Head = {-8, 20, 0}, .LeftArm = kArmForward,
                 .RightArm = kArmAtCheek, .LeftLeg = {25, 0, 0}, .RightLeg = {-60, 0, 0}},
                {.Lift = 0.08f, .Body = {6, 0, 0}, .LeftArm = kArmForward, .RightArm = kArmForward})};
        case Move::Cheer:
            return {"Cheer", Ending::Loop, Laughing, 0.8f, Hops(1,
                {.Stretch = 0.87f, .Head = {5, 0, 0}, .LeftArm = kArmOut, .RightArm = kArmOut},
                {.Lift = 0.42f, .Stretch = 1.08f, .Body = {-4, 0, 6}, .Head = {-6, 0, 5}, .LeftArm = kArmUp,
                 .RightArm = kArmUp, .LeftLeg = {15, 0, 28}, .RightLeg = {15, 0, 28}})};
        case Move::Dance:
            return {"Dance", Ending::Loop, Happy, 0.5f, Gait(0.9f,
                {.Stretch = 0.94f, .Body = {0, 18, 10}, .Head = {0, -10, 8}, .LeftArm = kArmOnBelly, .RightArm = kArmUp,
                 .LeftLeg = {0, 0, 10}, .RightLeg = {-30, 0, 35}},
                {.Lift = 0.14f, .Stretch = 1.05f, .LeftArm = kArmOut, .RightArm = kArmOut})};
        // Sway rather than Rock, because both postures are symmetric and a mirror image would show
        // no movement.
        case Move::Laugh:
            return {"Laugh", Ending::Loop, Laughing, 0.3f, Sway(0.26f,
                {.Stretch = 0.96f, .Body = {-4, 0, 0}, .LeftArm = kArmOnBelly, .RightArm = kArmOnBelly},
                {.Lift = 0.04f, .Stretch = 1.04f, .Body = {-9, 0, 0}, .Head = {-7, 0, 0}, .LeftArm = kArmOnBelly,
                 .RightArm = kArmOnBelly})};
        case Move::Fall:
            return {"Fall", Ending::Loop, Scared, 1, Rock(0.3f,
                {.Stretch = 1.08f, .Body = {-10, 0, 6}, .Head = {0, 0, -5}, .LeftArm = kArmUp, .RightArm = {-25, 0, 85},
                 .LeftLeg = {-60, 0, 25}, .RightLeg = {25, 0, 25}})};
        case Move::Rise:
            return {"Rise", Ending::Loop, Laughing, 0.8f, Rock(1.4f,
                {.Lift = 0.1f, .Stretch = 1.06f, .Body = {-4, 8, 4}, .Head = {-8, 0, 4}, .LeftArm = {0, -10, 100},
                 .RightArm = kArmUp, .LeftLeg = {28, 0, 4}, .RightLeg = {8, 0, 4}})};
        // Lift differs between the two postures, which Mirrored could not produce, so both are
        // written out. The head's bow works against the body's, -26 with 42 and -22 with 38,
        // leaving the same sum of 16 while the legs trade places.
        case Move::Fly:
            return {"Fly", Ending::Loop, {}, 1, Sway(0.8f,
                {.Lift = 0.1f, .Body = {42, 0, 3}, .Head = {-26, 0, 0}, .LeftArm = kArmOut, .RightArm = kArmOut,
                 .LeftLeg = {40, 0, 8}, .RightLeg = {12, 0, 8}},
                {.Lift = 0.22f, .Body = {38, 0, -3}, .Head = {-22, 0, 0}, .LeftArm = {15, 0, 66},
                 .RightArm = {15, 0, 66}, .LeftLeg = {12, 0, 8}, .RightLeg = {40, 0, 8}})};
        case Move::Hover:
            return {"Hover", Ending::Loop, {}, 0.6f, Sway(1.5f,
                {.Lift = 0.12f, .Body = {4, 0, 2}, .LeftArm = kArmOut, .RightArm = kArmOut, .LeftLeg = {28, 0, 8},
                 .RightLeg = {-20, 0, 8}},
                {.Lift = 0.3f, .Body = {6, 0, -2}, .Head = {-3, 0, -4}, .LeftArm = {-8, 0, 58}, .RightArm = {-8, 0, 58},
                 .LeftLeg = {8, 0, 8}, .RightLeg = {22, 0, 8}})};
        case Move::Sit:
            return {"Sit", Ending::Loop, {}, 0, Rock(1.6f,
                {.Lift = -0.16f, .Body = {-6, 0, 0}, .Head = {5, 0, 4}, .LeftArm = {10, 0, 46}, .RightArm = {10, 0, 46},
                 .LeftLeg = {-84, 14, 0}, .RightLeg = {-68, 14, 0}})};
        case Move::Pray:
            return {"Pray", Ending::Loop, Serene, 0.1f, Rock(2.4f,
                {.Body = {2, 0, 2}, .Head = {5, 0, 4}, .LeftArm = kArmPraying, .RightArm = kArmPraying})};
        // A full cycle of 0.13 seconds, nearly eight a second, reads as trembling, so the angles
        // are kept tiny.
        case Move::Cower:
            return {"Cower", Ending::Loop, Scared, 0, Rock(0.13f,
                {.Stretch = 0.92f, .Body = {0, 3, 1.2f}, .Head = {5, 0, -1}, .LeftArm = kArmAtCheek,
                 .RightArm = kArmAtCheek})};
        // Neither posture has any Lift, so Hops gives only its rhythm here. Mirroring moves the
        // hand at the cheek from the right side to the left at half time.
        case Move::Cry:
            return {"Cry", Ending::Loop, Sad, 0, Hops(0.9f,
                {.Stretch = 0.94f, .Body = {4, 0, 0}, .Head = {10, 0, 0}, .LeftArm = {0, 0, 30}, .RightArm = kArmAtCheek},
                {.Body = {2, 0, 0}, .Head = {6, 7, 0}, .LeftArm = kArmPraying, .RightArm = kArmPraying})};
        case Move::Stomp:
            return {"Stomp", Ending::Loop, Angry, 0.7f, Hops(0.6f,
                {.Stretch = 0.9f, .Body = {7, 0, 0}, .Head = {6, 0, 0}, .LeftArm = {20, 0, 45}, .RightArm = {20, 0, 45}},
                {.Lift = 0.08f, .Stretch = 1.04f, .Body = {0, 0, 9}, .LeftArm = kArmOut, .RightArm = kArmUp,
                 .RightLeg = {-55, 0, 30}})};
        // The body's x and z run through (0, 9), (8, 0), (0, -9) and (-8, 0), a circle round the
        // upright, and Linear keeps the pace even. Alternate would not do, because Mirrored keeps
        // the sign of x and so could not turn the forward lean into the backward one.
        case Move::Dizzy:
            return {"Dizzy", Ending::Loop, Dizzy, 0, {
                {.Body = {0, 0, 9}, .Head = {-8, 0, 6}, .RightArm = kArmOut},
                {.Time = 0.3f, .Body = {8, 0, 0}, .Head = {4, 0, 10}, .Arrival = Ease::Linear},
                {.Time = 0.6f, .Body = {0, 0, -9}, .Head = {8, 0, -6}, .LeftArm = kArmOut, .Arrival = Ease::Linear},
                {.Time = 0.9f, .Body = {-8, 0, 0}, .Head = {-4, 0, -10}, .Arrival = Ease::Linear},
                {.Time = 1.2f, .Body = {0, 0, 9}, .Head = {-8, 0, 6}, .RightArm = kArmOut, .Arrival = Ease::Linear}}};
        // Both arms are equal, so mirroring leaves them still and only the head tilts, from 3 to
        // -3. Whatever the figure carries is not shaken.
        case Move::Hold:
            return {"Hold", Ending::Loop, {}, 0, Rock(1.6f,
                {.Head = {0, 0, 3}, .LeftArm = kArmForward, .RightArm = kArmForward})};
        // The empty posture at the start and the bare time at the end are the neutral stance,
        // which leads smoothly back to Idle. Between them the right arm swings between 132 and 88
        // every 0.16 seconds.
        case Move::Greet: {
            const Posture wide{.Body = {0, 0, 5}, .Head = {0, 0, 8}, .RightArm = {10, -25, 88}};
            const Posture high{.Stretch = 1.04f, .Body = {0, 0, 7}, .Head = {0, 0, 11}, .RightArm = {15, -25, 132}};
            return {"Greet", Ending::BackToIdle, Happy, 0.3f,
                {{}, At(0.2f, high), At(0.36f, wide), At(0.52f, high), At(0.68f, wide), At(0.84f, high), {.Time = 1.1f}}};
        }
        case Move::Nod: {
            const Posture down{.Stretch = 0.96f, .Body = {5, 0, 0}, .Head = {20, 0, 0}};
            return {"Nod", Ending::BackToIdle, Laughing, 0, {{}, At(0.15f, down), {.Time = 0.3f}, At(0.45f, down), {.Time = 0.65f}}};
        }
        // Mirroring turns the head from 26 to -26 and leaves the arms as they are, since both hold
        // the same angles.
        case Move::Refuse: {
            const Posture away{.Body = {0, 8, 0}, .Head = {4, 26, 0}, .LeftArm = kArmOut, .RightArm = kArmOut};
            return {"Refuse", Ending::BackToIdle, Angry, 0,
                {{}, At(0.12f, away), At(0.28f, Mirrored(away)), At(0.44f, away), At(0.6f, Mirrored(away)), {.Time = 0.8f}}};
        }
        case Move::Flinch:
            return {"Flinch", Ending::BackToIdle, Hurt, 1, {
                {},
                {.Time = 0.1f, .Lift = 0.16f, .Stretch = 1.1f, .Body = {-20, 0, 5}, .Head = {-6, 0, 8}, .LeftArm = kArmUp,
                 .RightArm = kArmUp, .LeftLeg = {-45, 0, 15}, .RightLeg = {-20, 0, 15}, .Arrival = Ease::OutQuad},
                {.Time = 0.28f, .Stretch = 0.85f, .Body = {8, 0, 0}, .Head = {8, 0, 0}, .LeftArm = kArmAtCheek,
                 .RightArm = kArmAtCheek},
                {.Time = 0.6f}}};
        // Starts already crouched, so the leap answers at once. The third posture gives no Lift
        // and is therefore the touchdown at 0.44 seconds; the squash at 0.52 comes after it, on
        // the ground.
        case Move::Jump:
            return {"Jump", Ending::BackToIdle, Happy, 1, {
                {.Stretch = 0.82f, .LeftArm = {35, 0, 40}, .RightArm = {35, 0, 40}},
                {.Time = 0.24f, .Lift = 0.5f, .Stretch = 1.12f, .LeftArm = kArmUp, .RightArm = kArmUp,
                 .LeftLeg = {35, 0, 15}, .RightLeg = {-55, 0, 15}, .Arrival = Ease::OutQuad},
                {.Time = 0.44f, .LeftArm = kArmOut, .RightArm = kArmOut, .Arrival = Ease::InQuad},
                {.Time = 0.52f, .Stretch = 0.82f, .Head = {8, 0, 0}, .Arrival = Ease::OutQuad},
                {.Time = 0.7f}}};
        // The follow-through is tied to kThrowRelease, 0.04 seconds after the hand lets go. At 0.3
        // seconds the swing that began at 0.2 is 0.1 / 0.14 through its time, which OutQuad turns
        // into about 92% of its way. The constant must stay between 0.16 and 0.66, or the postures
        // would no longer be in order of time.
        case Move::Throw:
            return {"Throw", Ending::BackToIdle, {}, 0.5f, {
                {},
                {.Time = 0.2f, .Stretch = 1.05f, .Body = {-10, 38, 6}, .Head = {4, -26, 0}, .LeftArm = kArmForward,
                 .RightArm = {0, 35, 115}, .LeftLeg = {-35, 0, 0}},
                {.Time = kThrowRelease + 0.04f, .Stretch = 0.94f, .Body = {15, -28, -4}, .Head = {-8, 20, 0},
                 .LeftArm = {35, 0, 50}, .RightArm = {0, -70, 85}, .RightLeg = {40, 0, 0}, .Arrival = Ease::OutQuad},
                {.Time = 0.7f}}};
        // There is no return to neutral at the end, because Stay holds the last posture. OutBounce
        // makes the body rebound as it lands, and the head's 42 bends against the body's -70.
        case Move::Faint:
            return {"Faint", Ending::Stay, Dizzy, 0, {
                {},
                {.Time = 0.2f, .Lift = 0.35f, .Stretch = 1.08f, .Body = {-22, 0, 0}, .LeftArm = kArmUp,
                 .RightArm = kArmUp, .Arrival = Ease::OutQuad},
                {.Time = 0.75f, .Lift = 0.05f, .Body = {-70, 0, 0}, .Head = {42, 0, 8}, .LeftArm = kArmOut,
                 .RightArm = kArmOut, .LeftLeg = {5, 0, 22}, .RightLeg = {-12, 0, 22}, .Arrival = Ease::OutBounce}}};
    }
    throw std::invalid_argument("There is no such move");
}
// clang-format on

}  // namespace game::art
