/*
 * Sorts what the thief touches by layer, tag or component, and passes it on to the level, the
 * manager, a guard or a coin. The key has to come before the door, because the door answers only a
 * thief who holds it and is neither caught nor already out.
 */
#include "game/minigames/stealth_master/rules/stealth_player_thief_behaviour.h"

#include "engine/motion/tween.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/stealth_master/rules/stealth_coin_behaviour.h"
#include "game/minigames/stealth_master/rules/stealth_level_manager.h"
#include "game/minigames/stealth_master/rules/stealth_master_mini_game_manager.h"
#include "game/minigames/stealth_master/rules/stealth_police_behaviour.h"

namespace game::stealth_master {
namespace {

using engine::Tween;

constexpr float kBackKeySeconds = 0.4f;

}  // namespace

void StealthPlayerThiefBehaviour::OnTriggerEnter(engine::Collider& other)
{
    engine::Node& node = other.Node();
    if (node.Layer() == kKeyLayer) {
        Level->TakeKey();
        PlayerTakeKey();
        _haveKey = true;
    } else if (node.Tag() == kDoorTag) {
        // Touching the door without the key changes nothing, so he can come back to it later.
        if (_haveKey && !Busted && !Completed) {
            node.SetLayer(engine::kDefaultLayer);
            Manager->PlayerWin();
            Completed = true;
            RemoveBackKey();
        }
    } else if (node.Layer() == kGuardBodyLayer) {
        if (Movement->Mode() == PlayerMode::Stone) {
            // The guard component is looked for up the tree from the collider that was touched,
            // and a body without one is ignored.
            if (auto* guard = node.FindInParents<StealthPoliceBehaviour>()) {
                guard->HitSomewhere();
            }
        }
    } else if (auto* coin = node.TryGet<StealthCoinBehaviour>()) {
        VibrationManager::Vibrate(HapticPreset::MediumImpact);
        coin->Collect();
    }
}

void StealthPlayerThiefBehaviour::PlayerTakeKey()
{
    VibrationManager::Vibrate(HapticPreset::MediumImpact);
    if (!BackKey) {
        return;
    }
    // The full size is read only while the key is hidden; read during a tween, it would store a
    // half-grown scale as the target.
    if (!BackKey->IsActiveSelf()) {
        _backKeyScale = BackKey->LocalScale();
    }
    // Zero scale comes before activation, so the key never shows at full size before it grows.
    BackKey->SetLocalScale(0).SetActive(true);
    Tween::Scale(*BackKey, _backKeyScale, kBackKeySeconds).Eased(Curve);
}

void StealthPlayerThiefBehaviour::RemoveBackKey()
{
    if (BackKey) {
        Tween::Scale(*BackKey, engine::Vec3(0), kBackKeySeconds)
            .Eased(engine::Ease::InOutQuad)
            .OnComplete([key = BackKey] { key->SetActive(false); });
    }
}

}  // namespace game::stealth_master
