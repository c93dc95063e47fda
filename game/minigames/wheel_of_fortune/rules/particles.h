#pragma once

#include "engine/motion/routine.h"
#include "engine/scene/component.h"

namespace game::wheel_of_fortune {

/// The win effect of a wheel: whenever it is shown, it hides itself again a while later.
class Particles : public engine::Component {
public:
    static constexpr float kShownSeconds = 3.5f;

protected:
    void OnEnable() override;

private:
    engine::Routine HideLater();
};

}  // namespace game::wheel_of_fortune
