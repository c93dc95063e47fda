#include "game/art/effects/effects.h"
#include "game/art/scenery/clouds.h"
#include "game/face/input_event_handler.h"
#include "game/minigames/odd_one_out/rules/process_line.h"
#include "game/minigames/odd_one_out/scene/pieces.h"

namespace game::odd_one_out {
namespace {

using namespace engine;

/// On a cloud in front of the belt, at the left, about a quarter of the picture's height: she fills the foreground,
/// only her head comes before the belt's front edge, and the riders fly away from her, back to the shredder line. Far
/// enough in from the edge that her arm and wing are in the picture.
constexpr Vec3 kInspectorPlace{-1.6f, -1.3f, -2.6f};
constexpr float kInspectorScale = 1.0f;
/// Leaning back a little, so that her face looks up at the camera, which looks down on the belt.
constexpr Vec3 kInspectorLean{12, 0, 0};
constexpr float kPlatformScale = 0.7f;
constexpr Vec3 kInspectorTurn{0, 155, 0};
constexpr float kTapSparkle = 0.55f;
constexpr float kLandPuff = 0.4f;
constexpr float kPlainKnock = 0.4f;
/// Over the middle of the belt, low enough that the confetti falls back before the HUD's band.
constexpr Vec3 kConfettiPlace{0, 0.4f, -0.6f};
constexpr float kConfettiScale = 0.8f;

/// The angel and the floor answer one odd rider.
void FollowOddRider(PickableObject& rider, art::Figure& angel, Node& root)
{
    rider.Tapped.Add(&rider, [&rider, &root, angel = Ref(angel)] {
        art::PlayEffect(root, art::Effect::Sparkles, rider.Node().Position(), {.Scale = kTapSparkle});
        angel->Play(art::Move::Nod);
    });
    rider.Landed.Add(&rider, [&rider, &root] {
        art::PlayEffect(root, art::Effect::Puff, rider.Node().Position(), {.Scale = kLandPuff});
    });
}

/// A plain rider takes no tap, but the angel shakes its head at one.
void FollowPlainRider(PickTheOddObject& rider, art::Figure& angel, Node& root)
{
    rider.Node().Get<InputEventHandler>().PointerDowned.Add(
        &rider, [&rider, &root, angel = Ref(angel)](const PointerEvent& /*pointer*/) {
            art::PlayEffect(root, art::Effect::Hit, rider.Node().Position(), {.Scale = kPlainKnock});
            angel->Play(art::Move::Refuse);
        });
}

}  // namespace

art::Figure& AddInspector(Node& root, PickTheOddMiniGameManager& manager, PickTheOddBurstBehaviour& shredder)
{
    art::AddCloudPlatform(root, kInspectorPlace, kPlatformScale);
    Node& stand = root.AddChild("Inspector", {.Position = kInspectorPlace, .Euler = kInspectorLean});
    art::Figure& angel =
        art::AddFigure(stand, art::AngelLook(1), {.Euler = kInspectorTurn, .Scale = Vec3(kInspectorScale)});
    angel.Play(art::Move::Idle);
    for (const auto& belt : manager._pickableObjects) {
        for (const auto& rider : belt) {
            FollowOddRider(*rider, angel, root);
        }
    }
    for (const auto& rider : root.FindAllInChildren<PickTheOddObject>(Search::IncludeInactive)) {
        FollowPlainRider(*rider, angel, root);
    }
    shredder.Counted.Add(&shredder, [&root, angel = Ref(angel)](int count) {
        if (count < PickTheOddBurstBehaviour::kToShred) {
            angel->Play(art::Move::Jump);
            return;
        }
        angel->Play(art::Move::Cheer);
        if (count == PickTheOddBurstBehaviour::kToShred) {
            art::PlayEffect(root, art::Effect::Confetti, kConfettiPlace, {.Scale = kConfettiScale});
        }
    });
    return angel;
}

}  // namespace game::odd_one_out
