#include <cmath>

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/text_renderer.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/art/palette.h"
#include "game/art/props/chest.h"
#include "game/art/ui/text_styles.h"
#include "game/minigames/pray_letters/scene/pieces.h"

namespace game::pray_letters {

using namespace engine;

namespace {

/// Of the models in the world, once the first tap has swollen them.
constexpr float kModelScale = 1.45f;
constexpr float kEmptyShare = 0.88f;

constexpr int kHeapedCoinPacks = 5;
constexpr int kCoinsInPack = 9;
constexpr float kCoinSize = 0.5f;
/// Forty-five of them lie over one another in the chest, where a few sides fewer round each read the same.
constexpr int kHeapedCoinSides = 16;
constexpr float kChestFloor = 0.66f;
constexpr float kHeapStep = 0.135f;
/// The last pack runs over, on to the floor.
constexpr Pose kSpilledPiles[] = {{{-0.85f, 0, -0.55f}, {0, 190, 0}, Vec3(0.5f)},
                                  {{0.85f, 0, -0.55f}, {0, 165, 0}, Vec3(0.56f)},
                                  {{0.05f, 0, -0.8f}, {0, 180, 0}, Vec3(0.36f)}};
constexpr Pose kCrowningGem{{0, 1.58f, -0.05f}, {}, Vec3(0.7f)};

constexpr int kBanknotePacks = 9;
/// The first packs stand in the bag, two to a row; the others are stacked round it.
constexpr int kPacksInBag = 6;
constexpr int kWadsInPack = 3;
constexpr float kBagMouth = 1.12f;
constexpr Vec3 kWad{0.36f, 0.66f, 0.13f};
constexpr Vec3 kWadStacks[] = {{-0.85f, 0, -0.5f}, {0.85f, 0, -0.5f}, {0.85f, 0.39f, -0.5f}};

constexpr float kDropSeconds = 0.22f;
constexpr float kDropHeight = 0.9f;

/// A node that the rules scale, and below it the one that holds the model at a sensible size.
struct Container {
    Node& Root;
    Node& Model;
};

/// Hops for joy.
Clip FullClip(Node& model)
{
    return Clip(0.5f)
        .Stretch(model, {{0, {1.15f, 0.8f, 1.15f}}, {0.2f, {0.92f, 1.2f, 0.92f}}, {0.5f, Vec3(1), Ease::OutBack}})
        .Event(0, [&model] { art::PlayEffect(model, art::Effect::Coins, model.ToWorld(kUp), {.Scale = 1.2f}); });
}

Container AddContainer(Node& parent, std::string name, float fullScale)
{
    Node& root = parent.AddChild(std::move(name), {.Scale = Vec3(fullScale * kEmptyShare)}).SetActive(false);
    Node& hopper = root.AddChild("Hopper", {.Scale = Vec3(kModelScale / fullScale)});
    root.Add<Animator>().AddState("Full", FullClip(hopper)).SetEnabled(false);

    Node& model = hopper.AddChild("Model");
    const Keys<Vec3> squash{{0, {1.1f, 0.86f, 1.1f}}, {0.35f, Vec3(1), Ease::OutBack}};
    model.Add<Animator>()
        .AddState("Idle",
                  Clip(1.4f).Loop().Scale(model, {{0, Vec3(1)}, {0.7f, {1.02f, 0.97f, 1.02f}}, {1.4f, Vec3(1)}}))
        .AddTriggeredState("Fill", Clip(0.35f).Scale(model, squash), "Idle");
    return {root, model};
}

/// Adds a hidden pack, and answers the part of it that drops into place as it is shown. That shakes the container.
Node& AddPack(const Container& container, std::vector<CoinChest>& stack)
{
    Node& model = container.Model;
    Node& pack = model.AddChild("Pack").SetActive(false);
    Node& falling = pack.AddChild("Falling");
    const auto land = [&model] {
        model.Get<Animator>().SetTrigger("Fill");
        art::PlayEffect(model, art::Effect::Sparkles, model.ToWorld(1.2f * kUp));
    };
    pack.Add<Animator>().AddState(
        "Drop",
        Clip(kDropSeconds).Offset(falling, {{0, kDropHeight * kUp}, {kDropSeconds, {}, Ease::InQuad}}).Event(0, land));
    stack.push_back({.Packs = pack});
    return falling;
}

/// Makes a node one of those that the rules grow. It stays where it is put.
Node& MakePiece(Node& node)
{
    node.Add<RigidBody>().IsKinematic = true;
    return node;
}

/// A mound a little higher than the one before, with coins all over it.
void Heap(Node& pack, int layer, RandomGenerator& random)
{
    const Vec3 radii(0.6f, kHeapStep * static_cast<float>(layer + 1), 0.36f);
    const Mesh mound = Mesh::Named("coin mound", [] { return art::BuildHoard(art::Money::Coin, Vec3(1), 0); });
    const Mesh coin = Mesh::Named("heaped coin", [] {
        return MeshData().Add(art::BuildMoney(art::Money::Coin, kHeapedCoinSides), {.Scale = Vec3(kCoinSize)});
    });
    // It fills the gaps between the coins that are there already, so it neither falls nor grows.
    AddModel(*pack.Parent(), "Mound", mound,
             {.Position = kChestFloor * kUp, .Scale = radii * 0.9f - 0.8f * kHeapStep * kUp}, {.CastsShadow = false});
    for (int i = 0; i < kCoinsInPack; ++i) {
        // A sunflower's spiral covers the mound evenly.
        const float reach = std::sqrt((static_cast<float>(i) + 0.3f) / kCoinsInPack);
        const float angle = 137.5f * static_cast<float>(i + layer * kCoinsInPack);
        const Vec3 place =
            Vec3(reach * CosDegrees(angle), 1 - 0.75f * reach * reach, reach * SinDegrees(angle)) * radii;
        const Vec3 tilt(random.Range(25.0f, 65.0f), random.Range(-30.0f, 30.0f), random.Range(0.0f, 72.0f));
        MakePiece(AddModel(pack, "Coin", coin, {place + (kChestFloor + 0.07f) * kUp, tilt},
                           {.Outline = 0.014f, .CastsShadow = false}));
    }
}

void AddChest(Node& parent, WishMaker& maker)
{
    const Container container = AddContainer(parent, "Chest", WishMaker::kChestScale);
    const art::Chest chest = art::AddChest(container.Model, art::Money::Coin, {.Euler = art::kFacingCamera});
    chest.Lid.SetLocalEuler(art::Chest::kOpenLid);
    chest.Hoard.SetActive(false);

    RandomGenerator random(3);
    for (int layer = 0; layer < kHeapedCoinPacks; ++layer) {
        Heap(AddPack(container, maker.CoinStack), layer, random);
    }
    Node& overflow = AddPack(container, maker.CoinStack);
    for (const Pose& pose : kSpilledPiles) {
        MakePiece(art::AddPile(overflow, art::Money::Coin, art::PileSize::Small, pose));
    }
    MakePiece(art::AddMoney(overflow, art::Money::Gem, kCrowningGem));
    maker.Chest = container.Root;
}

MeshData OpenBag()
{
    constexpr int kFolds = 7;
    const std::vector<Vec2> profile{{0, 0},         {0.45f, 0.01f}, {0.66f, 0.14f},     {0.72f, 0.38f}, {0.63f, 0.66f},
                                    {0.44f, 0.88f}, {0.52f, 1.02f}, {0.62f, kBagMouth}, {0.56f, 1.15f}, {0.42f, 1.02f}};
    MeshData bag = shapes::Lathe(profile, {Rgb(0xF0B868), 0.1f, 0, 0.2f}, 6 * kFolds).Edit([](Vertex& vertex) {
        const float fold = CosDegrees(360 * kFolds * vertex.Uv.x) * SmoothStep(0.55f, kBagMouth, vertex.Position.y);
        vertex.Position *= Vec3(1 + 0.07f * fold, 1, 1 + 0.07f * fold);
        vertex.Occlusion = Clamp01(1 + 0.5f * fold);
    });
    bag.Add(shapes::Disc(0.48f, art::surfaces::kDarkWood), {{0, 1.03f, 0}});
    bag.Add(shapes::Ring(0.46f, 0.055f, art::Glossy(art::colors::kRuby)), {{0, 0.88f, 0}});
    return bag.Add(shapes::Ellipsoid({0.3f, 0.28f, 0.09f}, art::surfaces::kFeather, 20),
                   {{0, 0.43f, -0.68f}, {8, 0, 0}});
}

/// Upright, and of its proper size at the scale that the rules give it.
MeshData Wad()
{
    MeshData wad = shapes::Box(kWad, 0.02f, art::Glowing(Rgb(0x40B858), 0.3f));
    wad.Add(shapes::Box(kWad + Vec3(-0.09f, -0.09f, 0.01f), 0, art::Glowing(Rgb(0x98E888), 0.3f)));
    wad.Add(shapes::Box({kWad.x + 0.02f, 0.15f, kWad.z + 0.03f}, 0.01f, art::Glowing(art::colors::kPaleGold, 0.4f)));
    return MeshData().Add(wad, {.Scale = Vec3(1 / WishMaker::kBanknoteScale)});
}

Pose WadPose(int pack, int wad, RandomGenerator& random)
{
    const float along = static_cast<float>(wad);
    if (pack >= kPacksInBag) {
        return {kWadStacks[pack - kPacksInBag] + (along + 0.5f) * kWad.z * kUp,
                {90, 90 + random.Range(-22.0f, 22.0f), 0}};
    }
    // Each row fans out higher up and farther back than the one before.
    const float row = static_cast<float>(pack / 2);
    const float lean = (pack % 2 == 0 ? -1.0f : 1.0f) * (7 + 14 * along);
    const float reach = 0.5f + 0.2f * row;
    return {{reach * SinDegrees(lean), 0.68f + reach * CosDegrees(lean), 0.2f * row - 0.26f + 0.04f * along},
            {8, random.Range(-10.0f, 10.0f), -lean}};
}

void AddMoneyBag(Node& parent, WishMaker& maker)
{
    const Container container = AddContainer(parent, "MoneyBag", WishMaker::kMoneyBagScale);
    AddModel(container.Model, "Bag", Mesh::Named("open bag", OpenBag), {}, {.Outline = 0.02f});
    auto& sign = container.Model.AddChild("Sign", {{0, 0.45f, -0.79f}, {8, 0, 0}}).Add<TextRenderer>();
    sign.Text = "$";
    sign.Style = {.Size = 0.46f, .Fill = Rgb(0x28A048)};

    RandomGenerator random(4);
    for (int i = 0; i < kBanknotePacks; ++i) {
        Node& pack = AddPack(container, maker.MoneyStack);
        for (int wad = 0; wad < kWadsInPack; ++wad) {
            MakePiece(AddModel(pack, "Wad", Mesh::Named("wad of banknotes", Wad), WadPose(i, wad, random),
                               {.Outline = 0.012f}));
        }
    }
    maker.MoneyBag = container.Root;
}

}  // namespace

void AddContainers(Node& parent, WishMaker& maker)
{
    AddChest(parent, maker);
    AddMoneyBag(parent, maker);
}

}  // namespace game::pray_letters
