/*
 * Assembles the playable scene and hands it to the game through Entry. BuildYard makes what the
 * variants share, which is the camera, truck, dock, scenery and helper figure, and passes the
 * manager its references. For each layout it also stores a function that, when called, builds the
 * crates and the fruit and then the hint. The hint comes last because it searches among the crates
 * and fruit just made.
 */
#include <algorithm>

#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "game/art/characters/figure.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/stage_camera.h"
#include "game/face/easy_tutorial_handler.h"
#include "game/face/layers.h"
#include "game/minigames/matching_crates/matching_crates.h"
#include "game/minigames/matching_crates/scene/pieces.h"

namespace game::matching_crates {
namespace {

using engine::Node;
using engine::Vec3;

constexpr art::Shot kShot{.Target = {0, 1.1f, 2.1f}, .Distance = 12, .Pitch = 44};
constexpr art::Stage kStage{.Center = {0, 0, 2.5f}, .Size = {7, 14}, .HasLandmark = false, .HasRims = false};
/// Where the lane's z of 0 lies, so that the middle slot is in the middle of the picture.
constexpr float kLaneX = -10 * kLaneScale;
/// Waiting crates queue up off the right of the picture.
constexpr float kFirstWaitingZ = 14;
// In the lane's units: after enlargement by 1.2, waiting crates stand 1.44 apart in the world.
constexpr float kWaitingGap = 1.2f;
/// The angel hovers over the row, where it sees every crate and each one drives off beneath it.
constexpr Vec3 kLoaderSpot{0.2f, kDockTop - 0.2f, 3.75f};

// The fruit lie on a grid over the bed, a little askew, in an order that the variant's number keeps the same.
constexpr int kColumns = 6;
// Six columns by five rows give 30 places, the most fruit a layout may ask for.
constexpr int kRows = 5;
constexpr float kColumnGap = 0.56f;
constexpr float kRowGap = 0.53f;
// Keeps the outer fruit off the walls: 2.5 * 0.56 + 0.06 + 0.25 = 1.71 against the bed's 1.75, and
// 2 * 0.53 + 0.06 + 0.25 = 1.37 against 1.4.
constexpr float kJitter = 0.06f;
// Fruit start this far above their resting height, so they settle onto the floor and do not begin
// inside it.
constexpr float kDropHeight = 0.04f;

constexpr float kHintDelay = 1.2f;
constexpr float kHintSeconds = 1.3f;

void AddFruitOnBed(Node& fruitParent, const LevelLayout& layout, std::uint64_t seed)
{
    // The shuffle and the shifts draw from this one sequence, so an extra draw anywhere changes
    // the places that follow.
    engine::RandomGenerator random(seed);
    std::vector<int> cells(kColumns * kRows);
    for (int i = 0; i < kColumns * kRows; ++i) {
        cells[i] = i;
    }
    random.Shuffle(cells);
    std::vector<Fruit> kinds;
    for (int kind = 0; kind < kFruitKinds; ++kind) {
        // The list is grouped by kind; the mixing comes from the shuffled cells that it is paired
        // with.
        kinds.insert(kinds.end(), static_cast<std::size_t>(layout.FruitCounts.at(kind)), static_cast<Fruit>(kind));
    }
    // Checked before anything is placed, because the loop below uses the same index for both
    // lists.
    if (kinds.size() > cells.size()) {
        throw std::length_error("More fruit than the truck bed holds");
    }
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Cell 13 is column 1, row 2, which puts the fruit at x = -0.84 and z = -0.1 before the
        // shift.
        const int column = cells[i] % kColumns;
        const int row = cells[i] / kColumns;
        const Vec3 place(
            (static_cast<float>(column) - (kColumns - 1) / 2.0f) * kColumnGap + random.Range(-kJitter, kJitter),
            kBedTop + kFruitRadius + kDropHeight,
            kBedMiddleZ + (static_cast<float>(row) - (kRows - 1) / 2.0f) * kRowGap + random.Range(-kJitter, kJitter));
        AddFruit(fruitParent, kinds[i], place, random.Range(0.0f, 360.0f));
    }
}

/// The hand carries a fruit that the first crate wants over to it, until any fruit is touched.
void AddHint(Node& level, engine::Camera& camera, MatchDuplicatesLevelData& data, Node& fruitParent)
{
    // Needs at least one crate in the layout, since front() of an empty list is undefined.
    const int wanted = data.ReleaseCases.front()->FruitIndex;
    const auto fruit = fruitParent.FindAllInChildren<MoveableObject>(engine::Search::IncludeInactive);
    const auto first = std::ranges::find_if(fruit, [wanted](const auto& each) { return each->FruitIndex == wanted; });
    if (first == fruit.end()) {
        return;
    }
    // A single crate is shown in the middle. With more, the hand goes one lane unit to the left,
    // to x = -1.2, which is the lane's z of 9.
    const float slotX = data.ReleaseCases.size() < 2 ? 0 : -kLaneScale;
    // The target is at 0.7 + 0.25 + 1.25 = 2.2, the height at which a fruit is carried over the
    // bed.
    Node& target =
        level.AddChild("HintTarget", {{slotX, kBedTop + kFruitRadius + MoveableObject::_POSITION_Y_OFFSET, kRowZ}});
    GenericTutorialBehaviour& tutorial = AddTutorial(
        level, {{camera, HandActionTypes::Drag, (*first)->Node(), target, LoopTypes::Normal, kHintSeconds}});
    tutorial.StartTutorial(kHintDelay);
    // The hint listens to each fruit found and not just to the one it shows, so picking up a
    // different one ends it too.
    for (const auto& each : fruit) {
        each->Node().Get<InputEventHandler>().PointerDowned.Add(
            &tutorial, [&tutorial](const engine::PointerEvent&) { tutorial.EndTutorial(); });
    }
}

MiniGameManager& BuildYard(Node& root)
{
    auto& manager = root.Add<MatchDuplicatesMiniGameManager>();
    engine::Camera& camera = art::AddStageCamera(root, kShot);
    // The walls and the areas of the play are there for the fruit, not for the finger.
    camera.PointerMask &= ~engine::MaskOf(kFrameLayer);
    manager._camera = camera;
    manager.Lighting = {.CustomSkyBox = art::HeavenSky(), .CustomSun = art::AddHeavenSun(root)};
    manager._canvas = engine::AddCanvas(root, "Canvas", draw_order::kMiniGameCanvas);

    art::AddHeavenBackdrop(root, kStage);
    AddDock(root);
    AddOrchard(root);
    const TruckColliders colliders = AddTruck(root);
    manager._truckArea = colliders.Bed;
    manager._truckBackCollider = colliders.Back;
    manager._releaseArea = colliders.Release;
    // Level with a fruit resting on the middle of the bed.
    manager._resetTransform = root.AddChild("ResetPoint", {{0, kBedTop + kFruitRadius, kBedMiddleZ}});
    Node& fruitParent = root.AddChild("Fruit");
    manager._moveableParent = fruitParent;
    art::Figure& loader = art::AddFigure(root, art::AngelLook(2),
                                         {.Position = kLoaderSpot, .Euler = {0, 190, 0}, .Scale = engine::Vec3(0.72f)});
    manager.Loader = loader.On("Idle", art::Move::Hover);

    const auto& layouts = LevelLayouts();
    for (std::size_t variant = 0; variant < layouts.size(); ++variant) {
        // The function runs later, after BuildYard has returned, and keeps references to the
        // layout, the fruit's parent and the camera, so these must live as long as the level data.
        manager._levelData.emplace_back(
            [&layout = layouts[variant], variant, &fruitParent, &camera](Node& level) -> MatchDuplicatesLevelData& {
                // The seed is the variant's index plus 1, so each variant has its own arrangement
                // and repeats it when built again.
                MatchDuplicatesLevelData& data = BuildLevel(level, layout, fruitParent, variant + 1);
                AddHint(level, camera, data, fruitParent);
                return data;
            });
    }
    return manager;
}

}  // namespace

MatchDuplicatesLevelData& BuildLevel(Node& level, const LevelLayout& layout, Node& fruitParent, std::uint64_t seed)
{
    auto& data = level.Add<MatchDuplicatesLevelData>();
    // The quarter turn lays the lane's z along the world's x, so a crate at z = 14 stands at -12 +
    // 14 * 1.2 = 4.8.
    Node& lane = level.AddChild("Lane", {{kLaneX, kDockTop, kRowZ}, {0, 90, 0}, Vec3(kLaneScale)});
    float waiting = kFirstWaitingZ;
    for (const CrateLayout& crate : layout.Crates) {
        // The crates are kept in the layout's order, and the hint takes the first of them as the
        // one to serve.
        data.ReleaseCases.emplace_back(AddCrate(lane, crate, waiting));
        waiting += kWaitingGap;
    }
    AddFruitOnBed(fruitParent, layout, seed);
    return data;
}

MiniGameEntry Entry()
{
    // The count comes from the same list that BuildYard walks, so each variant offered has a
    // function to build it.
    return {MiniGameTypes::BorderHeaven, static_cast<int>(LevelLayouts().size()), BuildYard};
}

}  // namespace game::matching_crates
