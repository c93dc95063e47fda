/*
 * Builds the heaven and the hell shop as two switched-off trees under one manager node. AddShop
 * adds the shop component first, because it tells which side the rest is made for, and then hangs
 * the light, the camera, the landscape with its chest, and the canvas on its root. AddStock walks
 * the stock once and fills Items and Cards in step, each pair from one entry of kOffers. Plots are
 * placed in the landscape's own measure and enlarged near the end, while the camera, its flights
 * and the shadows are reckoned in the world's.
 */
#include "game/meta/shop/scene/shop_scene.h"

#include "game/art/scenery/sky.h"
#include "game/art/ui/skin.h"
#include "game/art/ui/text_styles.h"
#include "game/face/layers.h"
#include "game/meta/money_chest_scene.h"
#include "game/meta/shop/scene/scene_parts.h"
#include "game/meta/shop/shop_canvas.h"
#include "game/meta/shop/shop_meta_camera.h"
#include "game/meta/shop/shop_meta_item_behaviour.h"
#include "game/meta/shop/shop_meta_manager.h"
#include "game/meta/shop/shop_meta_minigame.h"
#include "game/meta/shop/shop_meta_rewarded_chest_behaviour.h"
#include "game/meta/shop/shop_meta_ui_card_behaviour.h"
#include "game/screens/staging.h"

