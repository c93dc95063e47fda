/*
 * Decides what happens when a tower block or the rider's reach touches a piece of the road. Two
 * flags guard a block's touch: its own, spent on the first hazard or step it meets, and the
 * piece's, which lets one block use it. The player is told first; the block then leaves the tower,
 * at once at a wall or step, after a short wait over lava.
 */
#include "game/minigames/stack_hell/rules/triggers.h"

#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "game/minigames/stack_hell/rules/player_behaviour.h"
#include "game/minigames/stack_hell/rules/stack_hell_controller.h"

namespace game::stack_hell {
namespace {

/// Sets the piece's IsInteract, and answers whether it was free until now.
template <class Piece>
bool Use(Piece& piece)
{
    // The exchange gives back the old flag: false on the first touch, so the answer is true, and
    // true on later ones.
    return !std::exchange(piece.IsInteract, true);
}

}  // namespace

void CollectibleBlockOnStack::OnTriggerEnter(engine::Collider& other)
{
    engine::Node& touched = other.Node();
    auto* lava = touched.TryGet<StackHellObstacleLava>();
    auto* step = touched.TryGet<FinishBlockTrigger>();
    auto* wall = touched.TryGet<StackHellObstacleBlock>();
    // The flag is set only after a hazard or step is found, so touching anything else does not
    // spend the block.
    if ((lava == nullptr && step == nullptr && wall == nullptr) || std::exchange(_isTriggered, true)) {
        return;
    }
    if (lava != nullptr) {
        if (Use(*lava)) {
            Stack->Player->OnObstacleLavaReached();
            SinkInLava();
        }
    } else if (step != nullptr) {
        if (Use(*step)) {
            Stack->Player->OnFinishBlockReached(step->Multiplier);
            StayOnStep();
        }
    } else if (Use(*wall)) {
        // Counted before StopAtWall takes this block out, so the number includes it.
        Stack->Player->OnObstacleBlockReached(static_cast<int>(Stack->StackedBlocks().size()));
        StopAtWall();
    }
}

void CollectibleBlockOnStack::LeaveTower(BlockFate fate)
{
    // Moved first, so that listeners to BlockLeft, raised inside Leave, find the block under the
    // controller's node.
    Node().SetParent(Stack->Controller->Node());
    Stack->Leave(*this, fate);
}

void CollectibleBlockOnStack::SinkInLava()
{
    // Until this runs the block still carries the rider and counts among the stacked ones.
    engine::Tween::After(Node(), kSecondsOverLava, [this] {
        LeaveTower(BlockFate::SankInLava);
        engine::Tween::MoveY(Node(), Node().Position().y - kSinkDepth, kSinkSeconds).Eased(engine::Ease::InQuad);
        engine::Tween::After(Node(), kSecondsSunk, [this] { Node().SetActive(false); });
    });
}

void CollectibleBlockOnStack::StayOnStep()
{
    engine::Node& lift = *Stack->Controller->CameraController->Lift;
    engine::Tween::MoveLocalY(lift, lift.LocalPosition().y + kCameraRise, kCameraRiseSeconds)
        .Eased(engine::Ease::OutQuad);
    LeaveTower(BlockFate::LeftOnStep);
}

void CollectibleBlockOnStack::StopAtWall()
{
    Rigidbody->IsKinematic = true;
    Rigidbody->UsesGravity = false;
    LeaveTower(BlockFate::StoppedByWall);
}

void PlayerCollisionController::OnTriggerEnter(engine::Collider& other)
{
    engine::Node& touched = other.Node();
    if (auto* gate = touched.TryGet<ScoreTrigger>()) {
        if (Use(*gate)) {
            PlayerBehaviour->OnScoreReached();
            gate->CollectAnimation();
        }
    } else if (auto* block = touched.TryGet<CollectibleBlockOnRoad>()) {
        if (Use(*block)) {
            touched.SetActive(false);
            PlayerBehaviour->OnCollictableBlockReached();
            PlayerBehaviour->SpeedUp();
        }
    }
}

}  // namespace game::stack_hell
