/*
 * Scales a card up and down and sends an analytics event each way, with one stored tween for both
 * directions.
 */
#include "game/core/gates/no_connection_popup_ui.h"

#include "engine/scene/node.h"
#include "sdk/core/quillox_sdk.h"

namespace game {

using namespace engine;

NoConnectionPopupUI::NoConnectionPopupUI(engine::Node& card)
    : PopupUI(PopupTypes::NoConnectionPopup), _popupParent(card)
{
}

void NoConnectionPopupUI::OnInitialize()
{
    // Has to be read before the scale is set to 0, or the card would open to nothing.
    _initScale = _popupParent->LocalScale();
    _popupParent->SetLocalScale(0).SetActive(false);
}

void NoConnectionPopupUI::OnBeforeOpen(const std::any& /*data*/)
{
    sdk::QuilloxSDK::SendAnalyticEvent("NoConnectionPopUp_Open", {}, sdk::EventOptions::WithGameProgress());
    _popupParent->SetActive(true);
    Resize(_initScale, Ease::OutBack);
}

void NoConnectionPopupUI::OnBeforeClose()
{
    sdk::QuilloxSDK::SendAnalyticEvent("NoConnectionPopUp_Close", {}, sdk::EventOptions::WithGameProgress());
    // The card stays active until it has shrunk; the callback holds its own reference to it.
    Resize(Vec3(0), Ease::InBack).OnComplete([card = _popupParent] { card->SetActive(false); });
}

Tween NoConnectionPopupUI::Resize(Vec3 scale, Ease ease)
{
    constexpr float kSeconds = 0.2f;
    // Opening during the closing shrink would otherwise leave two tweens pulling at the same
    // scale.
    _resizing.Cancel();
    // Unscaled, since a shop that opens by itself at the start of the level has stopped time.
    const Tween resizing = Tween::Scale(*_popupParent, scale, kSeconds).Eased(ease).Unscaled();
    _resizing = resizing;
    return resizing;
}

}  // namespace game
