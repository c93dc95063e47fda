#include "game/art/effects/effects.h"
#include "game/art/scenery/clouds.h"
#include "game/face/input_event_handler.h"
#include "game/minigames/odd_one_out/rules/process_line.h"
#include "game/minigames/odd_one_out/scene/pieces.h"

namespace game::odd_one_out {
namespace {

using namespace engine;

/// On a cloud in front of the belt and below it, on the left: the riders fly upwards, away from her, so she never hides
/// the belt or a flight, and she fills the foreground.
constexpr Vec3 kInspectorPlace{-1.55f, -1.2f, -2.4f};
constexpr float kInspectorScale = 0.85f;
constexpr float kPlatformScale = 0.6f;
constexpr Vec3 kInspectorTurn{0, 160, 0};
constexpr float kTapSparkle = 0.55f;
constexpr float kLandPuff = 0.4f;
constexpr float kPlainKnock = 0.4f;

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
    art::Figure& angel =
        art::AddFigure(root, art::AngelLook(1),
                       {.Position = kInspectorPlace, .Euler = kInspectorTurn, .Scale = Vec3(kInspectorScale)});
    angel.Play(art::Move::Idle);
    for (const auto& belt : manager._pickableObjects) {
        for (const auto& rider : belt) {
            FollowOddRider(*rider, angel, root);
        }
    }
    for (const auto& rider : root.FindAllInChildren<PickTheOddObject>(Search::IncludeInactive)) {
        FollowPlainRider(*rider, angel, root);
    }
    shredder.Counted.Add(&shredder, [angel = Ref(angel)](int count) {
        angel->Play(count >= PickTheOddBurstBehaviour::kToShred ? art::Move::Cheer : art::Move::Jump);
    });
    return angel;
}

}  // namespace game::odd_one_out
