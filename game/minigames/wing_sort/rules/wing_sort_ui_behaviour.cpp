/*
 * Turns a choice of button into the hose's kind and colour. Clicks, the manager's opening press
 * and the level's switch at half all go through ButtonPressed, which keeps the highlights, the
 * hose and the listeners of Chosen in step.
 */
#include "game/minigames/wing_sort/rules/wing_sort_ui_behaviour.h"

#include "game/minigames/wing_sort/rules/wing_sort_hose_controller.h"
#include "game/minigames/wing_sort/rules/wing_sort_level_behaviour.h"

namespace game::wing_sort {

void WingSortUIBehaviour::Init()
{
    // A level started again keeps the handlers that it was given the first time.
    if (std::exchange(_isWired, true)) {
        return;
    }
    for (int index = 0; index < static_cast<int>(_buttons.size()); ++index) {
        _buttons[index]->Clicked.Add(this, [this, index] { ButtonPressed(index); });
    }
}

void WingSortUIBehaviour::ButtonPressed(int index)
{
    // The level's own switch to button 1 ends this tutorial phase too, not just a click.
    if (index == 1) {
        Level->EndTutorial2();
    }
    _currentIndex = index;
    for (int circle = 0; circle < static_cast<int>(_greenCircles.size()); ++circle) {
        engine::Animator& highlight = *_greenCircles[circle];
        const bool isChosen = circle == index;
        highlight.SetTrigger(isChosen ? kPressed : kClosed);
        // Clears the opposite trigger, which may still be waiting from an earlier choice and would
        // play against this one.
        highlight.ResetTrigger(isChosen ? kClosed : kPressed);
    }
    Hose->SetSuckingType(static_cast<SortableTypes>(index + 1), _capColors.at(index)->Tint);
    Chosen.Raise(index);
}

void WingSortUIBehaviour::ClickOtherButton()
{
    ButtonPressed(_currentIndex == 0 ? 1 : 0);
}

}  // namespace game::wing_sort
