#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/layer.h"
#include "engine/scene/template.h"

namespace game::stack_hell {

class CollectibleBlockOnStack;
class PlayerBehaviour;
class StackHellController;

/// Where a block went when it left the tower.
enum class BlockFate { SankInLava, StoppedByWall, LeftOnStep };

/// The tower under the rider. It grows a block at the top for each one picked up, and when a block leaves, the ones
/// above it and the rider come down under the strengthened gravity.
///
/// The fall is worked out here rather than by rigid bodies. A tower is a column of bodies resting on one another
/// while its parent slides and swerves down the road at speed, and the simulation lets such a column jitter, lean and
/// topple from the sideways moves alone. A column that only ever falls straight down, onto the ground below it or the
/// block below it, does what the game needs and does it the same way every run.
class StackBehaviour : public engine::Component {
public:
    /// Carries the rider; it stands on the top block.
    engine::Ref<engine::Node> ModelParent;
    engine::Template<CollectibleBlockOnStack> StackBlockPrefab;
    engine::Ref<engine::Node> BlockGainedParent;
    /// The height of one block. A block's node is at its middle.
    float YUnitValue = 1;
    /// The top block, and on the template the block that the rider starts on.
    engine::Ref<CollectibleBlockOnStack> LastCreatedStackBlock;
    /// What the blocks tell of what they touch.
    engine::Ref<PlayerBehaviour> Player;
    engine::Ref<StackHellController> Controller;
    /// Where the colliders are that the tower stands on: the road, the tops of walls, the steps.
    engine::Layer GroundLayer = engine::kDefaultLayer;
    /// A block left the tower.
    engine::Event<CollectibleBlockOnStack&, BlockFate> BlockLeft;

    /// Adds a block on top of the highest one still in the tower, and lifts the rider onto it.
    void Raise();
    /// Counts a block lost, and answers whether there was none to spare.
    bool Lower() { return --_counter < 0; }
    /// Takes a block out of the tower, for good.
    void Leave(CollectibleBlockOnStack& block, BlockFate fate);
    int Counter() const { return _counter; }
    /// The height in the tower's space of what it stood on at the last frame.
    float StandsAt() const { return _ground; }
    /// The blocks that still carry the rider, from the bottom up.
    std::vector<engine::Ref<CollectibleBlockOnStack>> StackedBlocks() const;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    /// A block of the tower, or the rider, and how fast it is falling.
    struct Faller {
        engine::Ref<engine::Node> Node;
        float Speed = 0;
    };

    /// The height in the tower's space of what the tower stands on.
    float Ground() const;
    void Fall(Faller& faller, float rest, float seconds) const;
    engine::Ref<engine::Node> TopBlock() const;

    std::vector<Faller> _stacked;
    Faller _rider;
    int _counter = 0;
    float _ground = 0;
};

}  // namespace game::stack_hell
