#pragma once

#include <optional>
#include <string_view>

namespace game {

/// Every kind of mini-game. The value gives the letters of its level ids, so the order is fixed.
enum class MiniGameTypes {
    HeavenOrHell,
    CompletetheAngel,
    OpenTheGate,
    AutomatGame,
    FindTheOdd,
    HellOrHeaven,
    DemonWingShoot,
    ThrowHalo,
    HaloStack,
    PrayLetters,
    GhostRider,
    HeavenComputer,
    EscapeFromHell,
    HolySlap,
    MeteorShower,
    RiseHellFire,
    HellComputer,
    WingSort,
    EvilSlap,
    CompleteDemon,
    ThrowMatch,
    HellForge,
    HellTemperature,
    SoulTransporter,
    HellRiver,
    LavaPipe,
    HeavenRiver,
    HarpMaster,
    HellPit,
    EscapeMaster,
    StackHell,
    WhacAMole,
    WhacAMoleHell,
    HeavenPortal,
    GridPainter,
    WheelOfFortune,
    BonusGameHeaven,
    BonusGameHell,
    BorderHeaven,
};

inline constexpr int kMiniGameTypeCount = static_cast<int>(MiniGameTypes::BorderHeaven) + 1;

/// The enumerator's own name.
std::string_view NameOf(MiniGameTypes type);
/// The type of exactly this name, if there is one.
std::optional<MiniGameTypes> ParseMiniGameType(std::string_view name);
/// The line shown when a level of this type starts; empty for some.
std::string_view TitleOf(MiniGameTypes type);

}  // namespace game
