/*
 * Takes the key bubble from reset to pop. A tap or PopIfNotPopped leads to Pop, which reports it,
 * stops the drifting and the touches, and raises Popped; ResetBubble undoes this whenever the
 * bubble is enabled.
 */
#include "game/meta/bubbles/key_bubble.h"

#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "game/core/levels/level_analytics.h"
#include "sdk/core/quillox_sdk.h"

namespace game {

void Floating3DRewardedKeyBubbleUIElement::ResetBubble()
{
    StartFloating();
    KeyObject->SetActive(true);
    _blocked = false;
    _isInGamePopped = false;
    Collider->SetEnabled(true);
    // A "Pop" still pending from the last round would burst the fresh bubble.
    Animator->ResetTrigger("Pop");
    if (Animator->IsRunning()) {
        Animator->SetTrigger("Reset");
    }
}

void Floating3DRewardedKeyBubbleUIElement::Pop(bool inGame)
{
    _isInGamePopped = inGame;
    sdk::Parameters parameters = LevelParameters("Level");
    parameters.Add("DuringLevel", inGame ? 1 : 0);
    sdk::QuilloxSDK::SendAnalyticEvent("GD_KeyBalloon_Pop", parameters);

    StopFloating();
    Collider->SetEnabled(false);
    Animator->SetTrigger("Pop");
    Popped.Raise(*this);
}

void Floating3DRewardedKeyBubbleUIElement::OnTappedOnTheItem()
{
    // The exchange sets the flag as it reads it, so further taps before the next reset do nothing.
    if (!std::exchange(_blocked, true)) {
        Pop(true);
    }
}

void Floating3DRewardedKeyBubbleUIElement::OnHitToBorder()
{
    Animator->SetTrigger("Hit");
}

bool Floating3DRewardedKeyBubbleOverlayUI::PopIfNotPopped()
{
    if (_bubble->IsInGamePopped()) {
        return false;
    }
    _bubble->Pop(false);
    return true;
}

}  // namespace game
