#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "game/meta/money_chest.h"
#include "game/meta/rewarded_advert.h"

namespace game {

/// A chest of the chest room.
class BaseChestBehaviour : public MoneyChest, public engine::IPressHandler {
public:
    /// The money, whether it cost an advert, and whether it is heaven money.
    static inline engine::Event<int, bool, bool> ChestOpened;

    explicit BaseChestBehaviour(bool isPrimaryScore) : _isPrimaryScore(isPrimaryScore) {}

    void OnPointerClick(const engine::PointerEvent& /*pointer*/) override { OnClicked(); }
    virtual bool IsRewarded() const = 0;
    bool IsPrimaryScore() const { return _isPrimaryScore; }
    virtual void ResetChest() = 0;

protected:
    virtual void OnClicked() = 0;
    void Pay(int amount) override { ChestOpened.Raise(amount, IsRewarded(), IsPrimaryScore()); }

private:
    bool _isPrimaryScore;
};

/// A chest that the room opens for a key.
class ChestBehaviour : public BaseChestBehaviour {
public:
    /// Only a closed one says so.
    static inline engine::Event<ChestBehaviour&> ChestClicked;

    using BaseChestBehaviour::BaseChestBehaviour;

    bool IsRewarded() const override { return false; }
    bool IsOpened() const { return _isOpened; }
    void Open();
    void ResetChest() override;

protected:
    void OnClicked() override;

private:
    bool _isOpened = false;
};

/// The richer chest, which opens for an advert and needs no key.
class RewardedChestBehaviour : public BaseChestBehaviour {
public:
    using BaseChestBehaviour::BaseChestBehaviour;

    bool IsRewarded() const override { return true; }
    void ResetChest() override;

protected:
    void OnClicked() override;

private:
    void OnAdvertEnded(bool watched);

    RewardedAdvert _advert;
    bool _clickBlock = false;
};

}  // namespace game
