/*
 * Builds the game's room: one camera and one manager, shared by a table for each layout. AddTable
 * makes the level first, because the pieces reach it through the Table they are given and fill in
 * its fields. WingSort hands out the builder itself, so the room is made only when that is called.
 */
#include "game/art/scenery/sky.h"
#include "game/minigames/wing_sort/scene/pieces.h"
#include "game/minigames/wing_sort/wing_sort.h"

namespace game::wing_sort {
namespace {

/// Both tables under one camera, each with its own sky, and the manager that shows one of them.
MiniGameManager& BuildSortingRoom(engine::Node& root)
{
    engine::Camera& camera = art::AddStageCamera(root, kShot);
    auto& manager = root.Add<WingSortMiniGameManager>();
    manager.miniGameCamera = camera;
    for (const TableLayout& layout : Tables()) {
        manager._levelsList.emplace_back(AddTable(root, manager, camera, layout));
    }
    // The manager starts with the look of the first table, so there must be at least one layout.
    manager.isHeavenGame = manager._levelsList.front()->isHeavenGame;
    manager.Lighting = manager._levelsList.front()->Lighting;
    return manager;
}

}  // namespace

WingSortLevelBehaviour& AddTable(engine::Node& root, WingSortMiniGameManager& manager, engine::Camera& camera,
                                 const TableLayout& layout)
{
    engine::Node& node = root.AddChild(layout.IsHeavenGame ? "HeavenTable" : "HellTable").SetActive(false);
    auto& level = node.Add<WingSortLevelBehaviour>();
    level.Manager = manager;
    level.isHeavenGame = layout.IsHeavenGame;
    level.Lighting = {.CustomSkyBox = layout.IsHeavenGame ? art::HeavenSky() : art::HellSky(),
                      .CustomSun = layout.IsHeavenGame ? art::AddHeavenSun(node) : art::AddHellSun(node)};

    const Table table{level, node, camera, {layout.IsHeavenGame}};
    // The order matters: the bins show the wings' drops, the hose needs the stick and the UI from
    // the controls, the hosts subscribe to wings already listed in the level's areas, and the win
    // looks up finished bins.
    AddSurroundings(table);
    AddWings(table, layout);
    AddBins(table);
    WingSortInputManager& stick = AddControls(table);
    AddHose(table, stick);
    AddHosts(table);
    AddTutorialAndWin(table);
    return level;
}

MiniGameEntry WingSort()
{
    return {MiniGameTypes::WingSort, static_cast<int>(Tables().size()), BuildSortingRoom};
}

}  // namespace game::wing_sort
