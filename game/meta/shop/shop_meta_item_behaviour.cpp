/*
 * Gives an item the look of its card's state. UpdateObject picks the model, the animator's trigger
 * and the materials, and sends the clouds away; the animation then calls back, through
 * WaitForEvolve2Break to swap in the epic model and through EvolveAnimEnd to report its end. The
 * clouds' tweens are kept in a list so that they can be stopped.
 */
#include "game/meta/shop/shop_meta_item_behaviour.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/face/vibration_manager.h"
#include "game/meta/shop/late_trigger.h"

namespace game {

using namespace engine;

namespace {

constexpr float kQuickestCloud = 0.5f;
constexpr float kSlowestCloud = 1.5f;

}  // namespace

void ShopMetaCloudParentBehaviour::Initialize(bool startClosed)
{
    // Tweens left from an earlier closing would go on shrinking the clouds after their scale is
    // set here.
    Close();
    Node().ForEachChild([startClosed](engine::Node& cloud) { cloud.SetLocalScale(startClosed ? 0 : kCloudScale); });
}

void ShopMetaCloudParentBehaviour::CloseClouds()
{
    Node().ForEachChild([this](engine::Node& cloud) {
        const float seconds = DecorRandom().Range(kQuickestCloud, kSlowestCloud);
        _myClouds.emplace_back(Tween::Scale(cloud, Vec3(0), seconds).Eased(Ease::InBack).Unscaled());
    });
}

void ShopMetaCloudParentBehaviour::Close()
{
    for (TweenWrapper& tween : _myClouds) {
        tween.Cancel();
    }
    _myClouds.clear();
}

void ShopMetaItemBehaviour::Initialize(UICardState state)
{
    // An item past Locked starts with its clouds already at scale 0, so the closing that
    // UpdateObject sets off has nothing left to show.
    CloudParent->Initialize(state != UICardState::Locked);
    UpdateObject(state);
}

void ShopMetaItemBehaviour::UpdateObject(UICardState state)
{
    // The cast holds only while both enums number their states alike.
    _ojectState = static_cast<ObjectState>(state);
    NormalObject->SetActive(false);
    EpicObject->SetActive(false);
    switch (_ojectState) {
        case ObjectState::Unlocked:
            Reveal("Enable");
            Wear(LockedMaterials);
            break;
        case ObjectState::Opened:
            Reveal("Evolve1");
            Wear(UnlockedMaterials);
            break;
        case ObjectState::Epic: Reveal("Evolve2"); break;
        // No trigger is set here, so no animation would report an end; the event is raised at once
        // instead.
        case ObjectState::Locked: EvolveAnimComplete.Raise(); break;
    }
}

void ShopMetaItemBehaviour::WaitForEvolve2Break() const
{
    NormalObject->SetActive(false);
    EpicObject->SetActive(true);
    VibrationManager::Vibrate(HapticPreset::Success);
}

void ShopMetaItemBehaviour::Reveal(const char* trigger) const
{
    CloudParent->CloseClouds();
    NormalObject->SetActive(true);
    StartRoutine(*this, SetTriggerLate(Node().Get<Animator>(), trigger));
}

void ShopMetaItemBehaviour::Wear(const std::vector<Material>& materials) const
{
    // The shorter list sets the limit: with three renderers and two materials, the third renderer
    // keeps what it has.
    for (std::size_t i = 0; i < std::min(MaterialsToBeChanged.size(), materials.size()); ++i) {
        MaterialsToBeChanged[i]->Material = materials[i];
    }
}

}  // namespace game
