#pragma once

#include "engine/core/delegate.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {
class MiniGameManager;
}

namespace game::wheel_of_fortune {

/// One money slice of a wheel. When the wheel stops on it, it pops out towards the player, pays, and goes back.
class Slice : public engine::Component {
public:
    /// Where a slice pops out to, in the world, and how much it grows there.
    static constexpr engine::Vec3 kShowPlace{0, 2, -10};
    static constexpr float kShowScale = 1.4f;
    /// Out, held, and back: each step takes this long.
    static constexpr float kStepSeconds = 0.5f;

    /// The money it pays.
    int Money = 0;
    /// Pays this side's money.
    engine::Ref<MiniGameManager> Manager;
    /// Raised as it pays, with the amount.
    engine::Event<int> Paid;

    /// Pops out, pays, goes back, and then calls `then`.
    void OnSelected(engine::Action then);
    /// Back to where it stood on the wheel.
    void MyReset();

private:
    void Pay();

    engine::Vec3 _beforePos{0};
    engine::Vec3 _beforeRot{0};
};

}  // namespace game::wheel_of_fortune
