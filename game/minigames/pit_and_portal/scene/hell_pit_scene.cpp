#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/props/remains.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/liquids.h"
#include "game/art/scenery/rocks.h"
#include "game/art/scenery/scenery.h"
#include "game/minigames/pit_and_portal/pit_and_portal.h"
#include "game/minigames/pit_and_portal/rules/hell_pit.h"
#include "game/minigames/pit_and_portal/scene/pieces.h"

namespace game::pit_and_portal {
namespace {

using engine::Mesh;
using engine::MeshData;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
namespace shapes = engine::shapes;

constexpr Staging kStaging{
    .Play = {.Target = {0, 0, 4.8f}, .Distance = 22, .Pitch = 43, .FieldOfView = 46},
    // Seen from low down and close, around where the pit closed.
    .Finale = {.Target = {0, 1.2f, 0.5f}, .Distance = 11, .Pitch = 30, .FieldOfView = 42},
    .FinaleOnOpening = true,
};
constexpr Vec3 kStart{0, 0, -1.5f};

constexpr float kHoleRadius = 1.55f;
/// Smaller than the hole, so that a demon is well over the edge before it drops.
constexpr float kGripRadius = 0.95f;
constexpr engine::Rect kFloor{HellPitBehaviour::kReach.Min - Vec2(kHoleRadius + 0.15f),
                              HellPitBehaviour::kReach.Max + Vec2(kHoleRadius + 0.15f)};
constexpr float kFloorThickness = 0.3f;
/// The floor stands this much higher above the lava than usual, to give the pit its depth.
constexpr float kLift = 1;
constexpr float kDepth = kLift - art::kLavaLevel;
constexpr int kTeeth = 14;
constexpr int kPitEmbers = 24;
constexpr float kLavaFineness = 1.6f;

/// Cartoon gravity: a demon is gone before the pit has moved on.
constexpr float kExtraGravity = 16;
constexpr float kTumbleDegreesPerUnit = 55;
constexpr int kImpLooks = 4;
constexpr std::array kPastimes{art::Move::Dance, art::Move::Idle, art::Move::Laugh};

constexpr int kRemains = 24;
/// As big as a demon's head, or they read as pebbles from this far.
constexpr float kRemainsScale = 1.9f;
/// The imps stand larger than life, so that their faces read from the camera high over the yard.
constexpr float kImpScale = 1.15f;
constexpr int kRemainsSeed = 11;
constexpr float kStoneRadius = 0.3f;
/// How far a fallen stone stands out of the floor, before it is enlarged with the rest.
constexpr float kStoneRise = 0.2f;
/// Of the stone's own size, which is enlarged.
constexpr float kStoneFireScale = 0.4f;
constexpr float kRemainsInset = 0.6f;
/// How far inside the hole's edge a skull or a bone must be before it drops.
constexpr float kLooseRadius = 0.45f;
constexpr float kLooseTumble = 400;
constexpr float kLooseReturnSeconds = 4;
constexpr float kLoosePopSeconds = 0.3f;

/// Paving stones that the heat has pushed up out of the floor, leaning, with lava glowing in the joints round them.
constexpr int kHeavedSeed = 5;
constexpr float kHeavedShare = 0.45f;
constexpr float kHeavedRadius = 0.7f;
constexpr float kLowestHeave = 0.22f;
constexpr float kHighestHeave = 0.7f;
constexpr float kHeavedLean = 8;
/// Clear of every demon's feet, for no demon may stand in a stone.
constexpr float kHeavedClearance = 1.05f;
/// Clear of where the pit starts, or it would swallow them at once.
constexpr float kHeavedStartClearance = 2.6f;

/// The one who rises from the pit as it closes, to cheer the player's win.
constexpr int kBossLook = 0;
constexpr float kEruptSeconds = 0.45f;

/// Makes a demon that has lost its footing plummet, head first and towards the middle of the pit.
class Tumble : public engine::Component {
public:
    Tumble(engine::Node& figure, const engine::Node& pit) : _figure(figure), _pit(pit), _upright(figure.LocalRotation())
    {
    }

private:
    void OnFixedUpdate() override
    {
        Node().Get<engine::RigidBody>().AddForce(-engine::kUp * kExtraGravity, engine::ForceMode::Acceleration);
    }

    void OnLateUpdate() override
    {
        const float sunk = std::max(0.0f, -Node().Position().y);
        const Vec3 toPit = engine::ClampLength(Node().ToLocal(_pit->Position()) * Vec3(1, 0, 1), kHoleRadius);
        _figure->SetLocalPosition(toPit * engine::Clamp01(sunk) * 0.6f);
        _figure->SetLocalRotation(engine::AngleAxis(sunk * kTumbleDegreesPerUnit, glm::cross(engine::kUp, toPit)) *
                                  _upright);
    }

