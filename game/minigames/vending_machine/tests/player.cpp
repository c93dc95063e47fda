#include <algorithm>
#include <array>
#include <optional>

#include "engine/render/camera.h"
#include "engine/testing/gestures.h"
#include "engine/ui/input.h"
#include "game/minigames/vending_machine/rules/automat_shopping_manager.h"
#include "game/testing/scripted_player.h"

namespace game::vending_machine {
namespace {

using engine::TouchFeed;
using engine::Vec2;

constexpr float kLookingSeconds = 0.8f;
constexpr float kCarrySeconds = 0.7f;
/// Held over the slot, so that the note catches up with the finger.
constexpr float kHoldSeconds = 0.25f;

/// What the piles offer: each one's value and how many notes it has left.
struct Pile {
    Side Where = Side::Left;
    int Value = 0;
    int Left = 0;
};

std::array<Pile, 3> PilesOf(const AutomatShoppingMiniGameManager& manager)
{
    std::array<Pile, 3> piles;
    for (std::size_t i = 0; i < piles.size(); ++i) {
        const AutomatStackContainerBehaviour& holder = *manager._moneyStacks.at(i);
        piles[i] = {static_cast<Side>(i), AmountOf(holder.PriceType()), holder.ActiveStack().TopMostMoneyIndex() + 1};
    }
    return piles;
}

/// Whether the notes left can make up exactly this much.
bool CanMake(int amount, std::array<Pile, 3> piles, std::size_t from = 0)
{
    if (amount == 0) {
        return true;
    }
    if (from == piles.size()) {
        return false;
    }
    const Pile& pile = piles[from];
    for (int count = 0; count <= pile.Left && count * pile.Value <= amount; ++count) {
        if (CanMake(amount - count * pile.Value, piles, from + 1)) {
            return true;
        }
    }
    return false;
}

/// To win, the largest note that leaves a remainder the rest can pay; to lose, the largest note of all, which sooner
/// or later pays too much or leaves what no note fits.
std::optional<Side> Choose(const AutomatShoppingMiniGameManager& manager, Goal goal)
{
    std::array<Pile, 3> piles = PilesOf(manager);
    const int owed = manager.CurrentLevel().totalPrice - manager.InsertedSum();
    std::ranges::sort(piles, std::greater{}, &Pile::Value);
    for (Pile& pile : piles) {
        if (pile.Left == 0) {
            continue;
        }
        if (goal == Goal::Lose) {
            return pile.Where;
        }
        --pile.Left;
        if (pile.Value <= owed && CanMake(owed - pile.Value, piles)) {
            return pile.Where;
        }
        ++pile.Left;
    }
    return std::nullopt;
}

bool IsNoteOnItsWay(const AutomatShoppingMiniGameManager& manager)
{
    return std::ranges::any_of(manager._moneyStacks, [](const auto& holder) {
        const auto& notes = holder->ActiveStack()._moneyBehaviours;
        return std::ranges::any_of(
            notes, [](const auto& note) { return note->Node().IsActive() && note->IsDroppedToMachine(); });
    });
}

/// Carries one note from the top of a pile into the slot, choosing it by what the display and the piles show.
engine::Routine Shop(engine::Ref<MiniGameManager> miniGame, Goal goal)
{
    co_await engine::Seconds(kLookingSeconds);
    const auto& manager = miniGame->Node().Get<AutomatShoppingMiniGameManager>();
    if (manager.LevelEnds() || manager.machineClosed || IsNoteOnItsWay(manager)) {
        co_return;
    }
    const std::optional<Side> side = Choose(manager, goal);
    if (!side) {
        co_return;
    }
    const auto note = manager._moneyStacks.at(static_cast<std::size_t>(*side))->ActiveStack().TopMoney();
    const engine::Camera& camera = *manager.MiniGameCamera();
    const Vec2 from = camera.WorldToScreen(note->Node().Position());
    const engine::Vec3 slot{manager._insertMoneyInitialTransform->Position().x, AutomatMoneyBehaviour::kPositionY,
                            manager._insertMoneyInitialTransform->Position().z};
    const Vec2 to = camera.WorldToScreen(slot);
    TouchFeed::Press(engine::gestures::kThumb, from);
    co_await engine::NextFrame();
    co_await engine::gestures::Slide(from, to, kCarrySeconds);
    co_await engine::Seconds(kHoldSeconds);
    TouchFeed::Release(engine::gestures::kThumb);
    co_await engine::NextFrame();
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::AutomatGame, Shop}};
}

}  // namespace game::vending_machine
