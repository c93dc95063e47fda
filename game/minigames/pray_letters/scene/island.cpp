/*
 * Builds the island and sets one hidden scene on it for each prayer, with the petitioner, the old
 * belonging and the new one. The scenes are appended to the maker's Feedbacks in the order of
 * Prayers(), so an index means the same prayer in both. A scene's animator rests in "Waiting"
 * until the trigger "Finish" starts the answer, which swaps the belongings once the money has been
 * delivered.
 */
#include "engine/render/shapes.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/minigames/pray_letters/scene/pieces.h"

namespace game::pray_letters {

using namespace engine;

namespace {

constexpr float kRadius = 2.6f;
constexpr Pose kPetitionerPose{{-0.85f, 0, -1.55f}, art::kFacingCamera, Vec3(1.05f)};
constexpr Pose kBelongingPose{{0.85f, 0, 0.1f}, {0, 12, 0}};
constexpr Vec3 kTreeFoot{-1.75f, 0, 0.8f};
constexpr Vec2 kFlowers[] = {{-1.9f, -1}, {-2.2f, -0.4f}, {0.1f, -2.1f}, {0.7f, -1.8f}, {1.4f, -1.8f}, {2, -1.1f}};
constexpr Color kPetals[] = {art::colors::kPink, kWhite, art::colors::kLilac};

constexpr float kChangeSeconds = 0.5f;

MeshData Tree()
{
    const MeshData crown = shapes::Sphere(0.55f, art::Matte(Rgb(0x38B858)));
    // The trunk ends at 1.2 and the crown reaches down to 1.65 - 0.55 = 1.1, so the two overlap
    // without a gap.
    return shapes::Drum(0.13f, 1.2f, 0, art::surfaces::kDarkWood, 8)
        .Add(crown, {{0, 1.65f, 0}})
        .AddMirrored(crown, {{0.38f, 1.25f, -0.1f}, {}, Vec3(0.75f)});
}

MeshData Flower(Color petals)
{
    return shapes::Prism(shapes::StarOutline(5, 0.17f, 0.11f), 0.05f, 0.02f, art::Glowing(petals, 0.4f))
        .Add(shapes::Sphere(0.06f, art::Glowing(art::colors::kLemon, 0.5f), 6));
}

MeshData Island()
{
    constexpr int kLobes = 9;
    const auto scalloped = [](Vertex& vertex) {
        const float lobe = CosDegrees(360 * kLobes * vertex.Uv.x);
        // The radius swings by 2.5 percent, from 2.535 to 2.665 at the rim, and heights by 25
        // percent. Points at height 0 stay there, so the ground on top remains flat for whatever
        // stands on it.
        vertex.Position *= Vec3(1 + 0.025f * lobe, 1 + 0.25f * lobe, 1 + 0.025f * lobe);
    };
    MeshData island =
        shapes::Lathe({{kRadius - 0.2f, -0.36f}, {kRadius, -0.25f}, {kRadius, -0.1f}, {kRadius - 0.2f, 0}, {0, 0}},
                      art::Matte(art::colors::kLeaf), 6 * kLobes)
            .Edit(scalloped);
    // The upper edge of the earth has a radius of 2.48, which stays inside the grass rim even
    // where that narrows to 2.535.
    island.Add(
        shapes::Lathe({{0, -2}, {1.1f, -1.6f}, {2, -0.95f}, {kRadius - 0.12f, -0.2f}}, art::surfaces::kWood, 18));
    island.Add(Tree(), {kTreeFoot});
    for (std::size_t i = 0; i < std::size(kFlowers); ++i) {
        // The second coordinate of a flower is its z. Six flowers share three petal colours in
        // turn, so each colour comes twice.
        island.Add(Flower(kPetals[i % std::size(kPetals)]), {{kFlowers[i].x, 0.12f, kFlowers[i].y}, {45, 0, 0}});
    }
    return island;
}

/// The money lands, and in a puff the old thing is the new.
Clip AnswerClip(Node& scene, const Prayer& prayer, art::Figure& petitioner)
{
    const Material outlined{.Outline = 0.025f};
    Node& has = AddModel(scene, "Has", prayer.Has(), kBelongingPose, outlined);
    // Stands in the same place as the old belonging, and has to start at scale 0 because the
    // waiting state's empty clip does nothing to hide it.
    Node& wants = AddModel(scene, "Wants", prayer.Wants(), kBelongingPose, outlined).SetLocalScale(0);
    const Vec3 middle = kBelongingPose.Position + Vec3(0, 1.2f, 0);
    // Set 1.5 farther back than the belongings, so that the rays fan out behind them.
    Node& rays = art::AddRays(scene, middle + Vec3(0, 0, 1.5f), 8, art::colors::kHolyLight).Node().SetLocalScale(0);

    // Stays at 0 through the delivery, then grows to full size in half a second. The old belonging
    // is switched off at the moment the growth starts, under cover of the puff.
    const Keys<float> appear{{kDeliverySeconds, 0}, {kDeliverySeconds + kChangeSeconds, 1, Ease::OutBack}};
    return Clip(kDeliverySeconds + kChangeSeconds)
        .Active(has, {{0, true}, {kDeliverySeconds, false}})
        .Scale(wants, appear)
        .Scale(rays, appear)
        .Event(0, [&petitioner] { petitioner.Play(art::Move::Jump); })
        .Event(kDeliverySeconds, [&scene, &petitioner, middle] {
            // These run long after AnswerClip has returned, which is why the local middle is
            // captured by value.
            petitioner.Play(art::Move::Cheer);
            art::PlayEffect(scene, art::Effect::Puff, scene.ToWorld(middle), {.Scale = 2});
            art::PlayEffect(scene, art::Effect::Confetti, scene.ToWorld(middle));
            art::PlayEffect(scene, art::Effect::Hearts, petitioner.HeadTop->Position());
        });
}

Feedbacks AddPetitioner(Node& island, const Prayer& prayer)
{
    // Stays hidden until OnInstaller activates the one scene that belongs to the level.
    Node& scene = island.AddChild("Feedback").SetActive(false);
    art::Figure& petitioner =
        art::AddFigure(scene, art::SoulLook(prayer.Look), kPetitionerPose).CoarserHeadBelow(kCoarserHeadBelow);
    petitioner.On("Idle", art::Move::Pray);

    // The trigger may come twice, and must not start the answer afresh.
    Animator& animator = scene.Add<Animator>();
    animator.AddState("Waiting", Clip())
        .AddState("Answered", AnswerClip(scene, prayer, petitioner))
        .AddTransition({.From = "Waiting", .To = "Answered", .Trigger = "Finish", .Fade = 0});
    return {scene, animator};
}

}  // namespace

void AddIsland(Node& parent, WishMaker& maker)
{
    Node& island = AddModel(parent, "Island", Mesh::Named("prayer island", Island), {kIsland});
    for (const Prayer& prayer : Prayers()) {
        maker.Feedbacks.push_back(AddPetitioner(island, prayer));
    }
}

}  // namespace game::pray_letters
