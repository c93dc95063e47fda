/*
 * Builds Earth and Saturn, each as a small draft on the monitor's screen and a finished planet in
 * front of it, with the clip that leads from one to the other. AddEarth and AddSaturn make seeds
 * of size zero to be grown later, dress the finished planet, and then call Connect, which hands
 * the display's parts, the manager and an animator to the planet. Planets given the same Display
 * drive the same bar, so their creation clips must not run together.
 */
#include "game/art/characters/attributes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/minigames/planet_keyboard/rules/computer_manager.h"
#include "game/minigames/planet_keyboard/scene/pieces.h"
#include "game/minigames/shared/smiley.h"

namespace game::planet_keyboard {

using namespace engine;

namespace {

/// Where the finished planet hangs, in front of the screen.
constexpr Pose kBirthplace{.Position = {0, 3.3f, -2.3f}, .Euler = {12, 0, 0}};
constexpr float kBigEarthRadius = 1.3f;
constexpr float kBigSaturnRadius = 1.12f;
constexpr float kDraftRadius = 0.92f;
/// On the screen a planet is pressed this flat, so that it stays clear of the glass.
constexpr float kDraftDepth = 0.4f;
constexpr Vec3 kRingTilt{68, 0, 0};
constexpr Vec3 kSaturnTilt{0, 0, 9};
/// The draft has no face to keep clear, and shows its other side.
constexpr Vec3 kMostLand{0, 150, 0};

constexpr float kBirthTime = Planet::kCountSeconds + Planet::kBirthDelay;
constexpr float kCreationSeconds = kBirthTime + 1.2f;

const Material kOutlined{.Outline = art::kFigureOutline, .CastsShadow = false};

/// The nodes that both planets have.
struct Rig {
    /// On the screen, and turning during the count.
    Node& Draft;
    Node& Birthplace;
};

Rig AddRig(Node& planet, const Display& display)
{
    // The squash is on the draft's parent, so the draft turns inside it and stays flat towards the
    // screen at every angle.
    Node& flattened = display.Preview.AddChild("Flattened", {.Scale = kDraftRadius * Vec3(1, 1, kDraftDepth)});
    return {flattened.AddChild("Draft"), planet.AddChild("Birthplace", kBirthplace)};
}

/// A node of no size, whose model has its own size once the rules have grown the node to `fullScale`.
Node& AddSeed(Node& parent, std::string name, const Mesh& mesh, Vec3 fullScale)
{
    Node& seed = parent.AddChild(std::move(name), {.Scale = Vec3(0)});
    // The two scales multiply to 1 once the node is at fullScale, so no component of that may be
    // 0.
    AddModel(seed, "Model", mesh, {.Scale = 1.0f / fullScale}, kOutlined);
    return seed;
}

void AddFace(Node& globe, Smiley smiley)
{
    const Mesh face = Mesh::Named(smiley == Smiley::Wicked ? "wicked planet face" : "joyful planet face",
                                  [smiley] { return SmileyFeatures(smiley); });
    AddModel(globe, "Face", face, {}, {.CastsShadow = false});
}

Clip SwayClip(Node& globe)
{
    const Vec3 turn(0, 12, -6);
    return Clip(1.6f).Loop().Turn(globe, {{0, turn}, {0.8f, -turn}, {1.6f, turn}});
}

/// The draft whirls while the bar fills, and is gone as the real planet leaps out of the screen.
Clip CreationClip(const Rig& rig, const Display& display, Crew& crew, PlanetMaker& maker)
{
    Node& rays = art::AddRays(rig.Birthplace, {0, 0, 1.9f}, 8, art::colors::kHolyLight.WithAlpha(0.8f)).Node();
    // Carries the birthplace back to the draft's place, so that the planet starts from the screen
    // and takes 0.3 seconds to reach its own spot. It is worked out once, here, so both nodes must
    // already be in place.
    const Vec3 inScreen = display.Preview.Position() - rig.Birthplace.Position();
    // Up to kCountSeconds the bar fills and the draft swells to 1.12. In the kBirthDelay that
    // follows the draft shrinks to nothing, and its three turns end at kBirthTime. The last 1.2
    // seconds are for the leap and the rays, and then the maker is told.
    return Clip(kCreationSeconds)
        .Scale(display.Bar, {{0, Vec3(0, 1, 1)}, {Planet::kCountSeconds, Vec3(1), Ease::Linear}})
        .Euler(rig.Draft, {{0, {}}, {kBirthTime, {0, 1080, 0}, Ease::InQuad}})
        .Scale(rig.Draft, Keys<float>{{0, 1}, {Planet::kCountSeconds, 1.12f}, {kBirthTime, 0, Ease::InBack}})
        .Offset(rig.Birthplace, {{kBirthTime, inScreen}, {kBirthTime + 0.3f, {}, Ease::OutCubic}})
        .Scale(rays.SetLocalScale(0), Keys<float>{{kBirthTime, 0}, {kBirthTime + 0.5f, 1, Ease::OutCubic}})
        .Event(0.5f, [&crew] { crew.React(art::Move::Pray); })
        .Event(kBirthTime,
               [&crew] {
                   // From here on the crew ignores other moves, so the Pray at 0.5 has to come
                   // earlier.
                   crew.Celebrate();
                   art::PlayEffect(crew.Node(), art::Effect::Sparkles, kBirthplace.Position, {.Scale = 2.5f});
                   art::PlayEffect(crew.Node(), art::Effect::Confetti, kBirthplace.Position, {.Scale = 1.5f});
               })
        .Event(kCreationSeconds, [&maker] { maker.OnPlanetCreatedAnimTriggerEvent(); });
}

void Connect(Planet& planet, const Rig& rig, const Display& display, Crew& crew, ComputerManager& manager)
{
    planet.Manager = manager;
    planet.Progress = display.Progress;
    planet.ScreenEffect = display.ScreenEffect;
    planet.WaterIcon = display.Icon;
    planet.Animator = planet.Node().Add<Animator>();
    // Switched off before the clip is added, so that the creation does not start as soon as the
    // scene is built.
    planet.Animator->SetEnabled(false);
    auto& maker = planet.Node().Add<PlanetMaker>();
    maker.Manager = manager;
    planet.Animator->AddState("Creation", CreationClip(rig, display, crew, maker));
}

}  // namespace

Earth& AddEarth(Node& parent, const Display& display, Crew& crew, ComputerManager& manager)
{
    Earth& earth = parent.AddChild("Earth").Add<Earth>();
    const Rig rig = AddRig(earth.Node(), display);
    earth.Ocean = AddSeed(rig.Draft, "Ocean", OceanMesh(), Vec3(Planet::kDraftScale));
    earth.Crate = AddSeed(rig.Draft, "Crate", LandMesh(), Vec3(Planet::kDraftScale)).SetLocalEuler(kMostLand);
    // Grown to kBigScale, the node shows an ocean of radius 1.3, since the model inside it is
    // scaled by 1.3 / kBigScale.
    earth.BigEarth = AddSeed(rig.Birthplace, "BigEarth", OceanMesh(), Vec3(Earth::kBigScale / kBigEarthRadius));

    // The Model node that AddSeed made. In its space the ocean has radius 1, which the land and
    // the woods are made to fit.
    Node& globe = earth.BigEarth->Child(0);
    AddModel(globe, "Land", LandMesh(), {}, kOutlined);
    AddModel(globe, "Nature", NatureMesh(), {}, {.CastsShadow = false});
    AddFace(globe, Smiley::Joyful);
    earth.BigEarth->Add<Animator>().AddState("Sway", SwayClip(globe));
    Connect(earth, rig, display, crew, manager);
    return earth;
}

Saturn& AddSaturn(Node& parent, const Display& display, Crew& crew, ComputerManager& manager)
{
    const bool inHeaven = manager.IsHeavenGame();
    Saturn& saturn = parent.AddChild("Saturn").Add<Saturn>();
    const Rig rig = AddRig(saturn.Node(), display);
    // Makes room for the rings: the outermost, at 1.68, comes to 1.68 * 0.88 * 0.92, about 1.36,
    // on a screen that is 1.85 from its middle to its side.
    Node& tilted = rig.Draft.AddChild("Tilted", {.Euler = kSaturnTilt, .Scale = Vec3(0.88f)});
    saturn.GasCloud = AddSeed(tilted, "GasCloud", GasMesh(), Vec3(Planet::kDraftScale));
    saturn.Ring = AddSeed(tilted, "Ring", RingMesh(), Saturn::kRingScale).SetLocalEuler(kRingTilt);
    // Divided by the side's own BigScale, so that the globe has radius 1.12 at that scale in
    // heaven and in hell.
    saturn.BigSaturn =
        AddSeed(rig.Birthplace, "BigSaturn", GasMesh(), Vec3(Saturn::BigScale(inHeaven) / kBigSaturnRadius));

    Node& globe = saturn.BigSaturn->Child(0).SetLocalEuler(kSaturnTilt);
    AddModel(globe, "Ring", RingMesh(), {{0, -0.1f, 0}, kRingTilt}, kOutlined);
    AddFace(globe, Smiley::Wicked);
    const art::Horns horns = art::AddHorns(globe);
    horns.Left.SetLocalPose({{-0.5f, 0.78f, -0.15f}, {0, 0, 10}});
    horns.Right.SetLocalPose({{0.5f, 0.78f, -0.15f}, {0, 0, -10}});
    saturn.BigSaturn->Add<Animator>().AddState("Sway", SwayClip(globe)).SetEnabled(false);
    Connect(saturn, rig, display, crew, manager);
    return saturn;
}

}  // namespace game::planet_keyboard
