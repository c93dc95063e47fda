/*
 * Builds a level's mould and the clip that ends the level once the mould is forged. During play
 * MouldFill polls the checker and drives the lava, the gauge and the glow from its count; once the
 * checker's animator is switched on it stops writing, and the forging clip has the lava's tint to
 * itself. The clip's events stop the stream, play the effects and at last report the finish.
 * AddMould has to run before ForgingClip, which finds the lava by its node name, as GroundUnder
 * finds the mould.
 */
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/scenery/liquids.h"
#include "game/minigames/hell_forge/scene/mould_meshes.h"
#include "game/minigames/hell_forge/scene/pieces.h"

namespace game::hell_forge {
namespace {

using namespace engine;

constexpr float kCavityDepth = 0.09f;
constexpr float kFullFillHeight = 0.085f;
constexpr Color kColdLava = Rgb(0x6A3048);
constexpr Color kCooled = Rgb(0x402A44);
constexpr Surface kRail{Rgb(0x584868), 0.6f, 0.7f};
constexpr float kRise = 0.95f;

// The forging, in seconds from its start.
constexpr float kStopPouring = 0.05f;
constexpr float kCooling = 0.9f;
// The piece rises for 2 - 0.9 = 1.1 seconds and is then held in view for 0.7, until kFinish.
constexpr float kRisen = 2;
constexpr float kFinish = 2.7f;

/// Fills the cavity and the gauge as the checker counts, with a flourish at every quarter.
class MouldFill : public Component {
public:
    Ref<ForgeChecker> Checker;
    Ref<MeshRenderer> Lava;
    Ref<engine::Node> Gauge;
    Ref<SpriteRenderer> Glow;

private:
    void OnUpdate() override
    {
        if (Checker->Animator && Checker->Animator->IsEnabled()) {
            return;  // the forging has the lava now
        }
        const float fill = Checker->Fill();
        // Moves by one whole fill a second at most: after a jump of 0.5 the gauge needs half a
        // second to catch up.
        _shown = MoveTowards(_shown, fill, Time::Delta());
        Lava->Node().SetLocalScale({1, Lerp(0.05f, 1.0f, _shown), 1});
        // The root brightens the lava early: at a quarter full it is already half way from
        // kColdLava to white.
        Lava->Material.Tint = Lerp(kColdLava, kWhite, std::sqrt(_shown));
        // A scale of exactly zero would leave the gauge with a transform that cannot be inverted.
        Gauge->SetLocalScale({std::max(_shown, 0.001f), 1, 1});
        Glow->Tint = art::colors::kLavaOrange.WithAlpha(0.15f + 0.6f * _shown);
        // The cast cuts off the fraction: with four milestones a fill of 0.49 gives 1 and 0.5
        // gives 2. It reads the checker's fill and not _shown, so a flourish may come before the
        // gauge gets there.
        const int milestone = static_cast<int>(fill * kFillMilestones);
        if (milestone > _milestone) {
            _milestone = milestone;
            art::PlayEffect(Node(), art::Effect::Sparkles, Lava->Node().Position() + kUp * 0.2f, {.Scale = 0.8f});
            art::PlayEffect(Node(), art::Effect::FireBurst, Lava->Node().Position(), {.Scale = 0.35f});
        }
    }

    float _shown = 0;
    // The highest milestone cheered so far. It is never lowered, so none is cheered twice, and a
    // frame that crosses two gets a single flourish.
    int _milestone = 0;
};

/// Slides the mould to and fro on its rails until the forging begins.
class Sway : public Component {
public:
    Ref<LavaPotController> Pot;
    float Width = 0;
    float Seconds = 1;

private:
    // The swing is centred on where the mould stands at this moment, so it has to be placed before
    // the component starts.
    void OnStart() override { _home = Node().Position(); }
    void OnUpdate() override
    {
        // The clock stops as well, so the mould stays where it is and does not return to _home.
        if (Pot->IsGameFinished()) {
            return;
        }
        _clock += Time::Delta();
        // With Width 0.5 and Seconds 4 the mould is 0.5 to the right after 1 second, home after 2
        // and 0.5 to the left after 3. Seconds divides, so it must not be zero.
        Node().SetPosition(_home + kRight * (Width * SinDegrees(360 * _clock / Seconds)));
    }

