#pragma once

#include <optional>

#include "engine/scene/template.h"
#include "game/core/data/character_data.h"
#include "game/core/ui/base_ui.h"

namespace game {

class ItemAcquiredPopupUI;
class LevelCompletePopupVariantUI;

/// Counts a finished level towards the next reward item, and offers the item when enough have been. Its data says
/// whether the level was won. It saves and grants nothing itself: that is for whoever hears its events.
class LevelCompletePopupUI : public PopupUI {
public:
    using Content = engine::Template<LevelCompletePopupVariantUI>;

    static inline engine::Event<> OnLevelCompletePopUpOpen;
    /// The player has declined to double the step, or has watched the advert for it.
    static inline engine::Event<> NoThanksClicked;
    static inline engine::Event<> WatchRewardedButtonClicked;
    /// Empty when every item has been won.
    static inline engine::Event<std::optional<SlotItem>> RewardedObjectClaimed;
    static inline engine::Event<> RewardedObjectNotClaimed;
    // These three follow the closing, in this order.
    static inline engine::Event<> OnLevelCompletePopUpClose;
    static inline engine::Event<> NextLevelClicked;
    static inline engine::Event<float> RewardFillPercentageChanged;

    LevelCompletePopupUI(Content content, ItemAcquiredPopupUI& itemStep);

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const std::any& data) override;
    void OnAfterOpen(const std::any& data) override;
    void OnAfterClose() override;

private:
    void FillOneStep(bool closeAfterwards);
    void CheckIfFull();
    void OnDoubleClicked();

    Content _defaultPrefab;
    engine::Ref<ItemAcquiredPopupUI> _itemAcquiredPopupUI;
    engine::Ref<LevelCompletePopupVariantUI> _currentPopupObject;
    int _currentAmount = 0;
    int _requiredAmount = 0;
};

}  // namespace game
