#include <string>

#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/shapes.h"
#include "engine/render/text_renderer.h"
#include "game/art/characters/attributes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/ui/text_styles.h"
#include "game/minigames/wing_sort/scene/pieces.h"

namespace game::wing_sort {
namespace {

using namespace engine;

/// The wall that stops the wings, and the higher one that is seen.
constexpr float kWallHeight = 0.24f;
constexpr float kWallLook = 0.34f;
constexpr float kWallThickness = 0.09f;
constexpr float kLip = 0.07f;
/// The trigger reaches into the walls and above them, so that a wing that lies against a wall is still inside it, and
/// stays below what hangs from the hose.
constexpr Vec3 kTriggerGrowth{0.12f, 0, 0.12f};
constexpr float kTriggerHeight = 0.6f;
/// The emblem stands over the bin's far end, the count on the table before its near end.
constexpr float kEmblemHeight = 0.5f;
constexpr float kEmblemScale = 1.9f;
/// Wide enough to light the emblem and the bin's far wall; a larger glow costs many blended pixels for little.
constexpr float kEmblemGlow = 1.5f;
constexpr float kCountSize = 0.55f;
constexpr Vec2 kCountBox{1.1f, 0.5f};
constexpr float kCountPop = 1.35f;
constexpr float kPopSeconds = 0.25f;
constexpr float kFlashSeconds = 0.45f;
constexpr float kSparkleScale = 0.8f;

/// The heaven bin lies at +x: an angel's wing there counts on the left counter.
struct Side {
    bool IsHeaven;
    float Sign() const { return IsHeaven ? 1.0f : -1.0f; }
    Vec3 Middle() const { return {Sign() * kBinX, 0, kBinZ}; }
};

/// What a bin is made of: its walls, the lining that shows inside them, the lip round its mouth and the floor deep
/// inside, which glows with its realm's light.
struct BinFinish {
    Surface Wall;
    Surface Lining;
    Surface Lip;
    Surface Floor;
};

BinFinish BinFinishOf(bool isHeaven)
{
    if (isHeaven) {
        return {art::surfaces::kBrightGold,
                art::Matte(Rgb(0xB8862A)),
                art::Glowing(art::colors::kPaleGold, 0.6f),
                {Rgb(0xD8A040), 0.2f, 0, 0.15f}};
    }
    return {art::surfaces::kIron,
            art::Matte(Rgb(0x24142E)),
            art::Glowing(art::colors::kLavaOrange, 0.7f),
            {Rgb(0x7A1410), 0.2f, 0, 0.3f}};
}

/// A deep box with a dark lining and a bright lip round its mouth, so that it reads as something to drop into.
Mesh BinMesh(bool isHeaven)
{
    return Mesh::Named(isHeaven ? "heaven bin" : "hell bin", [isHeaven] {
        const BinFinish finish = BinFinishOf(isHeaven);
        const Vec2 outer = kBinInside + Vec2(2 * kWallThickness);
        // Its floor lies just above the felt of the table, with a brighter middle where the light gathers.
        MeshData bin = MeshData().Add(shapes::Box({kBinInside.x, 0.02f, kBinInside.y}, 0, finish.Floor),
                                      {.Position = kUp * 0.02f});
        bin.Add(shapes::Box({kBinInside.x * 0.6f, 0.01f, kBinInside.y * 0.8f}, 0.004f, finish.Lip),
                {.Position = kUp * 0.035f});
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 across{side * (outer.x - kWallThickness) / 2, kWallLook / 2, 0};
            const Vec3 along{0, kWallLook / 2, side * (outer.y - kWallThickness) / 2};
            bin.Add(shapes::Box({kWallThickness, kWallLook, outer.y}, 0.03f, finish.Wall), {.Position = across});
            bin.Add(shapes::Box({outer.x, kWallLook, kWallThickness}, 0.03f, finish.Wall), {.Position = along});
            // The lining, on the inner faces, is what makes the inside look deep.
            bin.Add(shapes::Box({0.01f, kWallLook - 0.02f, kBinInside.y}, 0, finish.Lining),
                    {.Position = {side * kBinInside.x / 2, kWallLook / 2, 0}});
            bin.Add(shapes::Box({kBinInside.x, kWallLook - 0.02f, 0.01f}, 0, finish.Lining),
                    {.Position = {0, kWallLook / 2, side * kBinInside.y / 2}});
            bin.Add(shapes::Box({kLip, kLip, outer.y + kLip}, kLip / 2, finish.Lip),
                    {.Position = across + kUp * (kWallLook / 2)});
            bin.Add(shapes::Box({outer.x + kLip, kLip, kLip}, kLip / 2, finish.Lip),
                    {.Position = along + kUp * (kWallLook / 2)});
        }
        return bin;
    });
}

void AddWalls(Node& bin)
{
    const Vec2 outer = kBinInside + Vec2(2 * kWallThickness);
    for (const float side : {-1.0f, 1.0f}) {
        bin.Add<BoxCollider>(Vec3(kWallThickness, kWallHeight, outer.y),
                             Vec3(side * (outer.x - kWallThickness) / 2, kWallHeight / 2, 0));
        bin.Add<BoxCollider>(Vec3(outer.x, kWallHeight, kWallThickness),
                             Vec3(0, kWallHeight / 2, side * (outer.y - kWallThickness) / 2));
    }
}

Mesh HornsMesh()
{
    return Mesh::Named("bin horns", [] {
        const Surface horn = art::Glowing(art::colors::kImpRed, 0.35f);
        MeshData horns;
        for (const float side : {-1.0f, 1.0f}) {
            horns.Add(shapes::Tube(shapes::Bend({{side * 0.12f, 0, 0}, 0.09f}, {{side * 0.3f, 0.12f, 0}, 0.06f},
                                                {{side * 0.26f, 0.36f, 0}, 0.01f}),
                                   horn, 8, 8));
        }
        return horns;
    });
}

/// A halo over the far end of the heaven bin, red horns over the hell bin's, both glowing and bobbing.
void AddEmblem(Node& bin, const Side& side)
{
    const Vec3 place{0, kEmblemHeight, kBinInside.y / 2 + 0.05f};
    Node& emblem = bin.AddChild("Emblem", {.Position = place,
                                           .Euler = {side.IsHeaven ? -kShot.Pitch : 90 - kShot.Pitch, 0, 0},
                                           .Scale = Vec3(kEmblemScale)});
    if (side.IsHeaven) {
        art::AddHalo(emblem, {.Euler = {90, 0, 0}});
        art::AddGlow(bin, place, kEmblemGlow, art::colors::kHolyLight.WithAlpha(0.7f));
    } else {
        AddModel(emblem, "Horns", HornsMesh(), {.Euler = {-90, 0, 0}});
        art::AddGlow(bin, place, kEmblemGlow, art::colors::kLavaOrange.WithAlpha(0.7f));
    }
    Tween::MoveLocalY(emblem, place.y + 0.08f, 0.9f).Eased(Ease::InOutSine).PingPong();
}

TextRenderer& AddCount(Node& bin, const Side& side, int total)
{
    auto& count = bin.AddChild("Count", {.Position = {0, 0.02f, -kBinInside.y / 2 - 0.35f}, .Euler = {90, 0, 0}})
                      .Add<TextRenderer>();
    count.Text = "0/" + std::to_string(total);
    count.Box = kCountBox;
    // Gilded to suit its bin, and outlined in the realm's dark ink, so that it reads on the pale felt.
    const Color gilt = side.IsHeaven ? art::colors::kPaleGold : art::colors::kLavaYellow;
    count.Style = art::ui::ColoredStyle(kWhite, gilt, art::ui::InkOf(side.IsHeaven), kCountSize);
    return count;
}

int KindCount(const Table& table, SortableTypes kind)
{
    int count = 0;
    for (const LevelAreas& area : table.Level._areas) {
        for (const Ref<WingSortObjectsController>& object : area._objectsList) {
            count += object->InitialType == kind ? 1 : 0;
        }
    }
    return count;
}

/// Ticks the count with a pop and a sparkle on every change of its side's counter.
void ShowCount(const Table& table, Node& bin, const Side& side)
{
    const int total = KindCount(table, side.IsHeaven ? SortableTypes::LeftArea : SortableTypes::RightArea);
    TextRenderer& count = AddCount(bin, side, total);
    Node& root = table.Root;
    table.Level.CountChanged.Add(&count, [&count, &root, &bin, side, total](bool isLeft, int value) {
        if (isLeft != side.IsHeaven) {
            return;
        }
        count.Text = std::to_string(value) + "/" + std::to_string(total);
        Node& label = count.Node();
        Tween::CancelAll(label);
        label.SetLocalScale(Vec3(kCountPop));
        Tween::Scale(label, Vec3(1), kPopSeconds).Eased(Ease::OutBack);
        art::PlayEffect(root, art::Effect::Sparkles, bin.Position() + kUp * 0.3f, {.Scale = kSparkleScale});
    });
}

/// Flashes a bin red as a wing lands in it that belongs in the other.
void ShowWrongDrops(const Table& table, Node& bin, const Side& side)
{
    auto& floor = bin.Get<MeshRenderer>();
    for (const LevelAreas& area : table.Level._areas) {
        for (const Ref<WingSortObjectsController>& object : area._objectsList) {
            object->Dropped.Add(&floor, [&floor, side, &wing = object->Node()](bool isCorrect) {
                if (isCorrect || (wing.Position().x > 0) != side.IsHeaven) {
                    return;
                }
                Tween::Value(floor.Node(), art::colors::kRuby.WithAlpha(0.8f), kTransparent, kFlashSeconds,
                             [&floor](Color flash) { floor.Material.Flash = flash; });
            });
        }
    }
}

}  // namespace

void AddBins(const Table& table)
{
    Node& area = table.Root.AddChild("DropArea").SetLayer(kDropAreaLayer);
    for (const bool isHeaven : {true, false}) {
        const Side side{isHeaven};
        Node& bin = AddModel(table.Root, isHeaven ? "HeavenBin" : "HellBin", BinMesh(isHeaven),
                             {.Position = side.Middle()}, {.CastsShadow = false});
        AddWalls(bin);
        AddEmblem(bin, side);
        ShowCount(table, bin, side);
        ShowWrongDrops(table, bin, side);
        const Vec3 inside = Vec3(kBinInside.x, kTriggerHeight, kBinInside.y) + kTriggerGrowth;
        area.Add<BoxCollider>(inside, side.Middle() + kUp * (kTriggerHeight / 2)).IsTrigger = true;
    }
}

}  // namespace game::wing_sort
