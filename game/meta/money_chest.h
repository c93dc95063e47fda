#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class TextRenderer;
}  // namespace engine

namespace game {

class AnimEventTriggerDetector;

/// A chest that pays exactly once for each opening: when its animation says so, or when that is cut short.
class MoneyChest : public engine::Component {
public:
    engine::Ref<engine::TextRenderer> MoneyAmountText;
    /// Has the triggers "Open" and "Reset", and sends "Opened".
    engine::Ref<engine::Animator> Animator;
    engine::Ref<AnimEventTriggerDetector> EventTriggerDetector;

protected:
    void OnCreate() override;
    void OnDisable() override { Settle(); }

    /// Opens with an amount drawn between these two, both included.
    void OpenWithMoney(int least, int most);
    void PlayResetAnimation();
    virtual void Pay(int amount) = 0;

private:
    void SetMoneyAmount(int amount);
    void PlayOpenAnimation();
    void Settle();

    int _containingMoney = 0;
    bool _owesMoney = false;
};

}  // namespace game
