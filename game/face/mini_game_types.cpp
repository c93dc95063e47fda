/*
 * Translates mini-game types into names and titles, and names back into types, through one
 * constant table. The enumerator's value is the row number in both directions, so a type added to
 * the enum needs its row at the same place.
 */
#include "game/face/mini_game_types.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// One row of the table. A row too few would still compile and leave an empty one at the end, while
// a row too many would not. The views point at literals, so what NameOf and TitleOf return stays
// valid throughout the run.
struct Description {
    std::string_view Name;
    std::string_view Title;
};

/// In the order of MiniGameTypes.
constexpr std::array<Description, kMiniGameTypeCount> kDescriptions{{
    {"HeavenOrHell", "Swipe And Decide"},
    {"CompletetheAngel", "Bless the Angel!"},
    {"OpenTheGate", "Unlock the Heaven's Gate"},
    {"AutomatGame", "Buy Some Holy Items"},
    {"FindTheOdd", "Find The Devil Wings!"},
    {"HellOrHeaven", "Forgive Or Punish"},
    {"DemonWingShoot", "Shoot the Demon Wings"},
    {"ThrowHalo", "Throw Halo To Bless Them"},
    {"HaloStack", "Group by Same Colors"},
    {"PrayLetters", "Accept Their Wishes!"},
    {"GhostRider", "Collect Souls"},
    {"HeavenComputer", "Create A Planet!"},
    {"EscapeFromHell", "Cross Hot Obstacles"},
    {"HolySlap", "Slap The Evil"},
    {"MeteorShower", "Stop the Meteors!"},
    {"RiseHellFire", "Raise the Hell Fire!"},
    {"HellComputer", "Create A Planet!"},
    {"WingSort", "Collect And Drop"},
    {"EvilSlap", "Slap The Angel"},
    {"CompleteDemon", "Curse the Demon!"},
    {"ThrowMatch", "Light The Fire"},
    {"HellForge", "Pour Lava To Forge!"},
    {"HellTemperature", "Heat the Hell!"},
    {"SoulTransporter", "Escort The Souls"},
    {"HellRiver", "Escape From Hell"},
    {"LavaPipe", "Complete the Lava Path"},
    {"HeavenRiver", "Escape From Heaven"},
    {"HarpMaster", "Match The Pins!"},
    {"HellPit", "Send Them To Hell!"},
    {"EscapeMaster", "Escape Without Getting Caught"},
    {"StackHell", "Surf With The Blocks"},
    {"WhacAMole", "Hit The Moles!"},
    {"WhacAMoleHell", "Hit The Moles!"},
    {"HeavenPortal", "Save Angels From Hell!"},
    {"GridPainter", "Paint The Cubes"},
    {"WheelOfFortune", "Spin For Coins!"},
    {"BonusGameHeaven", ""},
    {"BonusGameHell", ""},
    {"BorderHeaven", ""},
}};

}  // namespace

std::string_view NameOf(MiniGameTypes type)
{
    // A value outside the enum, such as 39 cast from a number, makes at() throw std::out_of_range;
    // -1 does too, as it turns into a huge index.
    return kDescriptions.at(static_cast<std::size_t>(type)).Name;
}

std::optional<MiniGameTypes> ParseMiniGameType(std::string_view name)
{
    // Compares whole names, case included. "OpenTheGate" is found in row 2, and that distance from
    // the start is the enumerator's value.
    const auto* const found = std::ranges::find(kDescriptions, name, &Description::Name);
    if (found == kDescriptions.end()) {
        return std::nullopt;
    }
    return static_cast<MiniGameTypes>(found - kDescriptions.begin());
}

// Titles cannot serve as keys: WhacAMole and WhacAMoleHell share one, as do HeavenComputer and
// HellComputer.
std::string_view TitleOf(MiniGameTypes type)
{
    return kDescriptions.at(static_cast<std::size_t>(type)).Title;
}

}  // namespace game
