#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/ui/text_styles.h"
#include "game/minigames/odd_one_out/rules/process_line.h"
#include "game/minigames/odd_one_out/scene/pieces.h"

namespace game::odd_one_out {
namespace {

using namespace engine;

constexpr Vec3 kBinSize{1.35f, 1.5f, 1.1f};
constexpr float kBevel = 0.1f;
constexpr float kTrim = 0.14f;
/// The mouth, on the side that faces the shredder line.
constexpr Vec3 kMouthSize{0.12f, 0.9f, 0.9f};
constexpr int kTeeth = 5;
/// A second, glowing mouth on the face the player sees, so that the bin reads as something that eats.
constexpr Vec3 kFrontMouthSize{1.05f, 0.26f, 0.05f};
constexpr float kFrontMouthHeight = 0.42f;
constexpr int kFrontTeeth = 6;
constexpr float kToothRadius = 0.09f;
constexpr float kToothLength = 0.22f;
/// Inside the left half of the bin, so that a rider counts once it has gone through the mouth.
constexpr Vec3 kTriggerSize{0.45f, 1.0f, 1.0f};
constexpr float kTriggerInset = 0.35f;

constexpr float kChuteLead = 0.7f;
constexpr float kChuteDrop = 0.58f;
constexpr Vec3 kChuteSection{0, 0.1f, 0.95f};
constexpr float kChuteLip = 0.16f;

constexpr Vec3 kLabelPlace{0, -0.25f, -kBinSize.z / 2 - 0.02f};
constexpr Vec2 kLabelBox{1.25f, 0.7f};
constexpr float kLabelSize = 0.62f;
constexpr Vec3 kFirePlace{0, kBinSize.y / 2, 0};
/// Low enough that the tallest flame stays well below the HUD's band.
constexpr float kFireScale = 0.68f;
/// Smaller flames at the two top corners, so that the whole rim burns.
constexpr float kCornerFireScale = 0.45f;
constexpr float kCornerFireInset = 0.2f;
constexpr float kGlowSize = 2.4f;

constexpr float kBurstSeconds = 0.45f;
constexpr float kBurstSwell = 1.16f;
constexpr float kBurstSquash = 0.95f;
/// The burst comes out of the mouth sideways and the coins leap only a little, both below the HUD's band.
constexpr float kBurstFlames = 0.8f;
constexpr float kBurstCoins = 0.5f;
constexpr float kPlinthRadius = 0.6f;
constexpr float kPostRadius = 0.11f;

Mesh BinMesh()
{
    return Mesh::Named("shredder bin", [] {
        MeshData bin = shapes::Box(kBinSize, kBevel, art::Glossy(art::colors::kLavaCrust));
        const Vec3 trim{kBinSize.x + 0.06f, kTrim, kBinSize.z + 0.06f};
        bin.Add(shapes::Box(trim, kTrim / 3, art::surfaces::kBrightGold), {.Position = kUp * (kBinSize.y / 2)});
        bin.Add(shapes::Box(trim, kTrim / 3, art::surfaces::kBrightGold), {.Position = -kUp * (kBinSize.y / 2)});
        // The glowing throat, with a row of teeth above and below it.
        const Vec3 mouth{-kBinSize.x / 2 - 0.01f, 0, 0};
        bin.Add(shapes::Box(kMouthSize, 0.03f, art::Glowing(art::colors::kLavaOrange)), {.Position = mouth});
        for (int tooth = 0; tooth < kTeeth; ++tooth) {
            const float z = (static_cast<float>(tooth) / (kTeeth - 1) - 0.5f) * (kMouthSize.z - kToothRadius * 2);
            for (const float side : {1.0f, -1.0f}) {
                bin.Add(shapes::Cone(kToothRadius, kToothLength, art::surfaces::kSilver, 8),
                        {.Position = mouth + Vec3(0, side * (kMouthSize.y / 2 - kToothLength / 2), z),
                         .Euler = {side > 0 ? 180.0f : 0.0f, 0, 0}});
            }
        }
        const Vec3 front{0, kFrontMouthHeight, -kBinSize.z / 2 - 0.01f};
        bin.Add(shapes::Box(kFrontMouthSize, 0.03f, art::Glowing(art::colors::kLavaOrange)), {.Position = front});
        for (int tooth = 0; tooth < kFrontTeeth; ++tooth) {
            const float x =
                (static_cast<float>(tooth) / (kFrontTeeth - 1) - 0.5f) * (kFrontMouthSize.x - kToothRadius * 2);
            bin.Add(
                shapes::Cone(kToothRadius, kToothLength, art::surfaces::kSilver, 8),
                {.Position = front + Vec3(x, kFrontMouthSize.y / 2 - kToothLength / 2, -0.03f), .Euler = {180, 0, 0}});
        }
        return bin;
    });
}

/// A tray with raised lips, from the landing place to the mouth.
Mesh ChuteMesh(float length)
{
    return Mesh::Named("shredder chute", [length] {
        const Vec3 size = kChuteSection + kRight * length;
        MeshData chute = shapes::Box(size, 0.04f, art::Glossy(art::colors::kLilac));
        const Vec3 lip{length, kChuteLip, 0.08f};
        for (const float side : {1.0f, -1.0f}) {
            chute.Add(shapes::Box(lip, 0.03f, art::surfaces::kBrightGold),
                      {.Position = {0, kChuteLip / 2, side * (size.z / 2)}});
        }
        return chute;
    });
}

/// A marble drum from the clouds up to the bin's floor, standing on its node.
Mesh PlinthMesh(float height)
{
    return Mesh::Named("shredder plinth", [height] {
        MeshData plinth = shapes::Drum(kPlinthRadius, height, 0.06f, art::surfaces::kMarble, 20);
        plinth.Add(shapes::Drum(kPlinthRadius + 0.08f, kTrim, kTrim / 3, art::surfaces::kBrightGold, 20),
                   {.Position = kUp * (height - kTrim)});
        return plinth;
    });
}

/// A golden post under the start of the chute, standing on its node.
Mesh PostMesh(float height)
{
    return Mesh::Named("chute post",
                       [height] { return shapes::Drum(kPostRadius, height, 0.03f, art::surfaces::kBrightGold, 10); });
}

Clip BurstClip(Node& bin, Node& root, Vec3 mouth)
{
    return Clip(kBurstSeconds)
        .Scale(bin,
               {{0, 1}, {kBurstSeconds * 0.3f, kBurstSwell}, {kBurstSeconds * 0.65f, kBurstSquash}, {kBurstSeconds, 1}})
        .Event(0, [&root, mouth] {
            art::PlayEffect(root, art::Effect::FireBurst, mouth, {.Scale = kBurstFlames});
            art::PlayEffect(root, art::Effect::Coins, mouth + kUp * 0.4f, {.Scale = kBurstCoins});
        });
}

}  // namespace

PickTheOddBurstBehaviour& AddShredder(Node& root, MiniGameManager& manager, Shredding& shredding)
{
    shredding.Target = root.AddChild("Target", {.Position = kTargetPlace});
    Node& line = root.AddChild("ShredderLine", {.Position = kTargetPlace});
    line.Add<PickTheOddProcessLine>().Speed = kShredderLineSpeed;
    shredding.ShredderLine = line;

    const float chuteStart = kTargetPlace.x - kChuteLead;
    const float chuteEnd = kShredderPlace.x - kBinSize.x / 2;
    const float chuteHeight = kTargetPlace.y - kChuteDrop;
    AddModel(root, "Chute", ChuteMesh(chuteEnd - chuteStart),
             {.Position = {(chuteStart + chuteEnd) / 2, chuteHeight, kTargetPlace.z}});
    const float postHeight = chuteHeight - kFloorHeight;
    AddModel(root, "Post", PostMesh(postHeight),
             {.Position = {chuteStart + kChuteLead / 2, kFloorHeight, kTargetPlace.z}});
    const float binFloor = kShredderPlace.y - kBinSize.y / 2;
    AddModel(root, "Plinth", PlinthMesh(binFloor - kFloorHeight),
             {.Position = {kShredderPlace.x, kFloorHeight, kShredderPlace.z}});

    Node& node = root.AddChild("Shredder", {.Position = kShredderPlace});
    Node& bin = AddModel(node, "Bin", BinMesh());
    art::AddGlow(node, {-kBinSize.x / 2, 0, 0.2f}, kGlowSize, art::colors::kLavaOrange.WithAlpha(0.8f));
    art::AddEffect(bin, art::Effect::Fire, kFirePlace, {.Scale = kFireScale});
    for (const float side : {1.0f, -1.0f}) {
        art::AddEffect(bin, art::Effect::Fire, kFirePlace + kRight * (side * (kBinSize.x / 2 - kCornerFireInset)),
                       {.Scale = kCornerFireScale});
    }
    node.Add<BoxCollider>(kTriggerSize, kRight * (-kBinSize.x / 2 + kTriggerInset)).IsTrigger = true;

    auto& label = bin.AddChild("Count", {.Position = kLabelPlace}).Add<TextRenderer>();
    label.Text = "0/" + std::to_string(PickTheOddBurstBehaviour::kToShred);
    label.Box = kLabelBox;
    label.Style = art::ui::CaptionStyle(art::colors::kPaleGold, kLabelSize);

    auto& shredder = node.Add<PickTheOddBurstBehaviour>();
    shredder.Manager = manager;
    shredder.NumberOfRottens = label;
    auto& animator = node.Add<Animator>();
    animator.AddState("Idle", Clip())
        .AddTriggeredState(PickTheOddBurstBehaviour::kBurstState,
                           BurstClip(bin, root, kShredderPlace - kRight * (kBinSize.x / 2)), "Idle");
    shredder._animator = animator;
    return shredder;
}

}  // namespace game::odd_one_out
