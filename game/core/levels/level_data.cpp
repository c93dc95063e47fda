/*
 * Expands the catalogue into a flat list of levels, and picks from such a list by id.
 */
#include "game/core/levels/level_data.h"

#include <algorithm>

namespace game {

std::vector<LevelData> LevelsOf(const Catalogue& catalogue)
{
    std::vector<LevelData> levels;
    for (const MiniGameEntry& entry : catalogue) {
        for (int variant = 0; variant < entry.VariantCount; ++variant) {
            levels.push_back({LevelIdOf(entry.Type, variant), entry.Type, variant});
        }
    }
    return levels;
}

std::vector<LevelData> InOrder(const std::vector<LevelData>& levels, const std::vector<LevelIDs>& order)
{
    std::vector<LevelData> ordered;
    for (const LevelIDs id : order) {
        // The order decides both sequence and repeats: Aa, Ba, Aa without a level for Ba gives the
        // level Aa twice.
        if (const auto level = std::ranges::find(levels, id, &LevelData::LevelID); level != levels.end()) {
            ordered.push_back(*level);
        }
    }
    return ordered;
}

}  // namespace game
