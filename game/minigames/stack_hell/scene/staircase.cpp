/*
 * Builds the staircase at the end of the road, one step per multiplier, with fires, rays and
 * embers around it. Each step joins its visible block, cap and label to ground for the tower to
 * stand on and a trigger on its front that carries the multiplier. When that trigger reports
 * contact, StepGlow sets off the step's animator, which flashes the cap, swells the label and
 * fires two bursts. Heights count in kUnit, so each step rises by one block of the tower.
 */
#include <string>

#include "engine/motion/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/text_renderer.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/scenery/sky.h"
#include "game/art/ui/text_styles.h"
#include "game/minigames/stack_hell/rules/triggers.h"
#include "game/minigames/stack_hell/scene/pieces.h"

namespace game::stack_hell {
namespace {

using namespace engine;

constexpr float kStepWidth = kRoadHalfWidth * 2;
/// A step's front, which takes the block that runs into it: from just above the step below to just under its top.
constexpr float kRiserMargin = 0.15f;
constexpr float kRiserDepth = 0.35f;
/// It reaches out ahead of the step, so that it takes the block before the tower has come onto the step.
constexpr float kRiserLead = 0.3f;
constexpr float kGlowSeconds = 0.5f;
constexpr float kLabelSize = 1.3f;
constexpr float kTopThickness = 0.18f;
constexpr float kFrontShade = 0.45f;
constexpr float kLabelDepth = 1.4f;

/// Lower steps are ember red, and they turn to gold towards the top.
Color StepPaint(int multiplier)
{
    // Runs from 0 at the first step to 1 at the last, so kStepCount has to be more than one. With
    // 11 steps, multiplier 6 would give 5 / 10 = 0.5, halfway between red and gold.
    const float share = static_cast<float>(multiplier - 1) / (kStepCount - 1);
    return Lerp(Rgb(0xC8242A), art::colors::kGold, share);
}

/// Lights up once its step has been reached.
class StepGlow : public Component {
public:
    Ref<FinishBlockTrigger> Step;
    Ref<engine::Animator> Animator;

private:
    void OnUpdate() override
    {
        // Polls the trigger's flag, then switches itself off, so the step lights up once and costs
        // no further updates.
        if (Step->IsInteract) {
            Animator->SetTrigger("Reached");
            SetEnabled(false);
        }
    }
};

// The step's own origin is at its front edge on the road's height, so z runs from 0 at the front
// to the step's depth at the back, and `top` is a height above the road.
void AddStep(Node& stairs, int multiplier)
{
    const float top = static_cast<float>(multiplier) * kUnit;
    // The last step is drawn longer by kRunOut, to give the tower room to come to rest.
    const float depth = multiplier == kStepCount ? kStepDepth + kRunOut : kStepDepth;
    Node& step = stairs.AddChild("Step", {.Position = {0, 0, static_cast<float>(multiplier - 1) * kStepDepth}});
    // The block reaches down to the lava's level, not just to the step below, so no gap shows
    // under the stairs at the sides.
    const float height = top - art::kLavaLevel;
    const Mesh block =
        Mesh::Named("stair step", [] { return shapes::Box(Vec3(1), 0.04f, art::Glowing(kWhite, 0.2f)); });
    // A darker front under a bright top, so that each step stands out from the one behind it.
    AddModel(step, "Block", block, {.Position = {0, top - height / 2, depth / 2}, .Scale = {kStepWidth, height, depth}},
             {.Tint = Lerp(StepPaint(multiplier), art::colors::kLavaCrust, kFrontShade)});
    // The cap stands 0.01 above the block and 0.02 out on each side. Faces lying in the same plane
    // would flicker against each other.
    Node& shown = AddModel(step, "Top", block,
                           {.Position = {0, top - kTopThickness / 2 + 0.01f, depth / 2},
                            .Scale = {kStepWidth + 0.04f, kTopThickness, depth + 0.04f}},
                           {.Tint = StepPaint(multiplier)});
    const Mesh edge = Mesh::Named(
        "stair edge", [] { return shapes::Box(Vec3(1), 0.03f, art::Glowing(art::colors::kLavaYellow, 0.9f)); });
    AddModel(step, "Edge", edge, {.Position = {0, top - 0.04f, 0.06f}, .Scale = {kStepWidth + 0.1f, 0.12f, 0.16f}});

    // On the step's top, which the camera looks down on.
    auto& label = step.AddChild("Label", {.Position = {0, top + 0.02f, kLabelDepth / 2 + 0.2f}, .Euler = {90, 0, 0}})
                      .Add<TextRenderer>();
    label.Text = "x" + std::to_string(multiplier);
    label.Style = art::ui::CaptionStyle(art::colors::kHellInk, kLabelSize);
    label.Box = {kStepWidth, kLabelDepth};

    AddGround(step.AddChild("Footing", {.Position = {0, 0, kStepDepth / 2}}), {kStepWidth, height, kStepDepth}, top);
    if (multiplier == kStepCount) {
        // The footing covers only the normal depth, so the last step needs this second piece. It
        // begins where the footing ends and shares its top, which leaves no ledge between them.
        AddGround(step.AddChild("RunOut", {.Position = {0, 0, kStepDepth + kRunOut / 2}}), {kStepWidth, kUnit, kRunOut},
                  top);
    }
    // With a depth of 0.35 and a lead of 0.3, the trigger runs from 0.3 ahead of the step's front
    // to 0.05 behind it. In height it covers the one unit that this step adds, less 0.15 at either
    // end, so blocks above or below that level pass it by.
    Node& riser = step.AddChild("Riser", {.Position = {0, top - kUnit / 2, kRiserDepth / 2 - kRiserLead}});
    riser.Add<FinishBlockTrigger>().Multiplier = multiplier;
    AddTriggerBox(riser, {kStepWidth, kUnit - 2 * kRiserMargin, kRiserDepth});

    auto& paint = shown.Get<MeshRenderer>();
    Clip reached(kGlowSeconds);
    reached
        .Tint(paint, paint.Material.Flash,
              {{0, art::colors::kLavaYellow.WithAlpha(0.8f)}, {kGlowSeconds, kTransparent}})
        .Scale(label.Node(), Keys<float>{{0, 1}, {0.15f, 1.5f, Ease::OutQuad}, {kGlowSeconds, 1.15f, Ease::OutBack}})
        .Event(0, [&step, top] {
            art::PlayEffect(step, art::Effect::FireBurst, step.ToWorld({-kRoadHalfWidth + 0.4f, top, 0.3f}),
                            {.Scale = 0.7f});
            art::PlayEffect(step, art::Effect::FireBurst, step.ToWorld({kRoadHalfWidth - 0.4f, top, 0.3f}),
                            {.Scale = 0.7f});
        });
    auto& glow = step.Add<StepGlow>();
    glow.Step = riser.Get<FinishBlockTrigger>();
    // The empty "Waiting" state comes first, so nothing plays until StepGlow sets the "Reached"
    // trigger. The two names have to match.
    glow.Animator = step.Add<Animator>().AddState("Waiting", Clip()).AddTriggeredState("Reached", reached);
}

}  // namespace

void AddStaircase(Node& level, float z)
{
    Node& stairs = level.AddChild("Staircase", {.Position = {0, 0, z}});
    for (int multiplier = 1; multiplier <= kStepCount; ++multiplier) {
        AddStep(stairs, multiplier);
    }
    // The fiery light that the staircase climbs into.
    const Vec3 summit(0, kStepCount * kUnit, kStairsLength + 3);
    art::AddRays(stairs, summit + Vec3(0, 3, 6), 26, art::colors::kLavaYellow.WithAlpha(0.5f));
    art::AddGlow(stairs, summit + Vec3(0, 2, 4), 20, art::colors::kLavaOrange.WithAlpha(0.7f));
    for (const float side : {-1.0f, 1.0f}) {
        // Every third step has a fire on both sides, just beyond its edge. For i = 3 that is the
        // fourth step: the height is 4 units, its top, and z is 3.5 step depths, its middle.
        for (int i = 0; i < kStepCount; i += 3) {
            art::AddEffect(stairs, art::Effect::Fire,
                           {side * (kRoadHalfWidth + 0.2f), static_cast<float>(i + 1) * kUnit,
                            (static_cast<float>(i) + 0.5f) * kStepDepth},
                           {.Scale = 0.8f});
        }
    }
    art::AddEmbers(stairs, summit, {kStepWidth, 6, 8}, 30);
}

}  // namespace game::stack_hell
