/*
 * Stores each shop's cards as a string with one digit per card, whose place in the string is the
 * card's index. Load turns the strings into lists, SetUICardStates replaces a list and its string
 * together, and the opened flags bypass the lists and go straight to the store.
 */
#include "game/core/data/shop_items_data.h"

#include "engine/core/log.h"
#include "sdk/core/store/user_data.h"

namespace game {

using sdk::UserData;

namespace {

// Gives a digit for the values 0 to 9 only. The digits are what is saved, so renumbering
// UICardState would change the meaning of strings already stored.
constexpr char DigitOf(UICardState state)
{
    return static_cast<char>('0' + static_cast<int>(state));
}

std::vector<UICardState> LoadCardStates(const char* key)
{
    std::vector<UICardState> states;
    // With nothing saved the default is "1": one card, unlocked.
    for (const char digit : UserData::LoadOrDefault(key, std::string{DigitOf(UICardState::Unlocked)})) {
        const bool isValid = digit >= DigitOf(UICardState::Locked) && digit <= DigitOf(UICardState::Complete);
        if (!isValid) {
            engine::Log::Error("The saved state of card {} in {} is out of range", states.size(), key);
        }
        // A bad digit still takes a place, so the cards after it keep theirs: "1x2" gives
        // Unlocked, Locked, Rewarded.
        states.push_back(isValid ? static_cast<UICardState>(digit - '0') : UICardState::Locked);
    }
    return states;
}

}  // namespace

void ShopItemsData::Load()
{
    _heavenUICardStates = LoadCardStates(HEAVENUICARDSTATESKEY);
    _hellUICardStates = LoadCardStates(HELLUICARDSTATESKEY);
}

const std::vector<UICardState>& ShopItemsData::UICardStates(bool heaven) const
{
    return heaven ? _heavenUICardStates : _hellUICardStates;
}

void ShopItemsData::SetUICardStates(bool heaven, std::vector<UICardState> states)
{
    std::string digits;
    for (const UICardState state : states) {
        digits += DigitOf(state);
    }
    (heaven ? _heavenUICardStates : _hellUICardStates) = std::move(states);
    UserData::Save(heaven ? HEAVENUICARDSTATESKEY : HELLUICARDSTATESKEY, digits);
}

bool ShopItemsData::OpenedBefore(bool heaven)
{
    return UserData::LoadOrDefault(heaven ? HEAVENOPENEDBEFOREKEY : HELLOPENEDBEFOREKEY, 0) == 1;
}

void ShopItemsData::SetOpenedBefore(bool heaven, bool opened)
{
    UserData::Save(heaven ? HEAVENOPENEDBEFOREKEY : HELLOPENEDBEFOREKEY, opened ? 1 : 0);
}

}  // namespace game
