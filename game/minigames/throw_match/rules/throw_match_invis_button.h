#pragma once

#include "game/face/player_input_base.h"

namespace game::throw_match {

class FlickMatchBar;

/// An invisible surface over the whole screen: a finger put down anywhere stops the bar.
class ThrowMatchInvisButton final : public PlayerInputBase {
public:
    engine::Ref<throw_match::FlickMatchBar> FlickMatchBar;

protected:
    void OnObjectSelected(const engine::PointerEvent& pointer) override;
};

}  // namespace game::throw_match
