/*
 * Puts the whole wheel game together and hands it to the host as a MiniGameEntry. BuildShow makes
 * the manager, camera and advert offer, then one hidden level for each layout. AddLevel fills a
 * level with its stage, wheels, buttons and presenter, all styled by one of two Twins. On
 * activation the manager picks a level by index and shows it.
 */
#include "game/art/palette.h"
#include "game/art/scenery/sky.h"
#include "game/art/scenery/stage_camera.h"
#include "game/minigames/wheel_of_fortune/scene/pieces.h"
#include "game/minigames/wheel_of_fortune/wheel_of_fortune.h"

namespace game::wheel_of_fortune {

using namespace engine;

namespace {

namespace colors = art::colors;

/// Nearly level with the wheel, which faces the player, and far enough back that the slice that pops out to the
/// front still fits between the wheel's sides.
constexpr art::Shot kShot{.Target = {0, 2.6f, -8}, .Distance = 12.8f, .Pitch = 6};

// The paints go by slice, in wheel order, so the first colour of each list belongs to slice 0.
const Twin kHeavenTwin{
    .IsHeaven = true,
    .SoftPaint = {colors::kHeavenBlue, colors::kLemon, colors::kPink, colors::kMint, colors::kLilac, colors::kOrange},
    .MegaPaint = {colors::kRuby, colors::kLemon, colors::kViolet, colors::kGold, colors::kHeavenBlue, colors::kOrange},
    .Rim = art::surfaces::kMarble,
    .Stand = art::surfaces::kMarble,
    .Ink = colors::kHeavenInk,
    .Money = art::Money::Coin,
};
const Twin kHellTwin{
    .IsHeaven = false,
    .SoftPaint = {colors::kImpRed, colors::kOrange, colors::kViolet, colors::kLemon, colors::kPink, colors::kLavaRed},
    .MegaPaint = {colors::kLavaRed, colors::kGold, colors::kViolet, colors::kLavaYellow, colors::kRuby,
                  colors::kOrange},
    .Rim = art::surfaces::kDarkBasalt,
    .Stand = art::surfaces::kBasalt,
    .Ink = colors::kHellInk,
    .Money = art::Money::Gem,
};

// The manager is passed on to both wheels, so it has to exist before any level is built.
WheelOfFortuneLevelManager& AddLevel(Node& root, const WheelLayout& layout, WheelOfFortuneManager& manager)
{
    const Twin& twin = layout.IsHeavenWheel ? kHeavenTwin : kHellTwin;
    Node& node = root.AddChild(twin.IsHeaven ? "HeavenWheelLevel" : "HellWheelLevel");
    WheelOfFortuneLevelManager& level = node.Add<WheelOfFortuneLevelManager>();
    level.IsHeavenWheel = layout.IsHeavenWheel;
    // The level's own sun, which shines only while its level is the one shown.
    level.Lighting = {.CustomSkyBox = twin.IsHeaven ? art::HeavenSky() : art::HellSky(),
                      .CustomSun = twin.IsHeaven ? art::AddHeavenSun(node) : art::AddHellSun(node)};

    AddStage(node, twin);
    level.softWheel = AddSoftWheel(node, twin, layout.SoftMoney, manager);
    level.rewardedWheel = AddRewardedWheel(node, twin, layout.MegaMoney, manager);
    AddButtons(node, level, twin);
    Presenter& presenter = AddPresenter(node, twin);
    // Comes after both wheels are built, because Watch walks through their slices.
    presenter.Watch(*level.softWheel);
    presenter.Watch(*level.rewardedWheel);
    // Hidden until the manager chooses this level; without it every variant would stand in the
    // same spot at once, each with its own sun.
    node.SetActive(false);
    return level;
}

MiniGameManager& BuildShow(Node& root)
{
    WheelOfFortuneManager& manager = root.Add<WheelOfFortuneManager>();
    manager.Camera = art::AddStageCamera(root, kShot);
    manager.Offer = root.Add<RewardedOffer>(WheelOfFortuneManager::kPlacement);
    // Levels keep the order of the layouts, so a level index means the same variant in both.
    for (const WheelLayout& layout : WheelLayouts()) {
        manager.FortuneLevels.emplace_back(AddLevel(root, layout, manager));
    }
    // A first light for the time before a variant is chosen; activation replaces it with the
    // chosen level's. It takes at least one layout for front() to be valid.
    manager.Lighting = manager.FortuneLevels.front()->Lighting;
    return manager;
}

}  // namespace

MiniGameEntry WheelOfFortune()
{
    // The count comes from the same list that BuildShow walks, so a new layout adds its level and
    // its index together.
    return {MiniGameTypes::WheelOfFortune, static_cast<int>(WheelLayouts().size()), BuildShow};
}

}  // namespace game::wheel_of_fortune