namespace game {

using namespace engine;
using namespace shop;

namespace {

constexpr Vec3 kCameraStart{kLandscapeCenter.x, ShopMetaCamera::kHeight, -275};
constexpr float kStartView = 50;
constexpr float kCloseUpView = 25;
/// Makes the ground follow the finger in the opening view.
constexpr float kMovementDepth = 1.1f;
constexpr float kNearPlane = 150;
// This is also the length of the ray that ShopCanvas casts for a press.
constexpr float kFarPlane = 5000;
constexpr float kShadowDistance = 1150;
/// In the landscape's own measure: where the haze begins.
constexpr float kViewDistance = 42;

/// The flight that puts a plot just above the cards. It ends where a pan can go on from without a jump.
AnimationSequence CloseUpOf(Vec3 place)
{
    // The landscape is not enlarged yet when this runs, so the world position is worked out here,
    // one unit above the plot. The first offer, at (-2.9, 0, -10.8), gives x = -50 - 59.45 =
    // -109.45, y = 20.5 and z = 405 - 221.4 = 183.6.
    const Vec3 subject = kLandscapeCenter + (place + kUp) * kLandscapeScale;
    // At a pitch of 38 degrees, a point lies straight ahead when the camera stands back by about
    // 1.28 times its height above that point. The setback is reckoned for kHeight, although the
    // flight ends kFlightLift below it.
    const float setback = (ShopMetaCamera::kHeight - subject.y) * CosDegrees(kCameraPitch) / SinDegrees(kCameraPitch);
    const Vec2 spot = glm::clamp({subject.x, subject.z - setback}, ShopMetaCamera::kPanMin, ShopMetaCamera::kPanMax);
    return {{spot.x, ShopMetaCamera::kHeight - ShopMetaCamera::kFlightLift, spot.y}, kCloseUpView};
}

LightAndShadowSettings AddLighting(Node& root, bool heaven)
{
    Skybox sky = heaven ? art::HeavenSky(kViewDistance) : art::HellSky(kViewDistance);
    // The sky is made in the landscape's measure but applies to the world, so a haze that begins
    // at 42 has to begin at 861. The shadow distance is in world units already.
    sky.HazeDistances *= kLandscapeScale;
    sky.GroundGlowHeights *= kLandscapeScale;
    sky.RaysCenter = {0.5f, 0.8f};
    sky.Bands = heaven ? Vec3(0.05f, 0.75f, 1) : Vec3(0.72f, 0.86f, 1);
    return {.CustomSkyBox = sky,
            .CustomSun = heaven ? art::AddHeavenSun(root) : art::AddHellSun(root),
            .UseCustomShadowDistance = true,
            .CustomShadowDistance = kShadowDistance};
}

ShopMetaCamera& AddShopCamera(Node& root)
{
    auto& camera = root.AddChild("ShopCamera", {kCameraStart, {kCameraPitch, 0, 0}}).Add<Camera>();
    camera.FieldOfView = kStartView;
    camera.NearPlane = kNearPlane;
    camera.FarPlane = kFarPlane;
    camera.CullingMask = MaskOf(kMetaScreenLayer);
    // Presses are found by ShopCanvas instead, with a ray that uses this camera's CullingMask and
    // FarPlane, so a change to either also changes what a press can reach.
    camera.PointerMask = 0;
    camera.Order = draw_order::kMetaScreenCamera;
    auto& steering = camera.Node().Add<ShopMetaCamera>();
    steering.MovementDepth = kMovementDepth;
    return steering;
}

ShopMetaRewardedChestBehaviour& AddShopChest(Node& landscape, bool heaven)
{
    Node& root = landscape.AddChild("ShopChest", {.Position = kChestPlace, .Scale = Vec3(1.3f)});
    auto& chest = root.Add<ShopMetaRewardedChestBehaviour>();
    chest.IsPrimaryScore = heaven;
    StageMoneyChest(chest, heaven ? art::Money::Coin : art::Money::Gem, art::ChestGrade::Golden);

    auto& countdown = root.AddChild("Countdown", {.Position = {0, 0, -1}}).Add<TextRenderer>();
    countdown.Style = art::ui::CaptionStyle(art::ui::InkOf(heaven), 0.5f);
    countdown.Box = {2, 0.8f};
    countdown.FacesCamera = true;
    countdown.IgnoresDepth = true;
    chest.Timer = root.Add<ChestTimerBehaviour>(countdown);
    return chest;
}

ShopCanvas& AddTouchSurface(Node& canvas, ShopMetaCamera& camera)
{
    auto& surface = AddTouchArea(canvas, "ShopSurface").Node().Add<ShopCanvas>();
    surface.ShopCamera = camera;
    // The group sits on the canvas and not on the surface, so that switching touches off covers
    // the cards too.
    surface.Group = canvas.Add<CanvasGroup>();
    return surface;
}

void AddStock(ShopMetaMinigame& shop, Node& landscape, ScrollView& row)
{
    const Stock stock = StockOf(shop.IsHeaven());
    for (std::size_t tier = 0; tier < stock.size(); ++tier) {
        for (const Ware& ware : stock[tier]) {
            // The number of cards so far is the running number of the ware, across tiers. With
            // three wares to a tier, the second ware of the second tier reads kOffers[4]: 500,
            // once three items of Tier1 are owned. A thirteenth ware would make at() throw.
            const Offer& offer = kOffers.at(shop.Cards.size());
            ShopMetaItemBehaviour& item = AddItem(landscape, ware, offer.Place, shop.IsHeaven());
            // The position in the stock becomes the tier, so the order of the stock has to match
            // the values of Tier.
            item.Tier = static_cast<Tier>(tier);
            shop.Items.emplace_back(item);

            ShopMetaUICardBehaviour& card = AddCard(row, ware, shop.IsHeaven());
            card.Price = offer.Price;
            card.Prerequisites = {{.Count = offer.NeededCount, .TierType = offer.NeededTier}};
            card.AnimationSequence = CloseUpOf(offer.Place);
            // Added last, since its size picks the offer above. An item and its card share one
            // index in Items and Cards.
            shop.Cards.emplace_back(card);
        }
    }
}

/// Outlines and flowing patterns are measured in the world, so a node's scale does not carry them along.
void Enlarge(Node& landscape)
{
    landscape.SetLocalPose({.Position = kLandscapeCenter, .Scale = Vec3(kLandscapeScale)});
    // The whole shop is switched off while it is built, so a search of active nodes alone would
    // miss its renderers.
    for (const Ref<MeshRenderer>& renderer : landscape.FindAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        // An outline of 0.02 becomes 0.41, and a flow tiling of 2 becomes about 0.098. Both change
        // in place, so a second run would enlarge them again.
        renderer->Material.Outline *= kLandscapeScale;
        if (renderer->Material.Shade == Shading::Flow) {
            renderer->Material.Tiling /= kLandscapeScale;
        }
    }
}

template <class Shop>
ShopMetaMinigame& AddShop(Node& parent, std::string name)
{
    // Switched off before anything is added, so that what starts on being enabled, such as the
    // portraits, waits until the shop opens.
    Node& root = parent.AddChild(std::move(name)).SetActive(false).SetLayer(kMetaScreenLayer);
    ShopMetaMinigame& shop = root.Add<Shop>();
    const bool heaven = shop.IsHeaven();
    shop.Lighting = AddLighting(root, heaven);
    shop.ShopCamera = AddShopCamera(root);

    Node& landscape = root.AddChild("Landscape");
    (heaven ? AddHeavenLandscape : AddHellLandscape)(landscape);
    shop.Chest = AddShopChest(landscape, heaven);

    Node& canvas = AddCanvas(root, "ShopCanvas", draw_order::kMetaScreenCanvas).Node();
    shop.Canvas = AddTouchSurface(canvas, *shop.ShopCamera);
    // The row is made while Cards is still empty; AddStock then fills it.
    AddStock(shop, landscape, AddCardRow(canvas, shop));
    shop.Canvas->WelcomeScreen = AddWelcomeScreen(canvas, heaven);

    // This has to come after everything that hangs on the landscape, and before the unbought
    // looks: those are made from the materials as they are by then, and would otherwise start from
    // outlines and tilings of the small scale.
    Enlarge(landscape);
    for (const Ref<ShopMetaItemBehaviour>& item : shop.Items) {
        PrepareUnboughtLook(*item, heaven);
    }
    RunUnscaled(root);
    return shop;
}

}  // namespace

ShopMetaManager& AddShops(Node& parent, ShopMetaButtonsController& buttons)
{
    Node& root = parent.AddChild("ShopMetaManager");
    ShopMetaMinigame& heavenShop = AddShop<HeavenShopMetaMinigame>(root, "HeavenShop");
    ShopMetaMinigame& hellShop = AddShop<HellShopMetaMinigame>(root, "HellShop");
    return root.Add<ShopMetaManager>(heavenShop, hellShop, buttons);
}

}  // namespace game
