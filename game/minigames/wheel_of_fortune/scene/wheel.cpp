/*
 * Builds the two wheels of a level as node trees: a disc that carries the rim, pegs and slices,
 * and round it the hub, pointer, lamps, text and particles. AddSoftWheel and AddRewardedWheel both
 * go through BuildWheel, which makes the shared parts and fills in the component's references, and
 * then add their own lamps and hub text. Mesh builders are handed over under a name, so meshes
 * that look different need different names. Angles are counted from the top, positive towards -x,
 * and a smaller z is nearer the camera. Both wheels are returned inactive.
 */
#include <string>

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/text_renderer.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/ui/text_styles.h"
#include "game/face/input_event_handler.h"
#include "game/minigames/wheel_of_fortune/rules/particles.h"
#include "game/minigames/wheel_of_fortune/rules/wheel_pointer.h"
#include "game/minigames/wheel_of_fortune/scene/pieces.h"

namespace game::wheel_of_fortune {

using namespace engine;

namespace {

namespace colors = art::colors;

// The disc, from the middle out: the hub, the slices, the rim with its pegs and lamps.
constexpr float kHubRadius = 0.5f;
constexpr float kSliceInner = 0.42f;
constexpr float kSliceOuter = 1.78f;
constexpr float kRimRadius = 1.86f;
constexpr float kRimThickness = 0.16f;
constexpr float kSliceDepth = 0.16f;
/// The gap of the gold disc behind, left between two slices.
constexpr float kSliceGapDegrees = 1.2f;
/// Where a slice's node stands along its middle: its label's place, and what pops out to the front.
constexpr float kSliceMiddle = 1.15f;
constexpr int kLampCount = 12;
constexpr float kLampRadius = 0.1f;
/// The faces of the wheel look towards the camera, along -z.
constexpr float kFront = -0.1f;
/// The pointer hangs from a pin above the rim, and its tip reaches in over the slices.
constexpr Vec3 kPointerPin{0, kRimRadius + 0.22f, -0.25f};
// From the pin at y = 1.86 + 0.22 = 2.08 the tip comes down to 1.46, which is 0.32 inside the
// slices' outer edge at 1.78.
constexpr float kPointerLength = 0.62f;
/// The lamps brighten and dim without end, as a fairground's do.
constexpr float kLampBlinkSeconds = 0.45f;
constexpr float kLampBlink = 0.55f;

// Traces one slice as a closed outline: eleven points along the outer arc from +x to -x, then
// eleven back along the inner arc. Taking kSliceMiddle off y puts the node's origin inside the
// slice, with the arcs at 1.78 - 1.15 = 0.63 and 0.42 - 1.15 = -0.73 along its middle. The wedge
// is white because all slices use this mesh and get their colour from a tint.
MeshData WedgeOutline()
{
    // Half the gap comes off each side, 30 - 0.6 = 29.4 degrees, which leaves 1.2 degrees between
    // neighbours.
    const float half = glm::radians(Wheel::kSliceDegrees / 2 - kSliceGapDegrees / 2);
    constexpr int kSteps = 10;
    MeshData wedge;
    std::vector<Vec2> outline;
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = -half + 2 * half * static_cast<float>(step) / kSteps;
        outline.emplace_back(-glm::sin(angle) * kSliceOuter, glm::cos(angle) * kSliceOuter - kSliceMiddle);
    }
    for (int step = kSteps; step >= 0; --step) {
        const float angle = -half + 2 * half * static_cast<float>(step) / kSteps;
        outline.emplace_back(-glm::sin(angle) * kSliceInner, glm::cos(angle) * kSliceInner - kSliceMiddle);
    }
    wedge.Add(shapes::Prism(outline, kSliceDepth, 0.035f, art::Glossy(kWhite)));
    return wedge;
}

/// The gold plate that the slices lie on, the rim round them and the pegs between them, all facing -z.
MeshData Rim(const Twin& twin, bool isMega)
{
    MeshData rim;
    const Surface plate = isMega ? art::surfaces::kBrightGold : twin.Rim;
    rim.Add(shapes::Drum(kRimRadius, 0.12f, 0.03f, plate, 40), {.Position = {0, 0, 0.16f}, .Euler = {-90, 0, 0}});
    rim.Add(shapes::Ring(kRimRadius, kRimThickness, art::surfaces::kBrightGold, 48, 10), {.Euler = {-90, 0, 0}});
    for (int peg = 0; peg < kSliceCount; ++peg) {
        // Pegs stand at 0, 60, 120 degrees and so on, which are the edges between slices, whose
        // middles are at 30, -30, -90.
        const float angle = glm::radians(Wheel::kSliceDegrees * static_cast<float>(peg));
        rim.Add(shapes::Sphere(0.085f, art::surfaces::kSilver, 10),
                {.Position = {-glm::sin(angle) * (kSliceOuter - 0.02f), glm::cos(angle) * (kSliceOuter - 0.02f),
                              kFront - 0.08f}});
    }
    return rim;
}

// The whole ring of lamps is one mesh, so one material tints and flashes them together.
MeshData Lamps()
{
    MeshData lamps;
    for (int lamp = 0; lamp < kLampCount; ++lamp) {
        // The half step puts the lamps at 15, 45, 75 degrees and so on, so with the disc at rest
        // none of them shares an angle with a peg.
        const float angle = glm::radians(360.0f * (static_cast<float>(lamp) + 0.5f) / kLampCount);
        lamps.Add(shapes::Sphere(kLampRadius, art::Glowing(kWhite, 0.85f), 8),
                  {.Position = {-glm::sin(angle) * kRimRadius, glm::cos(angle) * kRimRadius, -kRimThickness}});
    }
    return lamps;
}

// With a radius of 0.5 the hub reaches past the slices' inner edge at 0.42 and covers their ends.
MeshData Hub(const Twin& twin, bool isMega)
{
    MeshData hub;
    hub.Add(shapes::Drum(kHubRadius, 0.22f, 0.07f, art::surfaces::kBrightGold, 28),
            {.Position = {0, 0, 0.05f}, .Euler = {-90, 0, 0}});
    const Color cap = isMega ? colors::kRuby : (twin.IsHeaven ? colors::kHeavenBlue : colors::kViolet);
    hub.Add(shapes::Drum(kHubRadius * 0.78f, 0.06f, 0.03f, art::Glossy(cap), 28),
            {.Position = {0, 0, -0.16f}, .Euler = {-90, 0, 0}});
    return hub;
}

/// A fat drop that hangs from its pin, its tip down over the slices.
MeshData Pointer(const Twin& twin)
{
    MeshData pointer;
    const std::vector<Vec2> drop{{0, -kPointerLength}, {0.2f, -0.26f},  {0.26f, -0.08f},  {0.18f, 0.07f},
                                 {0, 0.12f},           {-0.18f, 0.07f}, {-0.26f, -0.08f}, {-0.2f, -0.26f}};
    pointer.Add(shapes::Prism(drop, 0.16f, 0.04f, art::Glossy(twin.IsHeaven ? colors::kRuby : colors::kGold)));
    pointer.Add(shapes::Sphere(0.07f, art::surfaces::kBrightGold, 10), {.Position = {0, -0.02f, -0.1f}});
    return pointer;
}

// Places one slice on the disc with its amount and its picture of money. Both are children of the
// slice's node, where +y points out to the rim, so the amount stands on the outer half, the
// picture nearer the hub, and both go along when the slice moves.
Slice& AddSlice(Node& disc, int index, int money, Color paint, const Twin& twin, MiniGameManager& manager)
{
    // Slice s is centred 30 - 60 s degrees round from the pointer at the top.
    const float degrees = Wheel::kSliceDegrees / 2 - Wheel::kSliceDegrees * static_cast<float>(index);
    const float angle = glm::radians(degrees);
    // The node is turned by the same angle it is placed at. This cancels the shift built into the
    // wedge, so the arcs of all slices stay centred on the disc.
    Node& node = disc.AddChild("Slice" + std::to_string(index),
                               {.Position = {-glm::sin(angle) * kSliceMiddle, glm::cos(angle) * kSliceMiddle, kFront},
                                .Euler = {0, 0, degrees}});
    AddModel(node, "Paint", Mesh::Named("wheel slice", WedgeOutline), {}, {.Tint = paint});

    auto& label = node.AddChild("Money", {.Position = {0, 0.22f, -0.12f}}).Add<TextRenderer>();
    label.Text = std::to_string(money);
    label.Box = {0.95f, 0.42f};
    label.Style = art::ui::CaptionStyle(twin.Ink, 0.4f);
    AddModel(node, "Piece", art::MoneyMesh(twin.Money), {.Position = {0, -0.24f, -0.14f}, .Scale = Vec3(0.42f)},
             {.CastsShadow = false});

    Slice& slice = node.Add<Slice>();
    slice.Money = money;
    slice.Manager = manager;
    return slice;
}

/// Money bursts from where the slice pops out, for as long as the effect is shown.
Node& AddParticles(Node& wheel, const Twin& twin)
{
    // The wheel's node stands at kWheelCentre, so subtracting that turns the show place into the
    // wheel's own space.
    Node& particles = wheel.AddChild("Particles", {.Position = Slice::kShowPlace - kWheelCentre});
    const art::Effect money = twin.Money == art::Money::Coin ? art::Effect::Coins : art::Effect::Gems;
    art::AddEffect(particles, money, Vec3(0), {.Scale = 0.8f});
    art::AddEffect(particles, art::Effect::Sparkles, Vec3(0, 0.3f, 0), {.Scale = 1.2f});
    // The layers play when they are enabled and the node is switched off at the end, so activating
    // the node is what starts the burst.
    for (const auto& layer : particles.FindAllInChildren<ParticleSystem>(Search::IncludeInactive)) {
        layer->PlaysOnEnable = true;
    }
    particles.Add<Particles>();
    return particles.SetActive(false);
}

// Kind picks both the component and the look: RewardedWheel gets the mega rim and hub, any other
// kind the plain ones.
template <class Kind>
Kind& BuildWheel(Node& level, const std::string& name, const Twin& twin, const SliceMoney& money,
                 const std::array<Color, kSliceCount>& paint, MiniGameManager& manager)
{
    const bool isMega = std::is_same_v<Kind, RewardedWheel>;
    const std::string side = twin.IsHeaven ? "heaven " : "hell ";
    Node& node = level.AddChild(name, {.Position = kWheelCentre});
    node.Add<BoxCollider>(Vec3(2 * kRimRadius, 2 * kRimRadius, 0.6f));
    node.Add<InputEventHandler>();
    Kind& wheel = node.Add<Kind>();

    // At rest the first slice stands under the pointer, rather than the peg between it and the last.
    Node& disc = node.AddChild("Disc", {.Euler = {0, 0, -Wheel::kSliceDegrees / 2}});
    // Rim reads both the side and isMega, so both go into the name. The pointer below depends on
    // the side alone, and so does its name.
    AddModel(disc, "Rim", Mesh::Named(side + (isMega ? "mega wheel rim" : "wheel rim"), [twin, isMega] {
                 return Rim(twin, isMega);
             }));
    for (int index = 0; index < kSliceCount; ++index) {
        // Slices are added in index order, so that Slices[i] is the one centred at 30 - 60 i
        // degrees on the disc. Working out which slice stops under the pointer depends on this
        // order.
        wheel.Slices.emplace_back(AddSlice(disc, index, money.at(index), paint.at(index), twin, manager));
    }
    // This is the disc and not the wheel's node: the hub, lamps, text and pointer hang from the
    // node, so they do not go round with the slices.
    wheel.WheelObject = disc;
    AddModel(node, "Hub", Mesh::Named(side + (isMega ? "mega wheel hub" : "wheel hub"), [twin, isMega] {
                 return Hub(twin, isMega);
             }));

    Node& pin = node.AddChild("Pointer", {.Position = kPointerPin});
    AddModel(pin, "Drop", Mesh::Named(side + "wheel pointer", [twin] { return Pointer(twin); }));
    pin.Add<WheelPointer>().Disc = disc;
    wheel.Particles = AddParticles(node, twin);
    node.SetActive(false);
    return wheel;
}

// Only the flash changes, from none to 0.55 and back, so the lamps' tint can be switched without
// regard to the blinking. The callback holds a Ref, since capturing the renderer itself by value
// would copy it.
void BlinkLamps(Node& wheel, MeshRenderer& lamps)
{
    Tween::Value(wheel, 0.0f, kLampBlink, kLampBlinkSeconds, [lamps = Ref(lamps)](float glow) {
        lamps->Material.Flash = kWhite.WithAlpha(glow);
    }).PingPong();
}

// The text hangs from the wheel's node, which keeps it upright while the disc turns, and at z =
// -0.26 it lies in front of the hub's cap at -0.16.
TextRenderer& AddHubText(Node& wheel, const std::string& text, const Twin& twin, float size)
{
    auto& label = wheel.AddChild("HubText", {.Position = {0, 0.01f, -0.26f}}).Add<TextRenderer>();
    label.Text = text;
    label.Box = {0.8f, 0.6f};
    label.Style = art::ui::CaptionStyle(twin.Ink, size);
    return label;
}

/// A sweep of gold light over the mega wheel as it starts to spin.
void AddShine(RewardedWheel& wheel)
{
    Node& node = wheel.Node();
    Node& flare = art::AddGlow(node, {0, 0, -0.35f}, 2 * kRimRadius + 1.5f, colors::kPaleGold).Node();
    // At scale 0 the flare is out of sight until the shine plays, and the clip brings it back to 0
    // at its end. The rays stay visible at scale 1 behind the plate.
    flare.SetLocalScale(0);
    Node& rays = art::AddRays(node, {0, 0, 0.3f}, 2 * kRimRadius + 2.5f, colors::kGold).Node();
    constexpr float kShineSeconds = 1.2f;
    Animator& animator = node.Add<Animator>();
    animator.AddState("Idle", Clip());
    animator.AddState(RewardedWheel::kShineState,
                      Clip(kShineSeconds)
                          .Scale(flare, Keys<float>{{0, 0}, {0.25f, 1.1f, Ease::OutQuad}, {kShineSeconds, 0}})
                          .Euler(rays, {{0, {}}, {kShineSeconds, {0, 0, -90}}})
                          .Scale(rays, Keys<float>{{0, 1}, {0.3f, 1.3f}, {kShineSeconds, 1}}));
    // Returning to the empty Idle state at the end lets the shine be played again on a later spin.
    animator.AddTransition({.From = RewardedWheel::kShineState, .To = "Idle", .AtEnd = true});
    wheel.Animator = animator;
}

}  // namespace

