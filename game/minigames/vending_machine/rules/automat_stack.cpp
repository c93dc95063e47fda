/*
 * Runs the piles of notes as a countdown. A container shows the one pile that matches a value, and
 * that pile hands the value and side to its notes, then enables them one at a time from the last
 * to the first. SetStackObject has to come before UpdateTopMostMoney on a container, as it alone
 * sets the active pile.
 */
#include "game/minigames/vending_machine/rules/automat_stack.h"

#include <stdexcept>

#include "engine/scene/node.h"

namespace game::vending_machine {

int StackIndexOf(AutomatPriceTypes value)
{
    switch (value) {
        case AutomatPriceTypes::Price_10: return 0;
        case AutomatPriceTypes::Price_20: return 1;
        case AutomatPriceTypes::Price_50: return 2;
        case AutomatPriceTypes::Price_100: return 3;
    }
    throw std::invalid_argument("No pile holds notes of that value");
}

engine::Ref<AutomatMoneyBehaviour> AutomatStackBehaviour::TopMoney() const
{
    if (_topMostMoneyIndex < 0) {
        return {};
    }
    return _moneyBehaviours.at(static_cast<std::size_t>(_topMostMoneyIndex));
}

void AutomatStackBehaviour::SetMoneyTypes(AutomatPriceTypes value, Side side)
{
    for (const auto& money : _moneyBehaviours) {
        money->SetData(value, side);
    }
    // Three notes give index 2; an empty pile gives -1, so TopMoney returns an empty Ref and
    // nothing is enabled.
    _topMostMoneyIndex = static_cast<int>(_moneyBehaviours.size()) - 1;
    if (const auto top = TopMoney()) {
        top->SetControllerActive();
    }
}

void AutomatStackBehaviour::UpdateTopMostMoney()
{
    if (_topMostMoneyIndex < 0) {
        return;
    }
    // The spent note stays in the vector; only the index moves, from 0 to -1 after the last one.
    --_topMostMoneyIndex;
    if (const auto top = TopMoney()) {
        top->SetControllerActive();
    }
}

void AutomatStackContainerBehaviour::SetStackObject(AutomatPriceTypes value)
{
    for (const auto& stack : _stacks) {
        stack->Node().SetActive(false);
    }
    _priceType = value;
    _activeStack = _stacks.at(static_cast<std::size_t>(StackIndexOf(value)));
    _activeStack->Node().SetActive(true);
    _activeStack->SetMoneyTypes(value, _side);
}

}  // namespace game::vending_machine
