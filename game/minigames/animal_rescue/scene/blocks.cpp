#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/face/input_event_handler.h"
#include "game/minigames/animal_rescue/rules/yard.h"
#include "game/minigames/animal_rescue/scene/meshes.h"
#include "game/minigames/animal_rescue/scene/pieces.h"

namespace game::animal_rescue {

using namespace engine;

namespace {

constexpr float kColliderHeight = 1.6f;
/// The collider keeps clear of its neighbours', so that a ray along a row never grazes the next one.
constexpr float kColliderInset = 0.4f;
constexpr float kPressSeconds = 0.18f;
constexpr float kNudgeSeconds = 0.28f;
constexpr float kShakeSeconds = 0.32f;
constexpr float kArrowLift = 1.62f;

/// Sinks a little under the finger.
Clip PressClip(Node& look)
{
    return Clip(kPressSeconds)
        .Stretch(look, {{0, Vec3(1)}, {0.06f, {1.04f, 0.88f, 1.04f}}, {kPressSeconds, Vec3(1), Ease::OutBack}});
}

/// Leans along its axis and back: the swipe was understood, but something is already in the way.
Clip NudgeClip(Node& look, Vec3 axis)
{
    return Clip(kNudgeSeconds)
        .Offset(look, {{0, {}}, {0.08f, axis * 0.12f}, {0.16f, axis * -0.08f}, {kNudgeSeconds, {}}})
        .Turn(look, {{0, {}}, {0.08f, {0, 0, -3}}, {kNudgeSeconds, {}}});
}

/// Jolts as it runs into something, or as something runs into it.
Clip ShakeClip(Node& look)
{
    return Clip(kShakeSeconds)
        .Stretch(
            look,
            {{0, Vec3(1)}, {0.05f, {0.94f, 1.08f, 1.05f}}, {0.16f, {1.03f, 0.97f, 0.99f}}, {kShakeSeconds, Vec3(1)}})
        .Turn(look, {{0, {}}, {0.05f, {0, 2.5f, 0}}, {0.12f, {0, -2, 0}}, {0.2f, {0, 1, 0}}, {kShakeSeconds, {}}});
}

}  // namespace

RescueBlockController& AddBlockNode(Node& level, std::string name, const BlockLayout& block,
                                    AnimalRescueMiniGameManager& manager)
{
    const bool across = block.Orientation == BlockOrientation::Horizontal;
    const float length = yard::kCell * static_cast<float>(block.Size) - kColliderInset;
    const float width = yard::kCell - kColliderInset;
    Node& node = level.AddChild(std::move(name), {yard::CentreOf(block)});
    node.SetTag("Block");
    node.Add<BoxCollider>(across ? Vec3(length, kColliderHeight, width) : Vec3(width, kColliderHeight, length));
    node.Add<InputEventHandler>();
    auto& controller = node.Add<RescueBlockController>();
    controller.Manager = manager;
    controller.Orientation = block.Orientation;
    controller.Size = block.Size;
    return controller;
}

RescueBlockController& AddBlock(Node& level, const BlockLayout& block, AnimalRescueMiniGameManager& manager)
{
    const bool across = block.Orientation == BlockOrientation::Horizontal;
    RescueBlockController& controller = AddBlockNode(level, across ? "Crate" : "HayBale", block, manager);
    Node& node = controller.Node();

    // The props lie along x: a bale turns to lie along z.
    Node& pivot = node.AddChild("Hint");
    Node& look = pivot.AddChild("Look", {{0, -yard::kBlockY, 0}, {0, across ? 0.0f : 90.0f, 0}});
    const Mesh mesh = across ? CrateMesh(block.Size) : HayBaleMesh(block.Size);
    AddModel(look, "Model", mesh);
    AddModel(look, "Arrow", SlideArrowMesh(), {{0, kArrowLift, 0}}, {.CastsShadow = false});
    Animator& animator = look.Add<Animator>();
    animator.AddState("Rest", Clip())
        .AddTriggeredState("Press", PressClip(look), "Rest")
        .AddTriggeredState("Nudge", NudgeClip(look, across ? kRight : kForward), "Rest")
        .AddTriggeredState("Shake", ShakeClip(look), "Rest");
    controller.Look = animator;
    controller.HintPivot = pivot;
    return controller;
}

}  // namespace game::animal_rescue
