/*
 * Builds the animated world of one saga stage: surroundings, numbered stones, a hopping traveller,
 * a waiting keeper and a camera. A single Clip, the journey, moves everything; BuildSagaStage
 * creates it and passes it through the Add functions, which append their tracks and events.
 * LandingOn supplies the shared timing, so hops, numbers and effects agree about when a stone is
 * reached. The finished clip ends with a cue to the stage's event detector.
 */
#include "game/screens/saga/saga_stages.h"

#include "engine/render/camera.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/node.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/marble.h"
#include "game/art/scenery/rocks.h"
#include "game/art/scenery/stage_camera.h"
#include "game/art/ui/text_styles.h"
#include "game/face/layers.h"
#include "game/screens/staging.h"

namespace game {

using namespace engine;

namespace {

constexpr int kStoneCount = SagaMapManager::STAGE_COUNT_ON_SAGAMAP;
constexpr float kStoneRadius = 0.95f;
constexpr float kFirstHop = 0.6f;
constexpr float kHopSeconds = 0.36f;
// The time from one take-off to the next. It exceeds kHopSeconds by 0.1, which is the rest on a
// stone, and AddHops needs part of that rest for the squash after landing.
constexpr float kHopPeriod = 0.46f;
constexpr float kHopHeight = 1.1f;
constexpr float kTravellerScale = 1.0f;

constexpr art::Shot kOpeningShot{.Target = {0, 1.6f, -3.5f}, .Distance = 16.5f, .Pitch = 50};
/// Low enough that the nearest stone's number stands clear above the prompt at the bottom.
constexpr art::Shot kClosingShot{.Target = {0, 0.45f, -0.4f}, .Distance = 20.5f, .Pitch = 27};

/// When the traveller comes down on a stone.
constexpr float LandingOn(int stone)
{
    // Stone 1 is reached at 0.6 + 0.36 = 0.96 seconds, and stone 4 at 0.6 + 3 * 0.46 + 0.36 =
    // 2.34. Stone 0 is where the traveller starts; its 0.5 just sets the moment its number lights
    // up, shortly before the first hop at 0.6.
    return kFirstHop + kHopPeriod * static_cast<float>(stone - 1) + kHopSeconds;
}

constexpr float kArrival = LandingOn(kStoneCount - 1);
// Changing the hop timings or adding stones must still leave the arrival inside the clip. With
// five stones, 2.34 against 2.7 leaves 0.36 seconds for the celebration.
static_assert(kArrival < kJourneySeconds);

void AddStone(Node& root, bool heaven, Vec3 top, int variant)
{
    if (heaven) {
        // `top` is where the traveller's feet land, so the dais is lowered by its own height to
        // bring its surface there. The rock takes the top directly.
        const Vec3 foot = top - kUp * art::kDaisHeight;
        art::AddCloudPlatform(root, foot, kStoneRadius * 1.1f);
        art::AddDais(root, foot, kStoneRadius);
    } else {
        art::AddRock(root, top, kStoneRadius * 1.05f, variant);
    }
}

/// The level's number stands at the front of its stone, and turns to gold as the traveller lands there.
void AddNumber(Node& root, Clip& journey, bool heaven, Vec3 top, int number, float reachedAt)
{
    auto& text = root.AddChild("Number", {.Position = top + Vec3(0, 0.14f, -kStoneRadius - 0.32f)}).Add<TextRenderer>();
    text.Text = std::to_string(number);
    text.Style = art::ui::CaptionStyle(art::ui::InkOf(heaven), 0.7f);
    text.Box = {2, 1.2f};
    text.FacesCamera = true;

    // Dereferencing FillBottom requires a caption style that has a second fill colour. The number
    // swells to 1.5 and is back to normal 0.35 seconds after the landing; for a last landing at
    // 2.34 that is 2.69, just within the journey.
    journey.Tint(text, text.Style.Fill, {{reachedAt, kWhite}, {reachedAt + 0.1f, art::colors::kPaleGold}})
        .Tint(text, *text.Style.FillBottom, {{reachedAt, kWhite}, {reachedAt + 0.1f, art::colors::kGold}})
        .Scale(text.Node(), {{reachedAt, 1}, {reachedAt + 0.1f, 1.5f}, {reachedAt + 0.35f, 1}});
}

// Divides a hop between two nodes: the feet travel straight from stone to stone, while the body
// inside them rises, falls and stretches. The arc can thus be shaped without regard to where the
// stones are.
void AddHops(Clip& journey, Node& feet, Node& body, const SagaStage& stage)
{
    Keys<Vec3> path;
    Keys<Vec3> heights;
    Keys<Vec3> squash;
    for (int stone = 1; stone < kStoneCount; ++stone) {
        const float landing = LandingOn(stone);
        const float takeOff = landing - kHopSeconds;
        const float peak = landing - kHopSeconds / 2;
        // The next take-off key repeats the stone just landed on, which holds the traveller still
        // between hops. Hop 2 leaves stone 1 at 1.06, after landing there at 0.96, and comes down
        // at 1.42.
        path.insert(path.end(), {{takeOff, stage.Stones[stone - 1]}, {landing, stage.Stones[stone], Ease::Linear}});
        // Slowing on the way up and speeding up on the way down gives the curve of a thrown body.
        heights.insert(heights.end(),
                       {{takeOff, {}}, {peak, kUp * kHopHeight, Ease::OutQuad}, {landing, {}, Ease::InQuad}});
        // Tall at the peak, flattest 0.04 seconds after landing, and back to normal at the next
        // take-off, 0.06 later. A rest shorter than 0.04 would put these keys out of order.
        squash.insert(squash.end(),
                      {{takeOff, Vec3(1)}, {peak, {0.92f, 1.12f, 0.92f}}, {landing + 0.04f, {1.15f, 0.8f, 1.15f}}});
    }
    // No take-off follows the last landing, so the squash needs a key of its own to recover.
    squash.push_back({kArrival + 0.2f, Vec3(1)});
    journey.Position(feet, path).Offset(body, heights).Stretch(body, squash);
}

void AddTraveller(Node& root, Clip& journey, const SagaStage& stage)
{
    Node& feet = root.AddChild("Traveller", {.Position = stage.Stones.front()});
    art::Figure& soul =
        art::AddFigure(feet, art::SoulLook(0), {.Euler = art::kFacingCamera, .Scale = Vec3(kTravellerScale)});
    AddHops(journey, feet, soul.Node(), stage);

    // Effect and position are captured by value, as the closure runs during playback, long after
    // the loop variables and temporaries are gone. The root is captured by reference and holds the
    // animator that plays the clip.
    const auto effectAt = [&root](art::Effect effect, Vec3 position) {
        return [&root, effect, position] { art::PlayEffect(root, effect, position, {.Mode = TimeMode::Unscaled}); };
    };
    for (int stone = 1; stone < kStoneCount; ++stone) {
        journey.Event(LandingOn(stone), effectAt(art::Effect::Sparkles, stage.Stones[stone]));
    }
    // The last stone gets confetti on top of the sparkles added in the loop, one unit higher.
    journey.Event(kArrival, effectAt(art::Effect::Confetti, stage.Stones.back() + kUp)).Event(kArrival, [&soul] {
        soul.Play(art::Move::Cheer);
    });
}

void AddKeeper(Node& root, Clip& journey, const SagaStage& stage)
{
    // The keeper stands on the opposite side from the last stone, so that the arriving traveller
    // does not hide it. A last stone at x 0.5 gives side -1: the keeper is at x -1.7 and turned by
    // -15 degrees.
    const float side = stage.Stones.back().x < 0 ? 1 : -1;
    const art::Look look = stage.IsHeaven ? art::AngelLook(stage.Keeper) : art::ImpLook(stage.Keeper);
    const Pose pose{.Position = {side * 1.7f, 1.3f, 4.6f}, .Euler = art::kFacingCamera + Vec3(0, side * 15, 0)};
    art::Figure& keeper = art::AddFigure(root, look, pose).On("Idle", art::Move::Hover);
    journey.Event(kArrival, [&keeper] { keeper.Play(art::Move::Greet); });
}

void AddCamera(Node& root, Clip& journey)
{
    Camera& camera = art::AddStageCamera(root, kOpeningShot);
    camera.Order = draw_order::kMetaScreenCamera;
    camera.CullingMask = MaskOf(kMetaScreenLayer);
    // Nothing in the world responds to the pointer; the tap comes through the canvas made in the
    // map scene.
    camera.PointerMask = 0;
    const Pose from = kOpeningShot.ToPose();
    const Pose to = kClosingShot.ToPose();
    // Position and angle share their key times, so the camera holds the opening shot for 0.3
    // seconds and then moves and tilts as one until the journey ends.
    journey.Position(camera.Node(), {{0.3f, from.Position}, {kJourneySeconds, to.Position}})
        .Euler(camera.Node(), {{0.3f, from.Euler}, {kJourneySeconds, to.Euler}});
}

LightAndShadowSettings AddSurroundings(Node& root, bool heaven)
{
    const art::Stage clearing{.Center = {0, 0, -1.5f}, .Size = {5.4f, 13}, .HasFloor = false};
    if (heaven) {
        art::AddHeavenBackdrop(root, clearing);
        // The lighting is returned to be stored in the stage's state and is not applied here,
        // because several stages are built together.
        return {.CustomSkyBox = art::HeavenSky(kClosingShot.Distance), .CustomSun = art::AddHeavenSun(root)};
    }
    art::AddHellBackdrop(root, clearing);
    return {.CustomSkyBox = art::HellSky(kClosingShot.Distance), .CustomSun = art::AddHellSun(root)};
}

}  // namespace

SagaMapStates& BuildSagaStage(Node& root, const SagaStage& stage, int index)
{
    auto& events = root.Add<AnimEventTriggerDetector>();
    auto& state = root.Add<SagaMapStates>(events);
    state.Lighting = AddSurroundings(root, stage.IsHeaven);

    Clip journey(kJourneySeconds);
    for (int stone = 0; stone < kStoneCount; ++stone) {
        AddStone(root, stage.IsHeaven, stage.Stones[stone], stone);
        // Numbers run on from stage to stage, starting at 1. With five stones a stage, stone 2 of
        // stage 1 shows 1 * 5 + 2 + 1 = 8.
        AddNumber(root, journey, stage.IsHeaven, stage.Stones[stone], index * kStoneCount + stone + 1,
                  LandingOn(stone));
    }
    AddTraveller(root, journey, stage);
    AddKeeper(root, journey, stage);
    AddCamera(root, journey);
    // The closing cue goes in after the other functions have added their parts, and the clip is
    // then complete for the animator.
    root.Add<Animator>().AddState("Journey", journey.Event(kJourneySeconds, events.Cue()));

    RunUnscaled(root);
    return state;
}

}  // namespace game
