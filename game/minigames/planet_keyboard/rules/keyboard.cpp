/*
 * Walks through the keys, passing the planet the number of keys pressed so far; the call at setup
 * sends phase 0, which the planet ignores.
 */
#include "game/minigames/planet_keyboard/rules/keyboard.h"

namespace game::planet_keyboard {

void Keyboard::OnInstaller(GodsComputerType type)
{
    _planet = type == GodsComputerType::Heaven ? static_cast<Planet&>(*Earth) : *Saturn;
    for (const engine::Ref<ComputerButton>& button : ComputerButtons) {
        button->MakeUnavailable();
        button->OnPressed.Add(this, &Keyboard::IterateNextButton);
    }
    IterateNextButton();
}

void Keyboard::IterateNextButton()
{
    if (_buttonIndex > ComputerButtons.size()) {
        return;
    }
    // After the last of three keys the index is 3: nothing is left to offer, but phase 3 still
    // starts the count.
    if (_buttonIndex < ComputerButtons.size()) {
        ComputerButtons[_buttonIndex]->MakeAvailable();
    }
    _planet->CreatePlanetAtPhase(static_cast<int>(_buttonIndex++));
}

}  // namespace game::planet_keyboard
