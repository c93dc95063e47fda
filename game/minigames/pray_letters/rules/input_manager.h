#pragma once

#include "game/face/player_input_base.h"

namespace game::pray_letters {

/// Tells of every press on its surface, whichever finger makes it.
class PrayLettersInputManager : public PlayerInputBase {
public:
    engine::Event<> OnDown;

protected:
    void OnStart() override
    {
        PlayerInputBase::OnStart();
        Surface().PointerDowned.Add(this, [this](const engine::PointerEvent& /*pointer*/) { OnDown.Raise(); });
    }
};

}  // namespace game::pray_letters
