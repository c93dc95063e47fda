#pragma once

#include <string>

#include "game/art/palette.h"

namespace game::art {

/// How finely a figure is made: 4,700 to 7,700 triangles for a hero, 900 to 1,400 for one of a crowd.
/// `Middle` is a hero's shapes with the finest of them meshed coarser, for a hero that is small on screen for a while;
/// `Far` is the same for one of a crowd, far down a field.
enum class Detail { Hero, Middle, Crowd, Far };

/// What a face shows.
enum class Expression { Neutral, Happy, Laughing, Serene, Surprised, Scared, Sad, Angry, Sly, Hurt, Dizzy };

/// A robed person, or a bare imp with pointed ears, big eyes, fangs and a tail.
enum class Species { Human, Imp };
/// `Fringe` is what is left around a bald crown.
enum class HairStyle { Bald, Curls, Pigtails, Bun, Quiff, Long, Spikes, Fringe };
/// Whiskers, in the colour of the hair.
enum class BeardStyle { None, Moustache, Full };
/// What is worn on the head.
enum class Headwear { None, Crown, TopHat, Cap, Beanie, ChefHat, Bow, Flowers };
/// What is worn over the eyes.
enum class Eyewear { None, Glasses, Shades };
/// An angel's wings or an imp's.
enum class WingStyle { None, Feathered, Bat };

/// Who a figure is. Start from one of the casts below and change what you like.
struct Look {
    Species Kind = Species::Human;
    engine::Color Skin = colors::kSkin;
    engine::Color Eyes = engine::Rgb(0x4F8FE8);
    /// An imp's belly.
    engine::Color Robe = engine::kWhite;
    /// Collar, cuffs and hem; an imp's hooves and the tip of its tail.
    engine::Color Trim = engine::kWhite;
    engine::Color HairColor = engine::Rgb(0xC2602E);
    HairStyle Hair = HairStyle::Quiff;
    BeardStyle Beard = BeardStyle::None;
    Headwear Hat = Headwear::None;
    engine::Color HatColor = colors::kCoral;
    Eyewear Glasses = Eyewear::None;
    Expression Mood = Expression::Neutral;

    WingStyle Wings = WingStyle::None;
    bool HasHalo = false;
    bool HasHorns = false;
    bool HasTrident = false;
};

/// The souls below this index are ordinary folk; from here to kSoulLookCount they look like trouble.
inline constexpr int kFirstRogueLook = 12;
inline constexpr int kSoulLookCount = 16;

// Any index will do: the casts wrap around.
Look SoulLook(int index);
/// 0 is the golden-haired angel.
Look AngelLook(int variant = 0);
/// 0 is the red imp with a trident; the others have their hands free.
Look ImpLook(int variant = 0);

/// Tells apart every look and detail that gives different meshes.
std::string MeshKeyOf(const Look& look, Detail detail);

/// Whether it has a hero's shapes, however finely they are meshed.
constexpr bool IsFine(Detail detail)
{
    return detail == Detail::Hero || detail == Detail::Middle;
}

/// One number for a hero and another for a crowd. A hero seen from further off keeps the hero's.
template <class T>
constexpr T ByDetail(Detail detail, T hero, T crowd)
{
    return IsFine(detail) ? hero : crowd;
}

/// The same for the few numbers, such as the grain of a mesh, that a hero seen from further off can do with less of.
template <class T>
constexpr T ByDetail(Detail detail, T hero, T middle, T crowd)
{
    return detail == Detail::Middle ? middle : ByDetail(detail, hero, crowd);
}

/// The same, with a number for one of a crowd seen from further off.
template <class T>
constexpr T ByDetail(Detail detail, T hero, T middle, T crowd, T far)
{
    return detail == Detail::Far ? far : ByDetail(detail, hero, middle, crowd);
}

}  // namespace game::art
