/*
 * Holds the heaven and hell looks of one coin table and builds either from the same pieces. Each
 * entry pairs a mini-game type with a function that puts that game's manager on the root and then
 * adds the table, coins, pusher, clock and watchers. The pieces find one another through the
 * manager, so the order in which they are built matters.
 */
#include "engine/ui/canvas.h"
#include "game/art/palette.h"
#include "game/art/scenery/sky.h"
#include "game/face/layers.h"
#include "game/minigames/coin_push/coin_push.h"
#include "game/minigames/coin_push/scene/pieces.h"

namespace game::coin_push {
namespace {

using engine::Node;

constexpr Twin kHeavenTwin{
    .IsHeaven = true,
    .Top = {art::colors::kHeavenBlue, 0.05f, 0, 0.08f},
    .Rim = art::surfaces::kBrightGold,
    .Body = art::surfaces::kMarble,
    .Glow = art::colors::kHolyLight,
    .Pusher = art::surfaces::kBrightGold,
    .PusherTrim = art::surfaces::kMarble,
    .PusherCrown = art::surfaces::kMarble,
};
/// Blackened iron, darker than the basalt round it, so that the lava band is what reads.
constexpr engine::Surface kHellIron{engine::Rgb(0x2E2934), 0.75f, 0.5f};
constexpr Twin kHellTwin{
    .IsHeaven = false,
    .Top = {engine::Rgb(0x4A1030), 0.35f, 0, 0.05f},
    .Rim = {art::colors::kLavaOrange, 0.7f, 0.6f, 0.35f},
    .Body = art::surfaces::kDarkBasalt,
    .Glow = art::colors::kLavaOrange,
    .Pusher = kHellIron,
    .PusherTrim = art::surfaces::kEmber,
    .PusherCrown = kHellIron,
};

// Manager has to derive from CoinPushManager, which the pieces take, and convert to
// MiniGameManager for the return.
template <class Manager>
MiniGameManager& BuildTable(Node& root, const Twin& twin)
{
    const TableLayout& layout = TableLayouts().front();
    auto& manager = root.Add<Manager>();
    manager.Lighting = {.CustomSkyBox = twin.IsHeaven ? art::HeavenSky() : art::HellSky(),
                        .CustomSun = twin.IsHeaven ? art::AddHeavenSun(root) : art::AddHellSun(root)};
    // The table's top lies in the plane that the finger's points are found in.
    Node& table = root.AddChild("Table", {.Position = {0, CollectorController::kDragPlaneY, 0}});
    // The camera and the canvas are set before AddCollector, which copies the one to its
    // controller and lays the input surface on the other.
    manager.Camera = AddSurroundings(table, twin);
    manager.Canvas = engine::AddCanvas(root, "Canvas", draw_order::kMiniGameCanvas);

    // Comes before the clock and the celebrations, since it sets the hole whose events both of
    // them subscribe to.
    AddTable(table, manager, twin);
    AddCoins(table, manager, layout);
    AddCollector(table, manager, layout, twin);
    AddClock(manager.Canvas->Node(), manager, twin);
    AddCelebrations(table, manager, twin);
    return manager;
}

}  // namespace

MiniGameEntry BonusGameHeaven()
{
    return {MiniGameTypes::BonusGameHeaven, static_cast<int>(TableLayouts().size()),
            [](Node& root) -> MiniGameManager& { return BuildTable<BonusGameManager>(root, kHeavenTwin); }};
}

MiniGameEntry BonusGameHell()
{
    return {MiniGameTypes::BonusGameHell, static_cast<int>(TableLayouts().size()),
            [](Node& root) -> MiniGameManager& { return BuildTable<BonusGameHellManager>(root, kHellTwin); }};
}

}  // namespace game::coin_push
