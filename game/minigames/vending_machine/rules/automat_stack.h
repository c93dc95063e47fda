#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "game/minigames/vending_machine/rules/automat_money_behaviour.h"

namespace game::vending_machine {

/// A pile of notes of one value. The last note is the top; below index 0 the pile is empty.
class AutomatStackBehaviour : public engine::Component {
public:
    std::vector<engine::Ref<AutomatMoneyBehaviour>> _moneyBehaviours;

    int TopMostMoneyIndex() const { return _topMostMoneyIndex; }
    /// The note that a finger can take now, if any.
    engine::Ref<AutomatMoneyBehaviour> TopMoney() const;

    /// Gives every note its value and side, and enables the top one.
    void SetMoneyTypes(AutomatPriceTypes value, Side side);
    /// The top note has gone into the machine: the next one comes up.
    void UpdateTopMostMoney();

private:
    int _topMostMoneyIndex = -1;
};

/// Holds one side's four piles, one for each value, and shows the one of the level's value.
class AutomatStackContainerBehaviour : public engine::Component {
public:
    /// In the order of the values: 10, 20, 50, 100.
    std::array<engine::Ref<AutomatStackBehaviour>, 4> _stacks;
    Side _side = Side::Left;

    AutomatPriceTypes PriceType() const { return _priceType; }
    const AutomatStackBehaviour& ActiveStack() const { return *_activeStack; }

    void SetStackObject(AutomatPriceTypes value);
    void UpdateTopMostMoney() { _activeStack->UpdateTopMostMoney(); }

private:
    AutomatPriceTypes _priceType = AutomatPriceTypes::Price_10;
    engine::Ref<AutomatStackBehaviour> _activeStack;
};

/// The pile of each value within a holder.
int StackIndexOf(AutomatPriceTypes value);

}  // namespace game::vending_machine