    engine::Ref<engine::Node> _figure;
    engine::Ref<const engine::Node> _pit;
    engine::Quat _upright;
};

/// Something lying on the floor, which drops into the pit as it opens under it. A while later, once the pit has moved
/// away, it is back where it lay, so that the floor never empties.
class Loose : public engine::Component {
public:
    /// It drops once its middle is `inset` inside the hole's edge (outside it, if negative), and it comes back only
    /// where the hole is farther than `footprint` from its middle.
    Loose(engine::Node& model, const engine::Node& pit, float inset = kLooseRadius, float footprint = kLooseRadius)
        : _model(model), _pit(pit), _inset(inset), _footprint(footprint)
    {
    }

protected:
    void OnStart() override
    {
        _home = Node().LocalPosition();
        _scale = _model->LocalScale();
    }

private:
    void OnUpdate() override
    {
        const float delta = engine::Time::Delta();
        if (!_model->IsActiveSelf()) {
            _away += delta;
            if (_away > kLooseReturnSeconds && Distance() > HoleRadius() + _footprint) {
                Return();
            }
            return;
        }
        if (!_isFalling && Distance() > HoleRadius() - _inset) {
            return;
        }
        _isFalling = true;
        _speed += kExtraGravity * delta;
        _model->Translate(-engine::kUp * _speed * delta);
        _model->Rotate({kLooseTumble * delta, 0, 0});
        if (_model->Position().y < -kDepth) {
            _model->SetActive(false);
            _away = 0;
        }
    }

    float HoleRadius() const { return kHoleRadius * _pit->LocalScale().x; }

    float Distance() const
    {
        return glm::length(Vec2(_home.x, _home.z) - Vec2(_pit->Position().x, _pit->Position().z));
    }

    void Return()
    {
        _isFalling = false;
        _speed = 0;
        _model->SetLocalPosition(Vec3(0));
        _model->SetLocalRotation(engine::kNoRotation);
        _model->SetLocalScale(0);
        _model->SetActive(true);
        engine::Tween::Scale(*_model, _scale, kLoosePopSeconds).Eased(engine::Ease::OutBack);
        art::PlayEffect(Node(), art::Effect::Puff, Node().Position(), {.Scale = 0.6f});
    }

