#pragma once

#include <vector>

namespace game {

/// How far one card of a shop has come.
enum class UICardState { Locked = 0, Unlocked = 1, Rewarded = 2, Complete = 3 };

/// What the player has done in the two shops. Every change is saved at once.
class ShopItemsData {
public:
    static constexpr const char* HEAVENUICARDSTATESKEY = "__HEAVENUICARDSTATESKEY__";
    static constexpr const char* HELLUICARDSTATESKEY = "__HELLUICARDSTATESKEY__";
    static constexpr const char* HEAVENOPENEDBEFOREKEY = "__HEAVENOPENEDBEFOREKEY__";
    static constexpr const char* HELLOPENEDBEFOREKEY = "__HELLOPENEDBEFOREKEY__";

    void Load();

    /// In card order; the cards beyond the end are locked.
    const std::vector<UICardState>& UICardStates(bool heaven) const;
    void SetUICardStates(bool heaven, std::vector<UICardState> states);

    static bool OpenedBefore(bool heaven);
    static void SetOpenedBefore(bool heaven, bool opened);

private:
    std::vector<UICardState> _heavenUICardStates;
    std::vector<UICardState> _hellUICardStates;
};

}  // namespace game