    Vec3 _home{0};
    float _clock = 0;
};

void AddRails(Node& level, const ForgeLayout& layout)
{
    const Vec3 size = BlockSize(layout);
    // The swing needs layout.Sway more at both ends, and the 1 leaves half a unit of rail beyond
    // the block at its farthest.
    const float length = size.x + 2 * layout.Sway + 1;
    AddModel(level, "Rails",
             Mesh::Named(NameOf("rails", layout),
                         [size, length] {
                             MeshData rails;
                             for (const float side : {-1.0f, 1.0f}) {
                                 // The inset of 0.12 is that of the feet in BuildBlock, so the
                                 // rails run along the line of their centres.
                                 rails.Add(shapes::Box({length, 0.06f, 0.08f}, 0.02f, kRail),
                                           {.Position = {0, 0.03f, side * (size.z / 2 - 0.12f)}});
                             }
                             return rails;
                         }),
             {.Position = {layout.Place.x, 0, layout.Place.y}});
}

Node& AddMould(Node& level, const ForgeLayout& layout, LavaPotController& pot)
{
    const Vec3 size = BlockSize(layout);
    Node& mould = level.AddChild("Mould", {.Position = {layout.Place.x, 0, layout.Place.y}});
    mould.SetTag(ForgeChecker::kMouldTag);
    mould.Add<RigidBody>().IsKinematic = true;
    // Covers the cavity without its rim, from 0.15 below the mould's top to 0.15 above it.
    // GroundUnder counts on this and adds the rim back.
    mould.Add<BoxCollider>(Vec3(layout.Cavity.x, 0.3f, layout.Cavity.y), kUp * kMouldTop);
    AddModel(mould, "Block", Mesh::Named(NameOf("block", layout), [layout] { return BuildBlock(layout); }));

    auto& fill = mould.Add<MouldFill>();
    // Taken from the pot, which must have its checker by now, as AddPot gives it.
    fill.Checker = pot.Checker;
    Node& lava = AddModel(
        mould, "Lava",
        Mesh::Named(
            NameOf("lava", layout),
            [layout] { return Flat(layout.Piece, layout.Cavity, kFullFillHeight, art::Glowing(kWhite, 0.3f)); }),
        {.Position = kUp * (kMouldTop - kCavityDepth / 2)}, art::LavaMaterial(8));
    fill.Lava = lava.Get<MeshRenderer>();
    // The same 0.28 of the height as the frame in BuildBlock, so the two must change together. The
    // bar is centred 0.04 in front of the stone, which brings it out beyond the frame's face at
    // 0.03.
    const Vec3 front{-kGaugeLength / 2, kMouldTop * 0.28f, -size.z / 2 - 0.04f};
    // It grows to the right from its left end.
    fill.Gauge = AddModel(mould, "Gauge",
                          Mesh::Named("forge gauge",
                                      [] {
                                          return MeshData().Add(shapes::Box({kGaugeLength, kGaugeHeight, 0.04f}, 0.02f,
                                                                            art::Glowing(art::colors::kLavaOrange)),
                                                                {.Position = kRight * (kGaugeLength / 2)});
                                      }),
                          {.Position = front});
    // Invisible until MouldFill's first update, which sets the alpha: 0.15 when empty, 0.75 when
    // full.
    fill.Glow = art::AddGlow(mould, kUp * (kMouldTop + 0.25f), layout.Cavity.x * 1.6f, kTransparent);

    if (layout.Sway > 0) {
        auto& sway = mould.Add<Sway>();
        sway.Pot = pot;
        sway.Width = layout.Sway;
        sway.Seconds = layout.SwaySeconds;
        AddRails(level, layout);
    }
    return mould;
}

Node& AddPiece(Node& mould, const ForgeLayout& layout)
{
    Node& piece =
        AddModel(mould, "Piece", Mesh::Named(NameOf("piece", layout), [layout] { return BuildPiece(layout); }),
                 {.Position = kUp * kMouldTop, .Euler = {90, 0, 0}});
    art::AddRays(piece, kForward * 0.2f, layout.Cavity.x * 1.5f, art::colors::kLavaYellow.WithAlpha(0.5f));
    // Hidden until the clip activates it at kCooling, so that no gold lies on the mould during
    // play.
    piece.SetActive(false);
    return piece;
}

/// The cavity cools, the gold piece rises out of it and turns to the camera, and the level ends.
Clip ForgingClip(Node& mould, ForgeAnimationTriggerEvent& events, const ForgeLayout& layout)
{
    Node& piece = AddPiece(mould, layout);
    MeshRenderer& lava = mould.Find("Lava")->Get<MeshRenderer>();
    const Vec3 top = kUp * kMouldTop;
    Clip forging(kFinish);
    forging.Event(kStopPouring, [&events] { events.StopEmitting(); });
    forging.Tint(lava, lava.Material.Tint, {{0, kWhite}, {kCooling, kCooled}});
    forging.Active(piece, {{0, false}, {kCooling, true}});
    // Climbs from 0.95 to 1.9 above the mould's foot. OutBack overshoots and settles, here and in
    // the scale, while the turn eases out without overshooting.
    forging.Position(piece, {{kCooling, top}, {kRisen, top + kUp * kRise, Ease::OutBack}});
    forging.Euler(piece, {{kCooling, {90, 0, 0}}, {kRisen, layout.Shown.Euler, Ease::OutCubic}});
    forging.Scale(piece, {{kCooling, layout.Shown.Scale * 0.7f}, {kRisen, layout.Shown.Scale, Ease::OutBack}});
    // The lambdas hold references, so the events component and the mould must live as long as the
    // clip; both belong to the level that carries its animator. The position is read when the
    // event fires, which puts the burst where a sliding mould is by then.
    forging.Event(kCooling, [&events, &mould] {
        events.TriggerVibration(HapticPreset::HeavyImpact);
        art::PlayEffect(mould, art::Effect::FireBurst, mould.Position() + kUp * kMouldTop, {.Scale = 0.7f});
        art::PlayEffect(mould, art::Effect::Smoke, mould.Position() + kUp * kMouldTop);
    });
    forging.Event(kRisen, [&events, &mould] {
        events.TriggerVibration(HapticPreset::Success);
        art::PlayEffect(mould, art::Effect::Sparkles, mould.Position() + kUp * (kMouldTop + kRise));
        art::PlayEffect(mould, art::Effect::Gems, mould.Position() + kUp * (kMouldTop + kRise), {.Scale = 0.7f});
    });
    forging.Event(kFinish, [&events] { events.FinishGame(); });
    return forging;
}

}  // namespace

Node& AddLevel(Node& parent, const ForgeLayout& layout, LavaPotController& pot, HellForgeMinigameManager& manager)
{
    Node& level = parent.AddChild("Level");
    Node& mould = AddMould(level, layout, pot);
    auto& events = level.Add<ForgeAnimationTriggerEvent>();
    events.Controller = pot;
    events.Manager = manager;
    // Still until the pot forges, so that nothing of it can end the level before play.
    level.Add<Animator>().AddState("Forge", ForgingClip(mould, events, layout)).SetEnabled(false);
    return level;
}

float GroundUnder(const HellForgeMinigameManager& manager, Vec3 point)
{
    // World bounds, so the answer follows a sliding mould. The level must have its Mould with a
    // collider.
    const Bounds cavity = manager.Level().Find("Mould")->Get<BoxCollider>().WorldBounds();
    // Over a cavity 1.2 wide, points less than 0.6 + 0.3 = 0.9 from the centre count as over the
    // mould; a point exactly on the edge gets the floor. The point's own height plays no part.
    const bool isOver = std::abs(point.x - cavity.Center().x) < cavity.Size().x / 2 + kRim &&
                        std::abs(point.z - cavity.Center().z) < cavity.Size().z / 2 + kRim;
    return isOver ? kMouldTop : 0;
}

}  // namespace game::hell_forge
