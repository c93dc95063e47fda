/*
 * Builds the hidden saga map: one container with a node for each entry of kSagaStages, and a tap
 * target shared by them. A stage's node gets its world from BuildSagaStage and its title, progress
 * row and prompt from AddCaptions. The captions are timed by kJourneySeconds, so the prompt
 * appears as the journey in the world ends. Everything below the container starts switched off,
 * and the SagaMapManager receives the references it needs to show it.
 */
#include "game/screens/saga/saga_map_scene.h"

#include "engine/scene/node.h"
#include "game/art/ui/icons.h"
#include "game/art/ui/mascots.h"
#include "game/art/ui/text_styles.h"
#include "game/face/layers.h"
#include "game/screens/saga/saga_stages.h"
#include "game/screens/staging.h"

namespace game {

using namespace engine;
namespace ui = art::ui;

namespace {

constexpr float kClosingDelay = 0.3f;
// Taken from the table, so a stage added there also gets its badge, its node and its entry in
// States.
constexpr int kStageCount = static_cast<int>(std::size(kSagaStages));

/// A badge for each stage: ticked, showing its keeper, or locked.
void AddProgress(Node& canvas, int current, Clip& entrance)
{
    constexpr float kSpacing = 190;
    // Measured from the centre of the first badge to that of the last: four stages give 190 * 3 =
    // 570.
    constexpr float kLength = kSpacing * (kStageCount - 1);
    Node& row = AddElement(canvas, "Progress", {.At = anchor::kTop, .Offset = {0, -310}});
    AddImage(row, "Track", ui::Pill(ui::Hue::Night), {.Size = {kLength, 56}});
    const float travelled = kSpacing * static_cast<float>(current);
    // The gold bar is centred on its own middle, so it is shifted to start at the first badge. For
    // stage 2 it is 380 long with an offset of -95 and spans -285 to 95, which is where badge 2
    // stands. At stage 0 its length would be zero, so it is left out.
    if (current > 0) {
        AddImage(row, "Travelled", ui::Pill(ui::Hue::Gold),
                 {.Offset = {(travelled - kLength) / 2, 0}, .Size = {travelled, 56}});
    }
    for (int index = 0; index < kStageCount; ++index) {
        const Vec2 place{kSpacing * static_cast<float>(index) - kLength / 2, 0};
        const ui::Hue hue = index < current ? ui::Hue::Green : index == current ? ui::Hue::Gold : ui::Hue::Grey;
        Node& badge = ui::AddPicture(row, "Badge", ui::RoundFace(hue), place, index == current ? 1.25f : 0.9f).Node();
        if (index == current) {
            ui::AddPicture(badge, "Keeper", ui::MascotFace(kSagaStages[index].IsHeaven, ui::Mood::Glad), {0, 12},
                           0.33f);
        } else {
            ui::AddPicture(badge, "Sign", index < current ? ui::CheckIcon() : ui::LockIcon(), {0, 3}, 0.48f);
        }
        // Each badge starts 0.08 seconds after the one before: the first at 0.3, the fourth at
        // 0.54.
        entrance.Scale(badge, PopIn(0.3f + 0.08f * static_cast<float>(index)));
    }
}

// Returns the outer node for the entrance to scale, while the throb scales the face inside it. On
// one node the two animations would fight over the same scale. The prompt is just a picture; taps
// go to the area made by AddTapToContinue.
Node& AddPrompt(Node& canvas)
{
    constexpr ui::Hue kHue = ui::Hue::Green;
    Node& prompt = AddElement(canvas, "Prompt", {.At = anchor::kBottom, .Offset = {0, 240}});
    Node& face = AddImage(prompt, "Face", ui::ButtonFace(kHue), {.Size = {700, 180}}).Node();
    AddLabel(face, "Caption", "Tap to Continue", ui::CaptionStyle(ui::ColorsOf(kHue).Line),
             {.Offset = {0, 10}, .Size = {590, 130}});
    // Begins and ends at scale 1, so the loop has no visible jump.
    AddUnscaledAnimator(face).AddState("Throb", Clip(1).Loop().Scale(face, {{0, 1}, {0.5f, 1.06f}, {1, 1}}));
    return prompt;
}

void AddCaptions(Node& stageRoot, const SagaStage& stage, int index)
{
    const ui::Hue hue = stage.IsHeaven ? ui::Hue::Blue : ui::Hue::Red;
    Node& canvas = AddCanvas(stageRoot, "Captions", draw_order::kMetaScreenCanvas).Node();
    Node& ribbon =
        AddImage(canvas, "Ribbon", ui::Ribbon(hue), {.At = anchor::kTop, .Offset = {0, -150}, .Size = {1020, 200}})
            .Node();
    TextStyle style = ui::TitleStyle(stage.IsHeaven, 88);
    style.OutlineColor = ui::ColorsOf(hue).Line;
    AddLabel(ribbon, "Title", stage.Title, style, {.Offset = {0, 22}, .Size = {780, 140}});

    // The clip outlasts the journey by a second, 3.7 in all, because the prompt does not begin to
    // pop in until 2.7.
    Clip entrance =
        Clip(kJourneySeconds + 1).Scale(ribbon, PopIn(0.2f)).Scale(AddPrompt(canvas), PopIn(kJourneySeconds));
    // Adds the badges' tracks to the same clip, so it has to come before the clip goes to the
    // animator.
    AddProgress(canvas, index, entrance);
    AddUnscaledAnimator(canvas).AddState("Entrance", entrance);
}

Button& AddTapToContinue(Node& container)
{
    // One order above the captions, so that the title and prompt do not lie over the touch area.
    Node& canvas = AddCanvas(container, "TapTarget", draw_order::kMetaScreenCanvas + 1).Node();
    Node& area = AddTouchArea(canvas, "TapToContinue").Node().SetActive(false);
    auto& button = area.Add<Button>();
    // A scale of 1 means no shrinking when pressed, as there is no visible button to shrink.
    button.PressedScale = 1;
    return button;
}

}  // namespace

SagaMapManager& AddSagaMap(Node& parent)
{
    auto& map = parent.AddChild("SagaMap").Add<SagaMapManager>();
    // The stage cameras draw this layer and no other, so a world outside it would not be seen.
    Node& container = map.Node().AddChild("Container").SetLayer(kMetaScreenLayer).SetActive(false);
    for (int index = 0; index < kStageCount; ++index) {
        Node& root = container.AddChild(kSagaStages[index].Title).SetActive(false);
        // States follows the order of kSagaStages, so a position in one is a position in the
        // other. The same index sets the level numbers on the stones and the current badge in the
        // captions.
        map.States.emplace_back(BuildSagaStage(root, kSagaStages[index], index));
        AddCaptions(root, kSagaStages[index], index);
    }
    map.Container = container;
    // Placed beside the stages, not inside one, so a single button serves them all and is hidden
    // along with the container.
    map.TapToContinue = AddTapToContinue(container);
    map.ClosingDelayAfterClick = kClosingDelay;
    return map;
}

}  // namespace game
