#pragma once

#include "engine/core/event.h"
#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "game/face/tween_wrapper.h"

namespace game {

/// The HUD's ways into one shop, and the way out of it. Each but the plain button has an animator on its node.
struct ShopButtons {
    engine::Ref<engine::Button> ShopUIButton;
    /// Triggers "Open", "Close", and "FirstTimeHeaven" or "FirstTimeHell".
    engine::Ref<engine::Button> ShopButton;
    /// These two have the triggers "Enable" and "Disable". The brief one shows for a moment when the others come back.
    engine::Ref<engine::Button> BriefButton;
    engine::Ref<engine::Button> BackButton;
};

/// Decides when the HUD offers each shop, and leads into it and out again.
class ShopMetaButtonsController : public engine::Component {
public:
    engine::Event<> ShopOpening;
    engine::Event<> ShopClosing;

    ShopMetaButtonsController(const ShopButtons& heaven, const ShopButtons& hell);

    /// The buttons are heard between these two.
    void Initialize();
    void Close();

    /// Shows and enables each side that is passed as true, and leaves the other as it is.
    void ButtonsClickable(bool heaven, bool hell);
    void ButtonsUnclickable();
    /// Forcing also reveals a shop that has never been opened, which counts as opened from then on.
    void ShowShopButtons(bool forceOpen);
    void HideShopButtons(bool forceHeaven, bool forceHell);

    /// These open a shop that is available, as if by itself.
    void OpenHeavenShopMeta() { OpenShop(_heaven); }
    void OpenHellShopMeta() { OpenShop(_hell); }

    void OpenHeavenBackButton() { OpenBackButton(_heaven); }
    void OpenHellBackButton() { OpenBackButton(_hell); }

private:
    struct Side {
        bool IsHeaven = true;
        ShopButtons Buttons;
        bool IsClickable = false;
        bool IsBackClickable = false;

        bool IsAvailable() const;
        bool WasOpenedBefore() const;
        /// Available and opened before.
        bool IsKnown() const { return IsAvailable() && WasOpenedBefore(); }
        void SetClickable(bool clickable);
    };

    void OnShopClick(Side& side);
    void OpenShop(const Side& side);
    void ReturnFromShop(Side& side);
    static void OpenBackButton(Side& side);
    void ShowButtons(Side& side, bool forceOpen);
    static void HideButtons(Side& side, bool force);
    void Show3secButtons(bool forceHeaven, bool forceHell);
    void Hide3secButtons(bool forceHeaven, bool forceHell);

    Side _heaven;
    Side _hell;
    TweenWrapper _3secTweenWrapper;
};

}  // namespace game
