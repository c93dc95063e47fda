#pragma once

#include "engine/core/ref.h"
#include "game/core/ui/base_ui.h"
#include "game/face/tween_wrapper.h"

namespace game {

/// Covers the level while the device is offline.
class NoConnectionPopupUI : public PopupUI {
public:
    /// The card lies beside this element's node rather than below it, so that it is seen shrinking after the close.
    explicit NoConnectionPopupUI(engine::Node& card);

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const std::any& data) override;
    void OnBeforeClose() override;

private:
    engine::Tween Resize(engine::Vec3 scale, engine::Ease ease);

    engine::Ref<engine::Node> _popupParent;
    engine::Vec3 _initScale{1};
    TweenWrapper _resizing;
};

}  // namespace game
