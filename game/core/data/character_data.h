#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/delegate.h"

namespace game {

// What can be worn in each slot, and who can come along.
enum class HandSlotTypes { None = 0, Boxing = 1 };
enum class HeadSlotTypes { None = 0, Fighter = 1 };
enum class FeetSlotTypes { None = 0, Boxing = 1 };
enum class BackSlotTypes { None = 0, Cape = 1 };
enum class BeltSlotTypes { None = 0, Boxing = 1 };
enum class FaceSlotTypes { None = 0, SunGlasses = 1 };
enum class NeckSlotTypes { None = 0, PearlNecklace = 1 };
enum class CompanionTypes { Corgi = 0, Akita = 1 };

/// An item of any slot; its type says of which.
using SlotItem = std::variant<HandSlotTypes, HeadSlotTypes, FeetSlotTypes, BackSlotTypes, BeltSlotTypes, FaceSlotTypes,
                              NeckSlotTypes>;

/// What the player wears and owns, and how near the next reward is. Every change is saved at once.
class CharacterData {
public:
    void Load();

    /// What is worn in a slot: `Slot<HandSlotTypes>()`.
    template <class SlotType>
    SlotType Slot() const
    {
        return static_cast<SlotType>(_slots[SlotItem(SlotType::None).index()]);
    }

    /// Also takes CompanionTypes, and then tells that there is no companion.
    template <class SlotType>
    bool IsSlotEmpty() const
    {
        if constexpr (std::is_same_v<SlotType, CompanionTypes>) {
            return _companions.empty();
        } else {
            return Slot<SlotType>() == SlotType::None;
        }
    }

    /// Without an item it logs an error and does nothing.
    void SetSlot(const std::optional<SlotItem>& item, const engine::Action& onSuccess = {});

    const std::vector<CompanionTypes>& Companions() const { return _companions; }
    bool HasCompanion(CompanionTypes companion) const;
    /// Does nothing for a companion that is owned already.
    void AddCompanion(CompanionTypes companion, const engine::Action& onSuccess = {});

    float GainedPercentage() const { return _gainedPercentage; }
    int RewardLevelIndex() const { return _rewardLevelIndex; }
    int CompanionLevelIndex() const { return _companionLevelIndex; }
    void SetGainedPercentage(float fraction);
    void SetRewardLevelIndex(int index);
    void SetCompanionLevelIndex(int index);

private:
    std::array<int, std::variant_size_v<SlotItem>> _slots{};
    std::vector<CompanionTypes> _companions;
    float _gainedPercentage = 0;
    int _rewardLevelIndex = 0;
    int _companionLevelIndex = 0;
};

}  // namespace game
