/*
 * Builds the vending machine's scene under a root node. BuildShop adds the game manager first,
 * then the camera, scenery, customer, machine and three money piles, and stores what the builders
 * return in the manager's fields, so that the rules find their parts already wired. VendingMachine
 * wraps BuildShop in an entry with as many levels as the level list holds.
 */
#include "game/art/characters/look.h"
#include "game/art/effects/glow.h"
#include "game/art/props/treasure.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/marble.h"
#include "game/art/scenery/sky.h"
#include "game/minigames/vending_machine/scene/pieces.h"
#include "game/minigames/vending_machine/vending_machine.h"

namespace game::vending_machine {
namespace {

using namespace engine;

constexpr Pose kCustomerPose{{-1.95f, 0, 0.1f}, {0, 160, 0}};
constexpr float kHandSeconds = 1.4f;

void AddScenery(Node& root)
{
    // The floor fills the shot up to the bank behind the machine, so the clouds round it and below it are never seen.
    art::AddHeavenBackdrop(
        root, {.Center = {0, 0, 2}, .Size = {7, 7}, .HasLandmark = false, .HasRims = false, .HasCloudsOutside = false});
    art::AddRays(root, {0.5f, 3.2f, 4.5f}, 6.5f, art::colors::kPaleGold.WithAlpha(0.36f));
    art::AddCarpet(root, {{-2.3f, 0.01f, -0.2f}, {-2.3f, 0.01f, 2.2f}, {0.55f, 0.01f, 2.2f}}, 1.5f);
    art::AddColumn(root, {3.1f, 0, 3.4f}, 2.6f, 0.8f);
    art::AddColumn(root, {-3.3f, 0, 3.6f}, 2.6f, 0.8f);
    // Heaven's money, spilt beside the machine.
    art::AddPile(root, art::Money::Coin, art::PileSize::Small, {{2.45f, 0, 0.7f}});
    AddCounter(root);
}

}  // namespace

AutomatShoppingMiniGameManager& BuildShop(Node& root)
{
    auto& manager = root.Add<AutomatShoppingMiniGameManager>();
    manager.Lighting = {.CustomSkyBox = art::HeavenSky(), .CustomSun = art::AddHeavenSun(root)};
    manager._automatShoppingCamera = art::AddStageCamera(root, kShot);
    // Clears only the slot's bit, so pointer picking through this camera passes over that layer
    // and keeps the others.
    manager._automatShoppingCamera->PointerMask &= ~MaskOf(kSlotLayer);
    manager._automatShoppingLevelsList = AutomatShoppingLevels();

    AddScenery(root);
    art::Figure& customer = art::AddFigure(root, art::AngelLook(2), kCustomerPose);
    const Machine machine = AddMachine(root, customer);
    manager._sceneAnimator = machine.Animator;
    manager._currentPriceTagText = machine.PriceTag;
    manager._insertedMoneyText = machine.InsertedMoney;
    manager._prizes = machine.Prizes;
    manager._insertMoneyInitialTransform = machine.SlotMouth;
    manager._insertMoneyEndTransform = machine.SlotEnd;
    // The side's enum value is the index into _moneyStacks, so the enum's order and the array's
    // must agree.
    for (const Side side : {Side::Left, Side::Mid, Side::Right}) {
        auto& holder = AddMoneyHolder(root, side, manager);
        manager._moneyStacks.at(static_cast<std::size_t>(side)) = holder;
        for (const auto& stack : holder._stacks) {
            // Only notes that exist by now are subscribed. The handler keeps its own copy of the
            // sparkle handle, because machine is gone once BuildShop returns.
            for (const auto& money : stack->_moneyBehaviours) {
                money->moneyPlacedToMachine.Add(
                    &holder, [sparkle = machine.SlotSparkle](AutomatPriceTypes, Side) { sparkle->Play(); });
            }
        }
    }
    // Comes after the loop because it reads the first pile from _moneyStacks; the hand shows a
    // drag from there to the slot.
    manager._tutorial =
        AddTutorial(root, {{manager._automatShoppingCamera, HandActionTypes::Drag, manager._moneyStacks.front()->Node(),
                            machine.SlotMouth, LoopTypes::Normal, kHandSeconds}});
    return manager;
}

MiniGameEntry VendingMachine()
{
    return {MiniGameTypes::AutomatGame, static_cast<int>(AutomatShoppingLevels().size()),
            [](Node& root) -> MiniGameManager& { return BuildShop(root); }};
}

}  // namespace game::vending_machine
