/*
 * Passes presses, drags and the wheel on to the shop's camera, except for a press that hits the
 * chest, which clicks the chest instead.
 */
#include "game/meta/shop/shop_canvas.h"

#include "engine/physics/physics.h"
#include "engine/ui/input.h"
#include "game/core/data/game_data_manager.h"
#include "game/meta/shop/shop_meta_camera.h"
#include "game/meta/shop/shop_meta_rewarded_chest_behaviour.h"

namespace game {

using namespace engine;

void ShopCanvas::Initialize() const
{
    SetTakesTouches(true);
    WelcomeScreen->Node().SetActive(!GameDataManager::HeavenShopOpenedBefore());
}

void ShopCanvas::OnPointerDown(const PointerEvent& pointer)
{
    const Camera& camera = ShopCamera->Camera();
    const auto hit = Physics::Raycast(camera.ScreenPointToRay(pointer.Position), camera.FarPlane, camera.CullingMask);
    // The chest's behaviour is looked up on the very node of the collider that was hit. Drags and
    // the release of such a press still reach the camera, without an OnObjectSelected before them.
    if (auto* chest = hit ? hit->Collider->Node().TryGet<ShopMetaRewardedChestBehaviour>() : nullptr) {
        ShopCamera->ReleaseAllFingers();
        chest->OnClick();
    } else {
        ShopCamera->OnObjectSelected();
    }
}

void ShopCanvas::OnPointerUp(const PointerEvent& /*pointer*/)
{
    ShopCamera->OnObjectReleased();
}

void ShopCanvas::OnDrag(const PointerEvent& /*pointer*/)
{
    ShopCamera->OnObjectDragged();
}

void ShopCanvas::OnUpdate()
{
    if (Input::Wheel() != 0) {
        ShopCamera->OnWheelTurned(Input::Wheel());
    }
}

}  // namespace game
