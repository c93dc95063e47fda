/*
 * Draws an amount, shows it on the chest and pays it out once. OpenWithMoney() notes the debt, and
 * Settle() clears it at whichever comes first: the animation's "Opened" event, a change of focus,
 * a reset or the chest being disabled.
 */
#include "game/meta/money_chest.h"

#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/application.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/face/vibration_manager.h"

namespace game {

void MoneyChest::OnCreate()
{
    EventTriggerDetector->AnimEventOccured.Add(this, [this](const std::string& name) {
        if (name == "Opened") {
            Settle();
        }
    });
    // A game that has lost the focus may be ended before the animation gets any further.
    engine::Application::Current().FocusChanged.Add(this, [this](bool /*hasFocus*/) { Settle(); });
}

void MoneyChest::OpenWithMoney(int least, int most)
{
    // Range leaves out its upper bound, hence the added one: limits of 10 and 20 become Range(10,
    // 21), which can still draw 20.
    SetMoneyAmount(engine::Random().Range(least, most + 1));
    _owesMoney = true;
    if (IsRunning()) {
        PlayOpenAnimation();
    } else {
        Settle();  // its advert has outlasted its screen
    }
}

void MoneyChest::PlayResetAnimation()
{
    Settle();
    if (Animator->IsRunning()) {
        Animator->ResetTrigger("Open");
        Animator->SetTrigger("Reset");
    }
}

void MoneyChest::SetMoneyAmount(int amount)
{
    _containingMoney = amount;
    MoneyAmountText->Text = std::to_string(amount);
}

void MoneyChest::PlayOpenAnimation()
{
    VibrationManager::Vibrate(HapticPreset::Success);
    Animator->SetTrigger("Open");
}

void MoneyChest::Settle()
{
    // The flag is cleared before Pay() runs, so a further call, even one made from within Pay(),
    // pays nothing.
    if (std::exchange(_owesMoney, false)) {
        Pay(_containingMoney);
    }
}

}  // namespace game