    engine::Ref<engine::Node> _model;
    engine::Ref<const engine::Node> _pit;
    float _inset;
    float _footprint;
    Vec3 _home{0};
    Vec3 _scale{1};
    bool _isFalling = false;
    float _speed = 0;
    float _away = 0;
};

/// Skulls, bones and fallen stones strewn over the floor, some of the stones still burning, for the pit to swallow
/// along with the demons.
void AddRemains(Node& root, const HellPitBehaviour& pit)
{
    enum class Kind { Skull, Bone, Stone, BurningStone };
    constexpr std::array kKinds{Kind::Skull, Kind::Bone, Kind::Stone, Kind::Bone, Kind::Skull, Kind::BurningStone};
    engine::RandomGenerator random(kRemainsSeed);
    const engine::Rect area{kFloor.Min + kRemainsInset, kFloor.Max - kRemainsInset};
    for (int i = 0; i < kRemains; ++i) {
        const Kind kind = kKinds[static_cast<std::size_t>(i) % kKinds.size()];
        const bool isStone = kind == Kind::Stone || kind == Kind::BurningStone;
        // Spread evenly down the floor, and anywhere across it.
        const Vec2 place =
            area.At({random.Range(0.0f, 1.0f), (static_cast<float>(i) + random.Range(0.2f, 0.8f)) / kRemains});
        Node& remains = root.AddChild("Remains", {.Position = {place.x, isStone ? kStoneRise : 0, place.y},
                                                  .Euler = {0, random.Range(-50.0f, 50.0f), 0}});
        const Mesh mesh = kind == Kind::Skull  ? art::SkullMesh()
                          : kind == Kind::Bone ? art::BoneMesh()
                                               : art::RockMesh(kStoneRadius, kStoneRise + 0.2f, i);
        Node& model = AddModel(remains, "Model", mesh, {.Scale = Vec3(kRemainsScale)});
        if (kind == Kind::BurningStone) {
            art::AddEffect(model, art::Effect::Fire, Vec3(0), {.Scale = kStoneFireScale});
        }
        remains.Add<Loose>(model, pit.Node());
    }
}

bool IsClearForStone(Vec2 place)
{
    if (glm::distance(place, Vec2(kStart.x, kStart.z)) < kHeavedStartClearance) {
        return false;
    }
    return std::ranges::none_of(DemonCrowds(), [place](const CrowdLayout& crowd) {
        return std::ranges::any_of(crowd, [place](Vec2 feet) { return glm::distance(place, feet) < kHeavedClearance; });
    });
}

/// Some of the floor's own stones stand up out of it, so that the paving reads as a yard that the heat has broken, not
/// a plane. The pit swallows them too. Gives where they stand.
std::vector<Vec2> AddHeavedStones(Node& root, const HellPitBehaviour& pit)
{
    std::vector<Vec2> places;
    engine::RandomGenerator random(kHeavedSeed);
    const engine::Rect area{kFloor.Min + kHeavedRadius, kFloor.Max - kHeavedRadius};
    const glm::ivec2 first(glm::ceil(area.Min / kPavingStep));
    const glm::ivec2 last(glm::floor(area.Max / kPavingStep));
    int variant = 0;
    for (int column = first.x; column <= last.x; ++column) {
        for (int row = first.y - 1; row <= last.y; ++row) {
            const Vec2 place = Vec2(column, static_cast<float>(row) + (column % 2 != 0 ? 0.5f : 0)) * kPavingStep;
            if (random.Range(0.0f, 1.0f) > kHeavedShare || !area.Contains(place) || !IsClearForStone(place)) {
                continue;
            }
            const float rise = random.Range(kLowestHeave, kHighestHeave);
            Node& stone = root.AddChild("Heaved", {.Position = {place.x, rise, place.y},
                                                   .Euler = {random.Range(-kHeavedLean, kHeavedLean), 0,
                                                             random.Range(-kHeavedLean, kHeavedLean)}});
            Node& model = AddModel(stone, "Model", art::RockMesh(kHeavedRadius, rise + 0.3f, variant++ % 4));
            stone.Add<Loose>(model, pit.Node(), 0.0f, kHeavedRadius);
            stone.Add<art::Scenery>();  // part of the ground, which stands behind the HUD when the camera closes in
            places.push_back(place);
        }
    }
    return places;
}

/// The shaft, hotter the deeper it goes, and a ring of teeth that makes a maw of it.
MeshData Maw()
{
    MeshData maw = shapes::Lathe({{kHoleRadius, 0}, {kHoleRadius * 0.95f, -kDepth / 2}, {kHoleRadius, -kDepth}},
                                 art::surfaces::kDarkBasalt, 24);
    maw.Edit([](engine::Vertex& vertex) {
        const float heat = engine::SmoothStep(-0.3f, -kDepth, vertex.Position.y);
        vertex.Paint = {engine::Lerp(art::surfaces::kDarkBasalt.Albedo, art::colors::kLavaOrange, heat), 0, 0, heat};
    });
    const MeshData tooth =
        shapes::Tube(shapes::Bend({{0, -0.15f, kHoleRadius}, 0.17f}, {{0, 0.25f, kHoleRadius}, 0.13f},
                                  {{0, 0.3f, kHoleRadius - 0.36f}, 0.02f}),
                     art::surfaces::kBone, 5, 7);
    for (int i = 0; i < kTeeth; ++i) {
        maw.Add(tooth, {.Euler = {0, 360.0f * (static_cast<float>(i) + 0.5f) / kTeeth, 0}});
    }
    return maw;
}

HellPitBehaviour& AddPit(Node& root)
{
    Node& node = root.AddChild("HellPit", {.Position = kStart});
    node.Add<engine::CapsuleCollider>(kGripRadius, 2 * (kDepth + kGripRadius)).IsTrigger = true;
    AddModel(node, "Maw", Mesh::Named("pit/maw", Maw), {}, {.CastsShadow = false});
    engine::Material lava = art::LavaMaterial(kLavaFineness);
    lava.CastsShadow = false;
    AddModel(node, "Lava",
             Mesh::Named("pit/lava", [] { return shapes::Disc(kHoleRadius, art::Glowing(engine::kWhite, 0.5f), 24); }),
             {.Position = engine::kUp * (0.05f - kDepth)}, lava);
    art::AddGlow(node, {0, 0.3f, 0}, 4.2f * kHoleRadius, art::colors::kLavaOrange.WithAlpha(0.45f));
    art::AddGlow(node, {0, 0.6f, 0}, 2 * kHoleRadius, art::colors::kLavaYellow.WithAlpha(0.3f));
    const Mesh rim = Mesh::Named(
        "pit/rim", [] { return shapes::Ring(kHoleRadius + 0.12f, 0.2f, art::Glowing(engine::kWhite), 40); });

    HellPitBehaviour& pit = node.Add<HellPitBehaviour>();
    pit.Rim = AddModel(node, "Rim", rim).Get<engine::MeshRenderer>();
    pit.DefaultColor = art::colors::kLavaOrange;
    pit.TriggeredColor = art::colors::kLavaYellow;
    pit.BurstParticle = art::AddEffect(node, art::Effect::FireBurst, {0, -0.3f, 0}, {.Scale = 1.1f});
    pit.Particles = {art::AddEmbers(node, {0, 0.8f, 0}, {1.6f * kHoleRadius, 2.5f, 1.6f * kHoleRadius}, kPitEmbers)};
    return pit;
}

void AddGround(Node& root, HellPitBehaviour& pit, const std::vector<Vec2>& hotSpots)
{
    const Vec3 middle{kFloor.Center().x, 0, kFloor.Center().y};
    const auto slab = [&](const char* name, float top, float thickness) -> engine::BoxCollider& {
        return root.AddChild(name, {.Position = middle})
            .Add<engine::BoxCollider>(Vec3(kFloor.Size().x, thickness, kFloor.Size().y),
                                      engine::kUp * (top - thickness / 2));
    };
    pit.GroundCollider = slab("Ground", 0, kFloorThickness);
    // Thick, so that no demon can fall through it between two physics steps.
    engine::BoxCollider& border = slab("Border", -kDepth, 4);
    border.IsTrigger = true;
    border.Node().Add<HellPitBorderBehaviour>(pit);
    AddHoledFloor(root, kFloor, pit.Node(), kHoleRadius, hotSpots);
}

CrowdMember& AddDemon(Node& body, int index, const HellPitBehaviour& pit)
{
    art::Figure& figure = AddWatcher(body, art::ImpLook(index % kImpLooks), pit,
                                     {.WhenNear = art::Expression::Scared, .Scale = kImpScale});
    figure.On("Idle", kPastimes[index % kPastimes.size()]).On("Hell", art::Move::Fall);
    body.Add<Tumble>(figure.Node(), pit.Node());

    ObstaclesBehaviour& demon = body.Add<ObstaclesBehaviour>();
    demon.Animator = figure.Animator;
    return demon;
}

/// Fire, gems and a cheering imp burst up out of the closing pit.
void Erupt(Node& root, const Node& pit)
{
    art::PlayEffect(root, art::Effect::LavaSplash, pit.Position(), {.Scale = 1.6f});
    art::PlayEffect(root, art::Effect::Gems, pit.Position() + engine::kUp * 1.5f);
    art::Figure& boss = art::AddFigure(
        root, art::ImpLook(kBossLook),
        {.Position = pit.LocalPosition() - engine::kUp * art::kFigureHeight, .Euler = art::kFacingCamera});
    boss.Play(art::Move::Cheer);
    engine::Tween::MoveLocalY(boss.Node(), 0, kEruptSeconds).Eased(engine::Ease::OutBack);
}

MiniGameManager& BuildPit(Node& root)
{
    auto& manager = root.Add<HellPitMinigameManager>();
    engine::Skybox sky = art::HellSky(kStaging.Play.Distance + 4);
    sky.GroundGlowHeights -= kLift;
    manager.Lighting = {.CustomSkyBox = sky,
                        .CustomSun = art::AddHellSun(root),
                        .UseCustomShadowDistance = true,
                        .CustomShadowDistance = 34};
    // No horned portal beyond the far end: from this high it would stand behind the HUD's key slots.
    art::AddHellBackdrop(root, {.Center = {0, -kLift, kFloor.Center().y},
                                .Size = kFloor.Size() + Vec2(3.5f, -5),
                                .HasFloor = false,
                                .HasLandmark = false});
    AddYardEdges(root, kFloor, kDepth);

    HellPitBehaviour& pit = AddPit(root);
    AddGround(root, pit, AddHeavedStones(root, pit));
    AddRemains(root, pit);
    manager.Opening = pit;
    manager.Cleared.Add(&manager, [&root, &pit] { Erupt(root, pit.Node()); });
    AddPlay(manager, kStaging, DemonCrowds(),
            [&pit](Node& body, int index) -> CrowdMember& { return AddDemon(body, index, pit); });
    return manager;
}

}  // namespace

MiniGameEntry HellPit()
{
    return {MiniGameTypes::HellPit, static_cast<int>(DemonCrowds().size()), BuildPit};
}

}  // namespace game::pit_and_portal
