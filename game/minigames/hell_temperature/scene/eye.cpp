/*
 * Builds the eye from generated meshes and makes it follow the climate's heat. The horned head is
 * the parent of the eyeball, the rays and two hinges, and a lid hangs from each hinge. The heat
 * callback turns the hinges and tints the rays, while the animator's clips scale the head and turn
 * the ball and the lids, so heat and clip never write the same rotation. The "Finished" clip
 * closes by calling EndMinigame on the eye behaviour.
 */
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/scenery/rocks.h"
#include "game/minigames/hell_temperature/scene/pieces.h"

namespace game::hell_temperature {
namespace {

using engine::Clip;
using engine::Ease;
using engine::Mesh;
using engine::MeshData;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
namespace colors = art::colors;
namespace shapes = engine::shapes;

constexpr float kTowerHeight = 0.75f;
constexpr float kRadius = 1.35f;
const engine::Material kOutlined{.Outline = 0.035f};

// Degrees that each lid is drawn back from the middle.
constexpr float kDrowsy = 17;
constexpr float kWideOpen = 48;
/// The share of the heat from which the eye begins to stir.
constexpr float kStirsAt = 0.4f;
constexpr float kWakingSeconds = 1.7f;
/// How much the waking eye swells: enough to startle, short of the HUD above it.
constexpr float kAwakeScale = 1.08f;

MeshData Eyeball()
{
    MeshData ball = shapes::Sphere(kRadius, art::Glowing(engine::Rgb(0xFFF6E0), 0.6f), 22);
    ball.Add(shapes::Ellipsoid({0.72f, 0.72f, 0.25f}, art::Glowing(colors::kLavaRed), 20),
             {.Position = {0, 0, 0.22f - kRadius}});
    ball.Add(shapes::Ellipsoid({0.58f, 0.58f, 0.2f}, art::Glowing(colors::kGold), 20),
             {.Position = {0, 0, 0.15f - kRadius}});
    ball.Add(shapes::Ellipsoid({0.15f, 0.48f, 0.1f}, art::Glowing(colors::kInk)),
             {.Position = {0, 0, 0.02f - kRadius}});
    return ball.Add(shapes::Sphere(0.1f, art::Glowing(engine::kWhite), 8),
                    {.Position = {-0.24f, 0.24f, 0.02f - kRadius}});
}

/// The upper half of a shell, with a thick edge.
MeshData Lid()
{
    // The gap of 0.12 clears the pupil, whose front stands 1.43 from the centre against the
    // shell's 1.47.
    constexpr float kShell = kRadius + 0.12f;
    std::vector<Vec2> profile;
    for (int degrees = 0; degrees <= 90; degrees += 10) {
        profile.push_back(kShell * Vec2(engine::CosDegrees(static_cast<float>(degrees)),
                                        engine::SinDegrees(static_cast<float>(degrees))));
    }
    MeshData lid = shapes::Lathe(profile, art::Glossy(colors::kImpRed), 26);
    return lid.Add(shapes::Ring(kShell - 0.03f, 0.09f, art::Matte(colors::kHellInk), 26, 6));
}

MeshData Horns()
{
    const shapes::TubePath horn =
        shapes::Bend({{1.1f, -0.9f, 0.3f}, 0.55f}, {{2.9f, -0.4f, 0.3f}, 0.42f}, {{2.3f, 1.05f, 0.3f}, 0.04f});
    return MeshData().AddMirrored(shapes::Tube(horn, art::surfaces::kBone, 12, 10));
}

/// It starts, stares to both sides, and flares.
Clip Waking(Node& head, Node& ball, Node& upperLid, Node& lowerLid, HellTemperatureEyeBehaviour& eye)
{
    const auto blaze = [&head] {
        art::PlayEffect(head, art::Effect::FireBurst, head.Position() + engine::kForward, {.Scale = 3});
    };
    // The lids are open by 0.3 s and the swelling is over at 0.45 s, when the ball starts to look
    // around. Its last key at 1.45 s leaves a quarter of a second of staring ahead before the end.
    return Clip(kWakingSeconds)
        .Scale(head, {{0, 1}, {0.12f, 0.9f}, {0.45f, kAwakeScale, Ease::OutBack}})
        .Turn(upperLid, {{0, {}}, {0.3f, {kWideOpen - kDrowsy, 0, 0}, Ease::OutBack}})
        .Turn(lowerLid, {{0, {}}, {0.3f, {kWideOpen - kDrowsy, 0, 0}, Ease::OutBack}})
        .Euler(ball, {{0.45f, {}},
                      {0.6f, {0, 28, 0}},
                      {0.85f, {0, 28, 0}},
                      {1.05f, {0, -28, 0}},
                      {1.3f, {0, -28, 0}},
                      {1.45f, {}}})
        .Event(0.15f, blaze)
        .Event(kWakingSeconds, [&eye] { eye.EndMinigame(); });
}

}  // namespace

HellTemperatureEyeBehaviour& AddEye(Node& parent, Vec3 foot, HellTemperature& climate)
{
    art::AddRockIsle(parent, foot + Vec3(0, 0.3f, -0.4f), 2.2f, 2);
    art::AddRock(parent, foot + engine::kUp * kTowerHeight, 1.25f, 1);
    Node& head =
        AddModel(parent, "Eye", Mesh::Named("temperature/horns", Horns),
                 {.Position = foot + engine::kUp * (kTowerHeight + kRadius - 0.1f), .Euler = {-8, 0, 0}}, kOutlined);
    Node& ball = AddModel(head, "Eyeball", Mesh::Named("temperature/eyeball", Eyeball));
    engine::SpriteRenderer& rays = art::AddRays(head, {0, 0, 2}, 9, colors::kLavaYellow);

    // The heat lifts each lid by its hinge, and the waking clip lifts the lid on that.
    const Mesh lid = Mesh::Named("temperature/lid", Lid);
    Node& upperHinge = head.AddChild("UpperHinge");
    Node& lowerHinge = head.AddChild("LowerHinge");
    climate.HeatShown.Add(&head, [&upperHinge, &lowerHinge, &rays](float heat) {
        // Heat 0.7 gives (0.7 - 0.4) / 0.6 = 0.5: the hinges open by 8.5 degrees and the rays get
        // an alpha of 0.3.
        const float stirring = engine::InverseLerp(kStirsAt, 1, heat);
        upperHinge.SetLocalEuler({kDrowsy * stirring, 0, 0});
        // The half turn about z is applied after the tilt, so it makes the upper dome a lower one,
        // and the same positive angle opens it downwards. That is why Waking can give both lids
        // equal turns.
        lowerHinge.SetLocalRotation(engine::FromEuler({0, 0, 180}) * upperHinge.LocalRotation());
        rays.Tint.a = stirring * 0.6f;
    });

    // Added before the animator, because the last event of the waking clip holds a reference to
    // it.
    auto& eye = head.Add<HellTemperatureEyeBehaviour>();
    eye.Animator =
        head.Add<engine::Animator>()
            .AddState("Sleeping", Clip(3).Loop().Scale(head, {{0, 1}, {1.5f, 1.04f}, {3, 1}}))
            .AddTriggeredState("Finished", Waking(head, ball, AddModel(upperHinge, "Lid", lid, {}, kOutlined),
                                                  AddModel(lowerHinge, "Lid", lid, {}, kOutlined), eye));
    return eye;
}

}  // namespace game::hell_temperature
