/*
 * Keeps the prayers in a static table, so the returned span stays valid, and their order decides
 * which variant index shows which prayer.
 */
#include "game/minigames/pray_letters/layouts.h"

#include "game/minigames/pray_letters/scene/belongings.h"

namespace game::pray_letters {

std::span<const Prayer> Prayers()
{
    static constexpr Prayer kPrayers[] = {
        {3, "My roof leaks.\nPlease send\na new house!", Smiley::Pleading, ShackMesh, VillaMesh},
        {1, "I was so good.\nMay I have\na real car?", Smiley::StarStruck, SoapboxMesh, CarMesh},
    };
    return kPrayers;
}

}  // namespace game::pray_letters
