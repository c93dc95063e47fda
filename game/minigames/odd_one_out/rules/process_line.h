#pragma once

#include "engine/scene/component.h"

namespace game::odd_one_out {

/// A stretch of conveyor. It carries its node, and whatever rides on it, along the world's +x.
class PickTheOddProcessLine : public engine::Component {
public:
    bool Moving = true;
    /// Units a second.
    float Speed = 0;

private:
    void OnUpdate() override;
};

/// Marks a plain rider, which pays nothing and takes no tap.
class PickTheOddObject : public engine::Component {};

}  // namespace game::odd_one_out
