#include "game/meta/keys/chest_room_scene.h"

#include "engine/core/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/liquids.h"
#include "game/art/scenery/marble.h"
#include "game/art/scenery/rocks.h"
#include "game/art/scenery/stage_camera.h"
#include "game/face/layers.h"
#include "game/meta/keys/chest_room.h"
#include "game/meta/keys/chests.h"
#include "game/meta/keys/rewarded_keys_manager.h"
#include "game/meta/money_chest_scene.h"
#include "game/screens/staging.h"

namespace game {

using namespace engine;
using art::Money;
using Room = ChestOpeningMetaMiniGameManager;

namespace {

/// Far from every mini-game, since time runs again while a room is closing and their bodies would meet its chests.
constexpr Vec3 kRoomOrigin{-600, 0, 0};
constexpr art::Shot kShot{.Target = {0, 2.2f, 2.2f}, .Distance = 22, .Pitch = 24, .FieldOfView = 31};

/// The chests stand on terraces that rise from the front, so that none hides another.
constexpr int kChestsOfTerrace[] = {3, 2, 3, 2};
constexpr Vec3 kTerraceStep{0, 0.72f, 1.85f};
constexpr float kChestSpacing = 2.1f;
constexpr float kChestScale = 0.84f;
constexpr float kPedestalRadius = 0.95f;
constexpr float kRugHeight = 0.06f;
/// Of the nine plain chests, this many hold the money of the other side.
constexpr int kForeignChests = 3;
constexpr int kPlainChests = 9;
/// The sky's rays spread from behind the keeper.
constexpr Vec2 kHaloOnScreen{0.5f, 0.75f};
constexpr Vec3 kKeeperPlace{0, 2.6f, 7.6f};

/// Hell's chests are dark, and would be lost on bare basalt.
MeshData BuildRug()
{
    constexpr float kRadius = 0.88f * kPedestalRadius;
    return shapes::Disc(kRadius, art::Glowing(art::colors::kLavaOrange, 0.55f))
        .Add(shapes::Ring(kRadius, kRugHeight, art::surfaces::kBrightGold, 24, 5));
}

void AddPedestal(Node& root, bool heaven, Vec3 top, int variant)
{
    if (heaven) {
        art::AddDais(root, top - kUp * art::kDaisHeight, kPedestalRadius, Rgb(0x8058F0));
    } else {
        art::AddRock(root, top - kUp * kRugHeight, kPedestalRadius * 1.15f, variant);
        AddModel(root, "Rug", Mesh::Named("chest rug", BuildRug), {.Position = top}, {.CastsShadow = false});
    }
}

/// The puffs under a terrace show only between the pedestals, where the coarse build of a cloud reads the same.
void AddTerraceClouds(Node& root, Vec3 middle)
{
    constexpr float kCoarseBelow = 0.14f;
    Node& bank = art::AddCloudBank(root, middle - kRight * 2.9f, middle + kRight * 2.9f, 1.05f);
    for (const Ref<MeshRenderer>& puff : bank.FindAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        puff->DistantBelow = kCoarseBelow;
    }
}

void AddTerraces(Room& room, bool heaven)
{
    Node& root = room.Node();
    Clip entrance(1);
    Vec3 middle(0);
    for (const int count : kChestsOfTerrace) {
        for (int column = 0; column < count; ++column) {
            const int index = static_cast<int>(room.ChestParents.size());
            const Vec3 top = middle + kRight * (kChestSpacing * static_cast<float>(2 * column + 1 - count) / 2);
            AddPedestal(root, heaven, top, index);
            Node& place = root.AddChild("ChestPlace", {.Position = top});
            entrance.Scale(place, PopIn(0.15f + 0.05f * static_cast<float>(index)));
            room.ChestParents.emplace_back(place);
        }
        if (heaven) {
            AddTerraceClouds(root, middle - kUp * 1.3f);
        }
        middle += kTerraceStep;
    }
    root.Add<Animator>().AddState("Entrance", entrance);
}

template <class Kind>
void AddChest(Room& room, bool holdsCoins, art::ChestGrade grade)
{
    auto& chest =
        room.Node().AddChild(grade == art::ChestGrade::Golden ? "RewardedChest" : "Chest").Add<Kind>(holdsCoins);
    chest.Node().SetLocalScale(kChestScale);
    // Ten chests share the screen: the shadows of their bands on the planks are too small to see.
    StageMoneyChest(chest, holdsCoins ? Money::Coin : Money::Gem, grade).CastPlainShadows();
    // Each at a pace of its own, or all would rattle as one.
    chest.Animator->Speed = 1 + 0.025f * static_cast<float>(room.Chests.size());
    room.Chests.emplace_back(chest);
}

void AddChests(Room& room, bool heaven)
{
    for (int index = 0; index < kPlainChests; ++index) {
        AddChest<ChestBehaviour>(room, index < kForeignChests ? !heaven : heaven, art::ChestGrade::Plain);
    }
    AddChest<RewardedChestBehaviour>(room, heaven, art::ChestGrade::Golden);
}

/// The keeper of the treasure hovers over it, and jumps for joy at every chest.
void AddKeeper(Node& root, bool heaven)
{
    const Pose pose{.Position = kKeeperPlace, .Euler = art::kFacingCamera};
    art::Figure& keeper = art::AddFigure(root, heaven ? art::AngelLook() : art::ImpLook(), pose);
    keeper.On("Idle", art::Move::Hover);
    BaseChestBehaviour::ChestOpened.Add(&keeper, [&keeper](int /*money*/, bool /*isRewarded*/, bool /*isPrimary*/) {
        if (keeper.IsRunning()) {
            keeper.Play(art::Move::Jump);
        }
    });
}

LightAndShadowSettings AddHeavenVault(Node& root)
{
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 mirror(side, 1, 1);
        art::AddColumn(root, Vec3(3.35f, 1.8f, 7.2f) * mirror, 2.4f, 0.9f);
        art::AddPuff(root, Vec3(3.2f, 0.9f, 7.6f) * mirror, 1.1f, side < 0 ? 1 : 2);
        art::AddSack(root, Money::Coin,
                     {.Position = Vec3(3, 1.85f, 5.2f) * mirror, .Euler = art::kFacingCamera, .Scale = Vec3(0.8f)});
        art::AddPile(root, Money::Coin, art::PileSize::Small, {.Position = Vec3(2.9f, 0.45f, 1.5f) * mirror});
        art::AddCloud(root, Vec3(4.8f, 0.6f, 17) * mirror, 1.1f, side < 0 ? 0 : 1);
        art::AddCloud(root, Vec3(2.2f, -2.6f, -1.5f) * mirror, 1.2f, side < 0 ? 1 : 0);
    }
    art::AddTwinkles(root, {0, 3, 2}, {7, 7, 6}, 24);
    Skybox sky = art::HeavenSky(kShot.Distance + 6);
    sky.RaysCenter = kHaloOnScreen;
    return {.CustomSkyBox = sky, .CustomSun = art::AddHeavenSun(root)};
}

LightAndShadowSettings AddHellVault(Node& root)
{
    art::AddLavaSea(root);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 mirror(side, 1, 1);
        const Vec3 torch = Vec3(3.1f, 3.1f, 7.4f) * mirror;
        art::AddRock(root, torch, 0.55f);
        art::AddEffect(root, art::Effect::Fire, torch, {.Scale = 1.3f});
        for (const Vec3& ledge : {Vec3(3.1f, 0.3f, 1.7f), Vec3(3.1f, 1.7f, 5.4f)}) {
            art::AddRock(root, ledge * mirror, 0.7f, 2);
            art::AddPile(root, Money::Gem, art::PileSize::Small, {.Position = ledge * mirror});
        }
    }
    art::AddSpires(root, {-14, 0, 17}, {14, 0, 17});
    art::AddGlow(root, kKeeperPlace + Vec3(0, 1, 1.5f), 7, art::colors::kLavaOrange);
    art::AddEmbers(root, {0, 2.5f, 3}, {8, 7, 8}, 40);
    Skybox sky = art::HellSky(kShot.Distance + 6);
    sky.RaysCenter = kHaloOnScreen;
    return {.CustomSkyBox = sky, .CustomSun = art::AddHellSun(root)};
}