// The lamps take GreenMat while a free spin is left and WhiteMat once the last is used, so both
// are kept on the wheel. The remaining text starts empty and is filled in by the rules. Lamps has
// to be set before BlinkLamps, which dereferences it.
SoftWheel& AddSoftWheel(Node& level, const Twin& twin, const SliceMoney& money, MiniGameManager& manager)
{
    SoftWheel& wheel = BuildWheel<SoftWheel>(level, "SoftWheel", twin, money, twin.SoftPaint, manager);
    const Mesh lamps = Mesh::Named("wheel lamps", Lamps);
    wheel.Lamps = AddModel(wheel.Node(), "Lamps", lamps).Get<MeshRenderer>();
    wheel.GreenMat = {.Tint = colors::kLeaf, .CastsShadow = false};
    wheel.WhiteMat = {.Tint = kWhite, .CastsShadow = false};
    wheel.RemainingText = AddHubText(wheel.Node(), "", twin, 0.6f);
    BlinkLamps(wheel.Node(), *wheel.Lamps);
    return wheel;
}

// Unlike the soft wheel's, these lamps keep one tint and the hub text is fixed, so neither is
// stored on the component. AddShine sets the wheel's Animator.
RewardedWheel& AddRewardedWheel(Node& level, const Twin& twin, const SliceMoney& money, MiniGameManager& manager)
{
    RewardedWheel& wheel = BuildWheel<RewardedWheel>(level, "MegaWheel", twin, money, twin.MegaPaint, manager);
    Node& lamps = AddModel(wheel.Node(), "Lamps", Mesh::Named("wheel lamps", Lamps), {},
                           {.Tint = colors::kLemon, .CastsShadow = false});
    BlinkLamps(wheel.Node(), lamps.Get<MeshRenderer>());
    AddHubText(wheel.Node(), "MEGA", twin, 0.3f);
    AddShine(wheel);
    return wheel;
}

}  // namespace game::wheel_of_fortune
