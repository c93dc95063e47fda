/*
 * Holds the casts of souls, angels and imps and hands out copies of their entries. SoulLook
 * returns an entry as it stands, while AngelLook and ImpLook pick one and then set what their
 * whole kind shares, overriding whatever the table says for those fields. MeshKeyOf turns a look
 * and a detail into the text under which meshes are shared.
 */
#include "game/art/characters/look.h"

#include <fmt/core.h>

#include <array>

namespace game::art {
namespace {

using namespace colors;
using engine::Color;
using engine::kWhite;
using engine::Rgb;

constexpr Color kFair = Rgb(0xFFE0C4);
constexpr Color kPeach = Rgb(0xF7C39C);
constexpr Color kTan = Rgb(0xD99A68);
constexpr Color kBrown = Rgb(0xB0714A);

constexpr Color kBlond = Rgb(0xFFC83C);
constexpr Color kGinger = Rgb(0xF58238);
constexpr Color kChestnut = Rgb(0xC2602E);
constexpr Color kRaven = Rgb(0x5A3444);
constexpr Color kSnow = Rgb(0xF2F0FA);

constexpr Color kBlueEyes = Rgb(0x4F8FE8);
constexpr Color kGreenEyes = Rgb(0x3CB878);
constexpr Color kHazelEyes = Rgb(0xC07838);
constexpr Color kAmberEyes = Rgb(0xF59A1E);
constexpr Color kNight = Rgb(0x54468A);

// clang-format off
constexpr std::array<Look, kSoulLookCount> kSouls{{
    {.Robe = kPink, .HairColor = kChestnut, .Hair = HairStyle::Pigtails},
    {.Skin = kTan, .Eyes = kHazelEyes, .Robe = kMint, .HairColor = kRaven, .Mood = Expression::Happy},
    {.Robe = kLilac, .HairColor = kSnow, .Hair = HairStyle::Fringe, .Beard = BeardStyle::Full},
    {.Skin = kFair, .Robe = kOrange, .HairColor = Rgb(0x9A72F0), .Hair = HairStyle::Bun},
    {.Skin = kPeach, .Eyes = kGreenEyes, .Robe = kAqua, .HairColor = kGinger, .Hair = HairStyle::Spikes,
     .Mood = Expression::Happy},
    {.Skin = kBrown, .Eyes = kHazelEyes, .Robe = kLemon, .HairColor = kRaven, .Hair = HairStyle::Curls,
     .Hat = Headwear::Bow, .HatColor = kPink},
    {.Eyes = kGreenEyes, .Robe = kLeaf, .HairColor = kBlond, .Hair = HairStyle::Long, .Hat = Headwear::Flowers,
     .HatColor = kPink},
    {.Skin = kFair, .Robe = kCoral, .HairColor = kSnow, .Hair = HairStyle::Bun, .Glasses = Eyewear::Glasses},
    {.Skin = kPeach, .Eyes = kHazelEyes, .Trim = kCoral, .HairColor = kRaven, .Hair = HairStyle::Fringe,
     .Beard = BeardStyle::Moustache, .Hat = Headwear::ChefHat, .HatColor = kWhite},
    {.Skin = kBrown, .Eyes = kHazelEyes, .Robe = kOrange, .HairColor = kRaven, .Hair = HairStyle::Fringe,
     .Hat = Headwear::Cap, .HatColor = kHeavenBlue, .Mood = Expression::Happy},
    {.Skin = kTan, .Eyes = kGreenEyes, .Robe = kViolet, .Trim = kGold, .HairColor = kRaven, .Hair = HairStyle::Long},
    {.Robe = kMint, .HairColor = kGinger, .Hair = HairStyle::Curls, .Glasses = Eyewear::Glasses},

    {.Skin = kPeach, .Eyes = kHazelEyes, .Robe = kNight, .HairColor = kRaven, .Hair = HairStyle::Fringe,
     .Hat = Headwear::Beanie, .HatColor = kNight, .Mood = Expression::Sly},
    {.Skin = kFair, .Eyes = kGreenEyes, .Robe = Rgb(0x2E9C84), .Trim = kGold, .HairColor = kRaven,
     .Hair = HairStyle::Fringe, .Beard = BeardStyle::Moustache, .Hat = Headwear::TopHat, .HatColor = kNight,
     .Mood = Expression::Sly},
    {.Skin = kTan, .Robe = kNight, .Trim = kPink, .HairColor = kPink, .Hair = HairStyle::Spikes,
     .Glasses = Eyewear::Shades, .Mood = Expression::Sly},
    {.Robe = kRuby, .HairColor = kGinger, .Hair = HairStyle::Fringe, .Beard = BeardStyle::Full,
     .Hat = Headwear::Crown, .Mood = Expression::Angry},
}};

// Mood, wings and halo are missing here because AngelLook sets them.
constexpr std::array<Look, 4> kAngels{{
    {.Eyes = kBlueEyes, .Trim = kGold, .HairColor = kBlond, .Hair = HairStyle::Curls},
    {.Skin = kFair, .Eyes = kGreenEyes, .Robe = Rgb(0xFFE4F0), .Trim = kGold, .HairColor = kGinger,
     .Hair = HairStyle::Pigtails},
    {.Skin = kBrown, .Eyes = kHazelEyes, .Trim = kGold, .HairColor = kRaven, .Hair = HairStyle::Curls},
    {.Skin = kPeach, .Robe = Rgb(0xDCF2FF), .Trim = kGold, .HairColor = kBlond, .Hair = HairStyle::Long},
}};

// ImpLook sets the species, trim, hair colour, mood, wings and horns. The trident is left to the
// table, where the first imp alone has one.
constexpr std::array<Look, 4> kImps{{
    {.Skin = kImpRed, .Eyes = kAmberEyes, .Robe = Rgb(0xFFC8A0), .Hair = HairStyle::Bald, .HasTrident = true},
    {.Skin = Rgb(0xB868F0), .Eyes = kLeaf, .Robe = Rgb(0xFFD0F0), .Hair = HairStyle::Bald},
    {.Skin = Rgb(0xFF8A3C), .Eyes = kAqua, .Robe = Rgb(0xFFE8A8), .Hair = HairStyle::Spikes},
    {.Skin = Rgb(0xFF6C9C), .Eyes = kViolet, .Robe = Rgb(0xFFDCD0), .Hair = HairStyle::Bun},
}};
// clang-format on

template <std::size_t Count>
Look Pick(const std::array<Look, Count>& cast, int index)
{
    constexpr int kCount = static_cast<int>(Count);
    // A remainder takes the sign of the index, so the count is added and the remainder taken
    // again: with 4 looks, -1 becomes -1 + 4 = 3, and 5 becomes 1 + 4 = 5 and then 1.
    return cast[(index % kCount + kCount) % kCount];
}

int Packed(Color color)
{
    // Clamping keeps a channel within 0 to 255, so that it can't spill into the eight bits of its
    // neighbour.
    const auto channel = [](float value) { return engine::RoundToInt(engine::Clamp01(value) * 255); };
    // Red 1, green 0.2 and blue 0 make 0xFF3300. Alpha is left out, so colours that differ in
    // nothing else count as the same.
    return channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

}  // namespace

Look SoulLook(int index)
{
    // The order of the table matters: entries from kFirstRogueLook on are the rogues, so a new
    // ordinary soul goes before them and both constants go up by one. If the table has fewer
    // entries than kSoulLookCount, it still compiles and ends in default looks.
    return Pick(kSouls, index);
}

Look AngelLook(int variant)
{
    Look look = Pick(kAngels, variant);
    look.Mood = Expression::Happy;
    look.Wings = WingStyle::Feathered;
    look.HasHalo = true;
    return look;
}

Look ImpLook(int variant)
{
    Look look = Pick(kImps, variant);
    // The pointed ears and the tail depend on this, not on the colours.
    look.Kind = Species::Imp;
    look.Trim = Rgb(0x6E2048);
    look.HairColor = Rgb(0x6A1838);
    look.Mood = Expression::Sly;
    look.Wings = WingStyle::Bat;
    look.HasHorns = true;
    return look;
}

// A field that changes a named mesh must be part of the key, or two looks that differ in it would
// ask for the same mesh. Mood, wings, halo, horns and trident are left out, because the face and
// the attachments are added as models of their own.
std::string MeshKeyOf(const Look& look, Detail detail)
{
    const auto number = [](auto choice) { return static_cast<int>(choice); };
    // A default look built as a hero starts with 0.0.4.0.0.0, for Hero, Human, Quiff and three
    // times None. The dots keep 1 and 12 apart from 11 and 2.
    return fmt::format("{}.{}.{}.{}.{}.{} {:x}.{:x}.{:x}.{:x}.{:x}.{:x}", number(detail), number(look.Kind),
                       number(look.Hair), number(look.Beard), number(look.Hat), number(look.Glasses), Packed(look.Skin),
                       Packed(look.Eyes), Packed(look.Robe), Packed(look.Trim), Packed(look.HairColor),
                       Packed(look.HatColor));
}

}  // namespace game::art
