/*
 * Puts together the rider that travels the road: a root with the spline follower, a model under
 * it, the tower of blocks and a demon on top. AddRider wires the follower, steering target, model
 * and reach first, then the stack, then the demon, because Antics::Hook subscribes through the
 * rider's StackBehaviour. From then on the events of the rider and the stack reach Antics, which
 * answers with moves, tweens and effects, while its late update watches for the ride starting and
 * ending. The trigger box and ground helpers at the end also serve the staircase.
 */
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/scenery/sky.h"
#include "game/minigames/stack_hell/rules/triggers.h"
#include "game/minigames/stack_hell/scene/pieces.h"

namespace game::stack_hell {
namespace {

using namespace engine;
using art::Move;

constexpr float kRiderScale = 0.85f;
/// From just under the road to far above the tallest tower.
constexpr float kReachHeight = 60;
constexpr float kReachWidth = 0.9f;
/// The tower's trigger is a little smaller than a block, so that it touches only what lies at its own height.
constexpr Vec3 kBlockReach{0.8f, 0.8f, 0.9f};
constexpr float kSpeedUpValue = 0.12f;
constexpr float kTurnSeconds = 0.4f;
constexpr float kPopScale = 1.35f;
constexpr float kPopSeconds = 0.25f;
constexpr float kTumbleDegrees = 70;
constexpr float kTumbleSeconds = 0.5f;
constexpr float kFallSeconds = 0.75f;
/// The rider falls this far past the road's edge, into the lava.
constexpr float kFallBeyondRoad = 1.3f;

// Serves as the stack's StackBlockPrefab, and AddStack also makes the rider's first block with it.
// The body is kinematic and has no gravity, so physics neither pushes the block nor drops it.
// Stack is left unset here; AddStack fills it in for the first block.
CollectibleBlockOnStack& MakeStackBlock(Node& node)
{
    AddModel(node, "Brimstone", Mesh::Named("brimstone block", BrimstoneBlock));
    auto& body = node.Add<RigidBody>();
    body.IsKinematic = true;
    body.UsesGravity = false;
    AddTriggerBox(node, kBlockReach);
    auto& block = node.Add<CollectibleBlockOnStack>();
    block.Rigidbody = body;
    return block;
}

/// Acts the ride out: faces the camera until it starts and when it ends, cheers at a block gained, flinches at one
/// lost, and falls into the lava when the tower runs out.
class Antics : public Component {
public:
    Ref<PlayerBehaviour> Rider;
    Ref<art::Figure> Figure;
    Ref<StackHellController> Controller;

    // Call this once, after Rider is set and the rider has its StackBehaviour, since both are
    // dereferenced here. A second call would subscribe the handlers again.
    void Hook()
    {
        Rider->Gained.Add(this, &Antics::Cheer);
        Rider->Hurt.Add(this, &Antics::Flinch);
        Rider->StackBehaviour->BlockLeft.Add(this, &Antics::SeeOff);
    }

    void FallIntoLava()
    {
        // The exchange sets the flag and returns its old value, so a repeated Fail clip cannot
        // start a second set of tweens on the same figure.
        if (std::exchange(_hasFallen, true)) {
            return;
        }
        // The type is written engine::Node because inside a component the plain name finds the
        // member Node().
        engine::Node& figure = Figure->Node();
        const Vec3 from = figure.Position();
        // The figure leaves by the side it is already on, so it does not cross the road; at
        // exactly x = 0 it goes right.
        const float side = from.x < 0 ? -1.0f : 1.0f;
        // The sideways move starts fast and the drop starts slowly, so the two together make an
        // arc off the road's edge rather than a straight slide through it.
        Tween::MoveX(figure, side * (kRoadHalfWidth + kFallBeyondRoad), kFallSeconds).Eased(Ease::OutQuad);
        Tween::MoveY(figure, art::kLavaLevel - 0.4f, kFallSeconds).Eased(Ease::InQuad).OnComplete([this] {
            engine::Node& figure = Figure->Node();
            art::PlayEffect(Controller->Node(), art::Effect::LavaSplash, figure.Position(), {.Scale = 1.5f});
            art::PlayEffect(Controller->Node(), art::Effect::Smoke, figure.Position());
            // The drop has ended 0.4 below the lava's surface, and this slower tween takes the
            // figure 2 further down, out of sight.
            Tween::MoveY(figure, figure.Position().y - 2, 1.6f).Eased(Ease::InQuad);
        });
    }

private:
    void OnLateUpdate() override
    {
        const bool isRiding = Rider->IsMoving();
        // True only on a frame where the riding state changes, as the exchange stores the new
        // state and gives back the last one. The turn and the puff therefore play once at the
        // start and once at the end, not every frame.
        if (isRiding != std::exchange(_isRiding, isRiding)) {
            Tween::RotateLocal(Figure->Node(), isRiding ? Vec3(0) : art::kFacingCamera, kTurnSeconds)
                .Eased(Ease::OutBack);
            art::PlayEffect(Controller->Node(), art::Effect::Puff, Node().Position());
            // A start fails the first test and a lost ride fails the second, so only a ride that
            // ended without failing gets the confetti.
            if (Rider->IsStopped() && !Rider->HasFailed()) {
                Celebrate();
            }
        }
    }