/// Widens the view of its node's camera on a narrow screen, where the outer chests would be cut off.
class KeepsWidth : public Component {
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override
    {
        constexpr float kUsualAspect = 9.0f / 16;
        Node().Get<Camera>().FieldOfView = kShot.FieldOfView * std::max(1.0f, kUsualAspect / Screen::Aspect());
    }
};

void AddCamera(Node& root)
{
    Camera& camera = art::AddStageCamera(root, kShot);
    camera.Order = draw_order::kMetaScreenCamera;
    camera.CullingMask = MaskOf(kMetaScreenLayer);
    camera.Node().Add<KeepsWidth>();
}

Room& AddRoom(Node& parent, bool heaven)
{
    Node& root = parent.AddChild(heaven ? "HeavenChestRoom" : "HellChestRoom", {.Position = kRoomOrigin});
    auto& room = root.SetLayer(kMetaScreenLayer).SetActive(false).Add<Room>();
    room.Lighting = heaven ? AddHeavenVault(root) : AddHellVault(root);
    AddTerraces(room, heaven);
    AddChests(room, heaven);
    AddKeeper(root, heaven);
    AddCamera(root);
    AddChestRoomCanvas(room, heaven);
    RunUnscaled(root);
    return room;
}

}  // namespace

RewardedKeysManager& AddRewardedKeys(Node& parent)
{
    Node& root = parent.AddChild("RewardedKeysManager");
    Room& heavenRoom = AddRoom(root, true);
    return root.Add<RewardedKeysManager>(heavenRoom, AddRoom(root, false));
}

}  // namespace game
