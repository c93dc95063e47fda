#pragma once

#include <vector>

#include "game/minigames/planet_keyboard/rules/computer_button.h"
#include "game/minigames/planet_keyboard/rules/planet.h"

namespace game::planet_keyboard {

/// Which planet a computer makes: heaven's the Earth, hell's Saturn.
enum class GodsComputerType { Heaven = 0, Hell = 1 };

/// Offers its keys in turn, and takes the planet one phase further for each.
class Keyboard : public engine::Component {
public:
    /// In the order of pressing.
    std::vector<engine::Ref<ComputerButton>> ComputerButtons;
    engine::Ref<planet_keyboard::Earth> Earth;
    engine::Ref<planet_keyboard::Saturn> Saturn;

    void OnInstaller(GodsComputerType type);
    void IterateNextButton();

private:
    engine::Ref<Planet> _planet;
    std::size_t _buttonIndex = 0;
};

/// The heaven twin's.
class GodsKeyboard final : public Keyboard {};

/// The hell twin's.
class DevilsKeyboard final : public Keyboard {};

}  // namespace game::planet_keyboard
