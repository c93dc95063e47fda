/*
 * Keeps the player's outfit, companions and reward progress in memory and writes each change to
 * the saved user data under its own key. Load fills the fields from there; until it has run they
 * hold their empty defaults. Setters change the field and save it before they call back, so a
 * callback finds both up to date.
 */
#include "game/core/data/character_data.h"

#include <algorithm>

#include "game/core/data/saved_values.h"
#include "game/core/utilities/split.h"

namespace game {

using sdk::UserData;

namespace {

/// In the order of SlotItem's alternatives.
constexpr std::array<const char*, std::variant_size_v<SlotItem>> kSlotKeys{
    "__HANDSLOTTYPEKEY__", "__HEADSLOTTYPEKEY__", "__FEETSLOTTYPEKEY__", "__BACKSLOTTYPEKEY__",
    "__BELTSLOTTYPEKEY__", "__FACESLOTTYPEKEY__", "__NECKSLOTTYPEKEY__"};
constexpr const char* COMPANIONTYPESKEY = "__COMPANIONTYPEKEY__";
constexpr const char* GAINEDPERCENTAGEKEY = "__GAINEDPERCENTAGEKEY__";
constexpr const char* REWARDLEVELINDEXKEY = "__REWARDLEVELINDEXKEY__";
constexpr const char* COMPANIONLEVELINDEXKEY = "__COMPANIONLEVELINDEXKEY__";

// The upper bound for loading any slot, equal to the highest value in the slot enums. An enum that
// gains an item needs it raised.
constexpr int kItemsPerSlot = 1;
// The companions that loading accepts. One that is missing here could be added and saved, but
// would be dropped with an error at the next load.
constexpr std::array kCompanions{CompanionTypes::Corgi, CompanionTypes::Akita};

std::string TextOf(CompanionTypes companion)
{
    return std::to_string(static_cast<int>(companion));
}

std::vector<CompanionTypes> LoadCompanions()
{
    std::vector<CompanionTypes> companions;
    for (const std::string& item : Split(UserData::LoadOrDefault(COMPANIONTYPESKEY, std::string()), ',')) {
        // Items are compared as text, so nothing has to be converted to a number first. "0,7,1"
        // gives Corgi and Akita and logs the 7; an empty item, as when nothing was saved, is
        // skipped silently.
        if (const auto* known = std::ranges::find(kCompanions, item, TextOf); known != kCompanions.end()) {
            companions.push_back(*known);
        } else if (!item.empty()) {
            engine::Log::Error("The saved value {} of {} is out of range", item, COMPANIONTYPESKEY);
        }
    }
    return companions;
}

}  // namespace

void CharacterData::Load()
{
    // Keys and slots share the order of SlotItem's alternatives, so each value lands at the index
    // that Slot() reads.
    std::ranges::transform(kSlotKeys, _slots.begin(), [](const char* key) { return LoadUpTo(key, kItemsPerSlot); });
    _companions = LoadCompanions();
    _gainedPercentage = LoadUpTo(GAINEDPERCENTAGEKEY, std::numeric_limits<float>::max());
    _rewardLevelIndex = LoadUpTo(REWARDLEVELINDEXKEY, kHighestSavedIndex);
    _companionLevelIndex = LoadUpTo(COMPANIONLEVELINDEXKEY, kHighestSavedIndex);
}

void CharacterData::SetSlot(const std::optional<SlotItem>& item, const engine::Action& onSuccess)
{
    if (!item) {
        engine::Log::Error("NotSuitableItem");
        return;
    }
    // The variant's index picks both the slot and its key: HeadSlotTypes::Fighter is alternative 1
    // and stores 1 there. Passing a slot type's None empties that slot.
    const std::size_t slot = item->index();
    _slots[slot] = std::visit([](auto value) { return static_cast<int>(value); }, *item);
    UserData::Save(kSlotKeys[slot], _slots[slot]);
    if (onSuccess) {
        onSuccess();
    }
}

bool CharacterData::HasCompanion(CompanionTypes companion) const
{
    return std::ranges::find(_companions, companion) != _companions.end();
}

void CharacterData::AddCompanion(CompanionTypes companion, const engine::Action& onSuccess)
{
    // For a companion already owned, onSuccess is not called either.
    if (HasCompanion(companion)) {
        return;
    }
    _companions.push_back(companion);
    // The whole list is written anew each time, in the order of acquiring: Corgi, then Akita,
    // gives "0,1".
    std::string list;
    for (const CompanionTypes owned : _companions) {
        list += (list.empty() ? "" : ",") + TextOf(owned);
    }
    UserData::Save(COMPANIONTYPESKEY, list);
    if (onSuccess) {
        onSuccess();
    }
}

void CharacterData::SetGainedPercentage(float fraction)
{
    UserData::Save(GAINEDPERCENTAGEKEY, _gainedPercentage = fraction);
}

void CharacterData::SetRewardLevelIndex(int index)
{
    UserData::Save(REWARDLEVELINDEXKEY, _rewardLevelIndex = index);
}

void CharacterData::SetCompanionLevelIndex(int index)
{
    UserData::Save(COMPANIONLEVELINDEXKEY, _companionLevelIndex = index);
}

}  // namespace game
