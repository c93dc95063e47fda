#include "game/minigames/throw_match/scene/pieces.h"

namespace game::throw_match {
namespace {

using art::Posture;
using engine::Vec3;

constexpr float kDemonScale = 1.2f;
/// Turned from the camera towards the hoard on its right, so that the hand with the match is the nearer one.
constexpr Vec3 kTowardsHoard{0, 145, 0};
constexpr int kImpVariant = 0;

/// The match held up before the chest, ready to strike.
constexpr Vec3 kArmReady{-78, 0, 22};
constexpr Vec3 kArmStruck{-18, 0, 8};
constexpr Vec3 kArmFlung{-112, 0, 30};
constexpr Vec3 kArmWoundUp{-168, 0, 18};
constexpr Vec3 kArmTossed{-58, 0, 26};

Posture Ready(float time, float lift = 0)
{
    return {.Time = time, .Lift = lift, .Body = {0, -6, 0}, .Head = {-4, -10, 0}, .LeftArm = kArmReady};
}

/// It rests with the match held up, and bobs.
art::Choreography Holding()
{
    return {.Name = "Holding", .Face = art::Expression::Sly, .Postures = {Ready(0), Ready(0.8f, 0.04f), Ready(1.6f)}};
}

/// Down the side of the box and up again.
art::Choreography Strike()
{
    return {.Name = demon_moves::kStrike,
            .Then = art::Ending::BackToIdle,
            .Face = art::Expression::Angry,
            .Postures = {Ready(0),
                         {.Time = 0.14f,
                          .Stretch = 0.95f,
                          .Body = {14, -12, 0},
                          .LeftArm = kArmStruck,
                          .Arrival = engine::Ease::InQuad},
                         {.Time = 0.32f,
                          .Stretch = 1.04f,
                          .Body = {-4, 0, 0},
                          .LeftArm = kArmFlung,
                          .Arrival = engine::Ease::OutQuad},
                         Ready(0.5f)}};
}

/// Back over the shoulder, and over to the hoard; the match leaves the hand at the forward swing.
art::Choreography Toss()
{
    return {.Name = demon_moves::kToss,
            .Then = art::Ending::BackToIdle,
            .Face = art::Expression::Laughing,
            .Postures = {Ready(0),
                         {.Time = 0.18f, .Body = {-10, -20, 0}, .LeftArm = kArmWoundUp},
                         {.Time = 0.32f,
                          .Lift = 0.05f,
                          .Body = {12, 10, 0},
                          .LeftArm = kArmTossed,
                          .Arrival = engine::Ease::OutQuad},
                         Ready(0.7f)}};
}

}  // namespace

art::Figure& AddDemon(engine::Node& parent)
{
    engine::Node& place = parent.AddChild("Demon", {.Position = kDemonSpot, .Scale = Vec3(kDemonScale)});
    art::Look look = art::ImpLook(kImpVariant);
    // Its hands are for the match; a trident would also rise into the HUD when it cheers.
    look.HasTrident = false;
    art::Figure& demon = art::AddFigure(place, look, {.Euler = kTowardsHoard});
    demon.On("Idle", Holding())
        .On(demon_moves::kStrike, Strike())
        .On(demon_moves::kToss, Toss())
        .On(demon_moves::kFlinch, art::Move::Flinch)
        .On(demon_moves::kCheer, art::Move::Cheer)
        .On(demon_moves::kCry, art::Move::Cry);
    return demon;
}

}  // namespace game::throw_match
