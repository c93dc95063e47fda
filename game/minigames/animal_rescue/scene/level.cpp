/*
 * Builds one yard as an inactive node with its pen, path, pig and blocks, and hands the level
 * behaviour the pig and the block to hint at.
 */
#include "game/minigames/animal_rescue/scene/pieces.h"

namespace game::animal_rescue {

AnimalRescueLevelBehaviour& AddLevel(engine::Node& root, const YardLayout& layout, AnimalRescueMiniGameManager& manager)
{
    engine::Node& node = root.AddChild("Yard");
    node.SetActive(false);
    auto& level = node.Add<AnimalRescueLevelBehaviour>();
    AddPen(node, layout.Pig.Column);
    AddPath(node, layout.Pig.Column);
    level.Player = AddPig(node, layout.Pig, manager);
    for (std::size_t index = 0; index < layout.Blocks.size(); ++index) {
        RescueBlockController& block = AddBlock(node, layout.Blocks[index], manager);
        // An index that matches no block leaves the level's hint unassigned here.
        if (static_cast<int>(index) == layout.HintBlock) {
            level.HintBlock = block;
        }
    }
    return level;
}

}  // namespace game::animal_rescue
