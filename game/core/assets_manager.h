#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

/// An anchor in the scene for timers that belong to no screen and no mini-game.
class AssetsManager : public engine::Component {
public:
    static inline engine::Ref<AssetsManager> Instance;

    void Initialize() { Instance = this; }
};

}  // namespace game
