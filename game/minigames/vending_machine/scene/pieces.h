#pragma once

#include <array>

#include "engine/motion/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_renderer.h"
#include "game/art/characters/figure.h"
#include "game/art/scenery/stage_camera.h"
#include "game/minigames/vending_machine/rules/automat_shopping_manager.h"

// The pieces that the shop is put together from.
namespace game::vending_machine {

/// The slot's trigger, which pointers pass through.
inline constexpr engine::Layer kSlotLayer = 8;
inline constexpr art::Shot kShot{.Target = {0, 2.5f, 0.2f}, .Distance = 13.4f, .Pitch = 27};

/// Where the machine stands, and where its slot takes notes: the middle of its trigger lies in the carrying plane.
inline constexpr engine::Vec3 kMachineFoot{0.45f, 0, 2.3f};
/// The piles lie on a counter at this depth, well in front of the slot.
inline constexpr float kPileDepth = -2.5f;
inline constexpr float kPileSpacing = 1.4f;

/// What the rules need of the machine.
struct Machine {
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::TextRenderer> PriceTag;
    engine::Ref<engine::TextRenderer> InsertedMoney;
    /// In the order of SaledObject.
    std::array<engine::Ref<engine::Node>, 3> Prizes;
    engine::Ref<engine::Node> SlotMouth;
    engine::Ref<engine::Node> SlotEnd;
    /// Bursts as a note goes in.
    engine::Ref<engine::ParticleSystem> SlotSparkle;
};

/// A glossy machine with a lit price display, a window with the prize and a slot, and an animator whose clips make
/// the customer react.
Machine AddMachine(engine::Node& parent, art::Figure& customer);
/// The prizes on the machine's shelf, all hidden but the level's.
std::array<engine::Ref<engine::Node>, 3> AddPrizes(engine::Node& shelf);
/// One side's four piles on a golden tray; the holder is told its value at set-up.
AutomatStackContainerBehaviour& AddMoneyHolder(engine::Node& parent, Side side,
                                               AutomatShoppingMiniGameManager& manager);
/// The counter that the piles lie on.
void AddCounter(engine::Node& parent);
/// The whole shop, with its manager.
AutomatShoppingMiniGameManager& BuildShop(engine::Node& root);

}  // namespace game::vending_machine
