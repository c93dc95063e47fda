#include "game/minigames/stack_hell/rules/stack_behaviour.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/minigames/stack_hell/rules/triggers.h"

namespace game::stack_hell {
namespace {

/// How high the tower may step up onto what it runs into: a block that no longer reacts cannot leave it on a step,
/// so the tower climbs onto the step instead.
constexpr float kStepUp = 1.05f;
constexpr float kBottomless = -1000;
/// The tower stands on whatever lies under this much of its blocks' width and depth, round the middle. A block
/// nearly off an edge still rests on it, so that it cannot drop down beside a wall and brush against it.
constexpr float kFootprint = 0.3f;

}  // namespace

void StackBehaviour::OnCreate()
{
    _rider.Node = ModelParent;
    if (LastCreatedStackBlock) {
        _stacked.push_back({LastCreatedStackBlock->Node()});
    }
}

engine::Ref<engine::Node> StackBehaviour::TopBlock() const
{
    return _stacked.empty() ? engine::Ref<engine::Node>() : _stacked.back().Node;
}

void StackBehaviour::Raise()
{
    ++_counter;
    // The top block is the newest still stacked: the last one made may already have left the tower.
    const engine::Ref<engine::Node> top = TopBlock();
    const engine::Vec3 p = top ? top->LocalPosition() : ModelParent->LocalPosition() - engine::kUp * YUnitValue;
    const engine::Vec3 place = p + engine::kUp * YUnitValue;
    engine::Vec3 rider = ModelParent->LocalPosition();
    rider.y = place.y;
    ModelParent->SetLocalPosition(rider);

    CollectibleBlockOnStack& block = engine::Instantiate(StackBlockPrefab, *BlockGainedParent, "StackBlock");
    block.Node().SetLocalPosition(place).SetActive(true);
    block.Stack = this;
    LastCreatedStackBlock = block;
    _stacked.push_back({block.Node()});
}

void StackBehaviour::Leave(CollectibleBlockOnStack& block, BlockFate fate)
{
    std::erase_if(_stacked, [&block](const Faller& faller) { return faller.Node.Get() == &block.Node(); });
    BlockLeft.Raise(block, fate);
}

std::vector<engine::Ref<CollectibleBlockOnStack>> StackBehaviour::StackedBlocks() const
{
    std::vector<engine::Ref<CollectibleBlockOnStack>> blocks;
    for (const Faller& faller : _stacked) {
        blocks.emplace_back(faller.Node->Get<CollectibleBlockOnStack>());
    }
    return blocks;
}

void StackBehaviour::OnLateUpdate()
{
    const float seconds = engine::Time::Delta();
    const float half = YUnitValue / 2;
    _ground = Ground();
    float rest = _ground + half;
    for (Faller& block : _stacked) {
        Fall(block, rest, seconds);
        rest = block.Node->LocalPosition().y + YUnitValue;
    }
    // The rider stands on the top block, or on the ground with none left.
    Fall(_rider, rest - YUnitValue, seconds);
}

float StackBehaviour::Ground() const
{
    const engine::Node& bottom = _stacked.empty() ? *ModelParent : *_stacked.front().Node;
    const engine::Vec3 below = bottom.LocalPosition() - engine::kUp * (YUnitValue / 2 - kStepUp);
    // With nothing found below, what was last stood on is kept: better a tower that hovers for a frame than one that
    // drops out of the world.
    float ground = kBottomless;
    for (const engine::Vec2& corner :
         {engine::Vec2(0), engine::Vec2(-1, -1), engine::Vec2(-1, 1), engine::Vec2(1, -1), engine::Vec2(1, 1)}) {
        const engine::Vec3 from = below + engine::Vec3(corner.x, 0, corner.y) * kFootprint * YUnitValue;
        const engine::Ray ray{BlockGainedParent->ToWorld(from), -engine::kUp};
        if (const auto hit = engine::Physics::Raycast(ray, engine::Physics::kFar, engine::MaskOf(GroundLayer))) {
            ground = std::max(ground, BlockGainedParent->ToLocal(hit->Point).y);
        }
    }
    return ground == kBottomless ? _ground : ground;
}

void StackBehaviour::Fall(Faller& faller, float rest, float seconds) const
{
    engine::Vec3 position = faller.Node->LocalPosition();
    if (position.y <= rest) {
        // Already down, or lifted by what it has come onto.
        faller.Speed = 0;
        position.y = rest;
    } else {
        faller.Speed += -engine::Physics::Gravity().y * seconds;
        position.y = std::max(rest, position.y - faller.Speed * seconds);
    }
    faller.Node->SetLocalPosition(position);
}

}  // namespace game::stack_hell