    /// The ride ended on the staircase.
    void Celebrate()
    {
        engine::Node& level = Controller->Node();
        const Vec3 at = Node().Position();
        art::PlayEffect(level, art::Effect::Confetti, at + Vec3(0, 1.2f, 0.5f), {.Scale = 1.3f});
        art::PlayEffect(level, art::Effect::Gems, at + Vec3(0, 0.8f, 0.5f), {.Scale = 1.2f});
        for (const float side : {-1.0f, 1.0f}) {
            art::PlayEffect(level, art::Effect::FireBurst, at + Vec3(side * 2.2f, 0, 1), {.Scale = 0.9f});
        }
    }

    void Cheer()
    {
        // The pop goes to whatever LastCreatedStackBlock holds at this moment, so the stack has to
        // store the new block there before Gained is raised.
        const Ref<CollectibleBlockOnStack> top = Rider->StackBehaviour->LastCreatedStackBlock;
        engine::Node& block = top->Node();
        block.SetLocalScale(Vec3(kPopScale));
        // OutBack overshoots its target, so the block shrinks from 1.35 to slightly under full
        // size and then settles at 1.
        Tween::Scale(block, Vec3(1), kPopSeconds).Eased(Ease::OutBack);
        art::PlayEffect(Controller->Node(), art::Effect::Sparkles, block.Position(), {.Scale = 0.8f});
        art::PlayEffect(Controller->Node(), art::Effect::Puff, block.Position(), {.Scale = 0.6f});
        Figure->Play(Move::Jump);
    }

    void Flinch()
    {
        // Losing a block can also end the ride. Once the rider has stopped, no flinch is played,
        // which leaves the figure to its closing move.
        if (!Rider->IsStopped()) {
            Figure->Play(Move::Flinch);
        }
    }

    // Gives a block that has left the tower its own ending. Sinking tips it 70 degrees one way
    // over 0.5 seconds, a wall knocks it back about 23 degrees in 0.25 seconds, and a block left
    // on a step is not turned at all, so it stays square with the stairs.
    void SeeOff(CollectibleBlockOnStack& block, BlockFate fate)
    {
        engine::Node& node = block.Node();
        engine::Node& level = Controller->Node();
        switch (fate) {
            case BlockFate::SankInLava:
                Tween::RotateAround(node, kRight, kTumbleDegrees, kTumbleSeconds);
                art::PlayEffect(level, art::Effect::LavaSplash, node.Position());
                art::PlayEffect(level, art::Effect::Smoke, node.Position());
                break;
            case BlockFate::StoppedByWall:
                Tween::RotateAround(node, kRight, -kTumbleDegrees / 3, kTumbleSeconds / 2).Eased(Ease::OutQuad);
                art::PlayEffect(level, art::Effect::Hit, node.Position());
                art::PlayEffect(level, art::Effect::Smoke, node.Position(), {.Scale = 0.7f});
                break;
            case BlockFate::LeftOnStep:
                art::PlayEffect(level, art::Effect::Sparkles, node.Position());
                art::PlayEffect(level, art::Effect::FireBurst, node.Position(), {.Scale = 0.6f});
                break;
        }
    }

