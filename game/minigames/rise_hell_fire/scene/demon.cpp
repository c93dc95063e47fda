/*
 * Builds the demon with its drum and ties them to the level. The figure gets a drumming state that
 * the Play parameter switches, and the behaviour, added last, receives the animator that holds it.
 * The drum hangs under the demon's node and so takes its scale; it listens to the input directly,
 * giving way on a press and also playing a hit on a counted stroke.
 */
#include "engine/motion/tween.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/art/palette.h"
#include "game/minigames/rise_hell_fire/scene/pieces.h"

namespace game::rise_hell_fire {
namespace {

using art::Posture;
using engine::MeshData;
using engine::Node;
using engine::Vec3;
namespace shapes = engine::shapes;
namespace surfaces = art::surfaces;

constexpr float kDemonScale = 1.3f;
/// Low in front of the demon, below its belly, tipped towards the camera so that its skin shows.
constexpr engine::Pose kDrumPose{.Position = {0, 0, -0.7f}, .Euler = {-22, 0, 0}};
// In the demon's own units: at its scale of 1.3 the radius comes to about 0.57 in the scene.
constexpr float kDrumRadius = 0.44f;
constexpr float kDrumHeight = 0.4f;
// Wider by 8% and lower by 14%, which leaves the volume about the same: 1.08 * 0.86 * 1.08 is
// 1.003.
constexpr Vec3 kDrumSquash{1.08f, 0.86f, 1.08f};
constexpr float kSquashSeconds = 0.12f;

constexpr Vec3 kStickUp{-118, 0, 18};
constexpr Vec3 kStickDown{-38, 0, 14};
constexpr float kBeat = 0.22f;

/// Both fists on the drum, in turn, with a bounce on every beat.
art::Choreography Drumming()
{
    // One flag mirrors the whole posture, so the arms cannot both be up, and the head turns
    // against the body.
    const auto beat = [](float time, bool leftUp) {
        return Posture{.Time = time,
                       .Lift = 0.03f,
                       .Stretch = leftUp ? 1.03f : 0.97f,
                       .Body = {8, leftUp ? -6.0f : 6.0f, 0},
                       .Head = {-6, leftUp ? 8.0f : -8.0f, 0},
                       .LeftArm = leftUp ? kStickUp : kStickDown,
                       .RightArm = leftUp ? kStickDown : kStickUp,
                       .Arrival = engine::Ease::OutQuad};
    };
    // The postures fall at 0, 0.22 and 0.44; the last equals the first, so that the clip can
    // repeat without a jump.
    return {.Name = "Drumming",
            .Face = art::Expression::Laughing,
            .Postures = {beat(0, true), beat(kBeat, false), beat(2 * kBeat, true)}};
}

/// A red drum with golden hoops and a pale skin on top.
MeshData Drum()
{
    MeshData drum = shapes::Drum(kDrumRadius, kDrumHeight, 0.05f, art::Glossy(art::colors::kRuby), 20);
    for (const float y : {0.06f, kDrumHeight - 0.04f}) {
        drum.Add(shapes::Ring(kDrumRadius + 0.02f, 0.05f, surfaces::kGold, 24, 6), {.Position = {0, y, 0}});
    }
    drum.Add(shapes::Disc(kDrumRadius - 0.05f, surfaces::kBone, 20), {.Position = {0, kDrumHeight + 0.005f, 0}});
    return drum;
}

void AddDrum(Node& demon, RiseHellFireInputHandler& input)
{
    Node& drum = engine::AddModel(demon, "Drum", engine::Mesh::Named("hell fire/drum", Drum), kDrumPose);
    // It gives under every press, and booms with every stroke.
    const auto squash = [&drum] {
        // The squash itself is set at once, so that it shows without delay; only the return is
        // eased, and it swings a little past full size before it settles.
        drum.SetLocalScale(kDrumSquash);
        engine::Tween::Scale(drum, Vec3(1), kSquashSeconds).Eased(engine::Ease::OutBack);
    };
    input.PointerDown.Add(&drum, squash);
    // The local squash is copied into the listener, while drum refers to the node itself and not
    // to anything in this call.
    input.SwipeUpAndDown.Add(&drum, [&drum, squash] {
        squash();
        art::PlayEffect(drum, art::Effect::Hit, drum.Position() + drum.Up() * kDrumHeight, {.Scale = 0.6f});
    });
}

}  // namespace

RiseHellFireCharacterBehaviour& AddDemon(Node& parent, RiseHellFireInputHandler& input)
{
    Node& demon = parent.AddChild("Demon", {.Position = kDemonSpot, .Scale = Vec3(kDemonScale)});
    art::Figure& figure = art::AddFigure(demon, art::ImpLook(1), {.Euler = art::kFacingCamera});
    figure.On(RiseHellFireCharacterBehaviour::Fail, art::Move::Flinch)
        .On(RiseHellFireCharacterBehaviour::Greet1, art::Move::Greet);
    // Both ways are needed: setting Play back to 0 is what returns the demon to Idle.
    figure.Animator->AddState("Drumming", figure.MakeClip(Drumming()))
        .AddTransition({.From = "Idle", .To = "Drumming", .Parameter = RiseHellFireCharacterBehaviour::Play})
        .AddTransition(
            {.From = "Drumming", .To = "Idle", .Parameter = RiseHellFireCharacterBehaviour::Play, .Equals = 0});
    AddDrum(demon, input);

    auto& character = demon.Add<RiseHellFireCharacterBehaviour>();
    character.Animator = figure.Animator;
    return character;
}

}  // namespace game::rise_hell_fire