    // Starts false to match the demon, which is seated facing the camera. Starting it true would
    // set off a turn and a puff before the ride has begun.
    bool _isRiding = false;
    bool _hasFallen = false;
};

StackBehaviour& AddStack(Node& model, PlayerBehaviour& rider, StackHellController& controller)
{
    auto& stack = model.Add<StackBehaviour>();
    stack.BlockGainedParent = model.AddChild("Blocks");
    // The seat starts half a unit up, level with the centre of the first block. AddDemon lifts the
    // figure by another half, so its feet are one unit above the model, at the top of that block's
    // place in the tower.
    stack.ModelParent = model.AddChild("Seat", {.Position = kUp * kUnit / 2.0f});
    stack.YUnitValue = kUnit;
    stack.StackBlockPrefab = MakeStackBlock;
    stack.Player = rider;
    stack.Controller = controller;
    stack.GroundLayer = kGroundLayer;
    // The first block is made by hand and does not go through the gain of a block, so its place,
    // its Stack and LastCreatedStackBlock are all set here.
    CollectibleBlockOnStack& first = Instantiate(stack.StackBlockPrefab, *stack.BlockGainedParent, "StackBlock");
    first.Node().SetLocalPosition(kUp * kUnit / 2.0f);
    first.Stack = stack;
    stack.LastCreatedStackBlock = first;
    return stack;
}

void AddDemon(StackBehaviour& stack, PlayerBehaviour& rider, StackHellController& controller)
{
    Node& seat = *stack.ModelParent;
    auto& antics = seat.Add<Antics>();
    art::Figure& demon =
        art::AddFigure(seat, art::ImpLook(), {kUp * kUnit / 2.0f, art::kFacingCamera, Vec3(kRiderScale)});
    demon.On("Idle", Move::Hold).On("Finish", Move::Cheer);
    // The fall hangs on the clip's event at time 0, so triggering "Fail" on the animator starts
    // both the pose and the plunge.
    demon.Animator->AddTriggeredState("Fail",
                                      demon.MakeClip(Move::Fall).Event(0, [&antics] { antics.FallIntoLava(); }));
    rider.CharacterAnimator = demon.Animator;
    antics.Rider = rider;
    antics.Figure = demon;
    antics.Controller = controller;
    antics.Hook();
}

}  // namespace

PlayerBehaviour& AddRider(Node& parent, SplinePath& path, StackHellController& controller)
{
    Node& root = parent.AddChild("Player");
    auto& rider = root.Add<PlayerBehaviour>();
    rider.CharacterSplineFollower = root.Add<SplineFollower>();
    rider.CharacterSplineFollower->Path = path;
    rider.TargetPosWithoutLerp = root.AddChild("Target");
    rider.ControlLerpSensitivity = 10;
    rider.ClampXMin = -kSteeringHalfWidth;
    rider.ClampXMax = kSteeringHalfWidth;
    rider.SpeedUpValue = kSpeedUpValue;

    Node& model = root.AddChild("Model");
    rider.CharacterModel = model;
    Node& reach = model.AddChild("Reach");
    AddKinematicBody(reach);
    // Raising the centre to 29.7 makes the 60 high box run from 0.3 below the model to 59.7 above
    // it.
    AddTriggerBox(reach, {kReachWidth, kReachHeight, kReachWidth}, kUp * (kReachHeight / 2 - 0.3f));
    reach.Add<PlayerCollisionController>().PlayerBehaviour = rider;

    StackBehaviour& stack = AddStack(model, rider, controller);
    rider.StackBehaviour = stack;
    AddDemon(stack, rider, controller);
    art::AddGlow(model, {0, 0.4f, -0.8f}, 2.6f, art::colors::kLavaOrange.WithAlpha(0.35f));
    return rider;
}

BoxCollider& AddTriggerBox(Node& node, Vec3 size, Vec3 center)
{
    auto& box = node.Add<BoxCollider>(size, center);
    box.IsTrigger = true;
    return box;
}

// The box is centred on its node, so the node is lowered by half the height to bring the upper
// face to `top`. With a height of 2 and a top of 3, the centre lies at 2 and the box spans 1 to 3.
// The layer must stay the one AddStack gives to the stack as GroundLayer.
void AddGround(Node& node, Vec3 size, float top)
{
    Node& ground = node.AddChild("Ground", {.Position = kUp * (top - size.y / 2)});
    ground.SetLayer(kGroundLayer);
    ground.Add<BoxCollider>(size);
}

}  // namespace game::stack_hell
