#pragma once

#include "engine/core/mesh_data.h"

/// The game's colours and what its things are made of.
namespace game::art {

// Finishes: any colour as a surface.

/// Cloth, plaster, stone.
constexpr engine::Surface Matte(engine::Color color)
{
    return {color, 0.08f};
}

/// Paint, candy, horn.
constexpr engine::Surface Glossy(engine::Color color)
{
    return {color, 0.45f};
}

constexpr engine::Surface Metallic(engine::Color color)
{
    return {color, 0.8f, 1};
}

/// Lit from within; at full strength it ignores the light altogether.
constexpr engine::Surface Glowing(engine::Color color, float strength = 1)
{
    return {color, 0, 0, strength};
}

namespace colors {

inline constexpr engine::Color kGold = engine::Rgb(0xFFC62E);
inline constexpr engine::Color kPaleGold = engine::Rgb(0xFFF0A0);
inline constexpr engine::Color kRuby = engine::Rgb(0xFF2E55);
inline constexpr engine::Color kSkin = engine::Rgb(0xFFDCC0);
inline constexpr engine::Color kBlush = engine::Rgb(0xFF8A8E);
/// Eyes and other drawn lines; nothing in the game is black.
inline constexpr engine::Color kInk = engine::Rgb(0x38183A);

inline constexpr engine::Color kHeavenBlue = engine::Rgb(0x48A8FF);
inline constexpr engine::Color kHeavenInk = engine::Rgb(0x27358C);
inline constexpr engine::Color kCloudShade = engine::Rgb(0xE2DCFF);
inline constexpr engine::Color kHolyLight = engine::Rgb(0xFFD84A);

inline constexpr engine::Color kImpRed = engine::Rgb(0xFF4F58);
inline constexpr engine::Color kHellInk = engine::Rgb(0x3C0C26);
inline constexpr engine::Color kLavaCrust = engine::Rgb(0x8E1018);
inline constexpr engine::Color kLavaRed = engine::Rgb(0xE0340E);
inline constexpr engine::Color kLavaOrange = engine::Rgb(0xFF9412);
inline constexpr engine::Color kLavaYellow = engine::Rgb(0xFFEE80);

// For robes, toys and anything else that should be told apart at a glance.
inline constexpr engine::Color kCoral = engine::Rgb(0xFF6F6F);
inline constexpr engine::Color kOrange = engine::Rgb(0xFFB040);
inline constexpr engine::Color kLemon = engine::Rgb(0xFFE25A);
inline constexpr engine::Color kLeaf = engine::Rgb(0x6CD04C);
inline constexpr engine::Color kMint = engine::Rgb(0x4FDDA8);
inline constexpr engine::Color kAqua = engine::Rgb(0x39D0FF);
inline constexpr engine::Color kLilac = engine::Rgb(0xB088FF);
inline constexpr engine::Color kViolet = engine::Rgb(0xB444D8);
inline constexpr engine::Color kPink = engine::Rgb(0xFF7FB4);

}  // namespace colors

namespace surfaces {

inline constexpr engine::Surface kGold = Metallic(colors::kGold);
/// For treasure and small parts, which must shine even where they face away from the light.
inline constexpr engine::Surface kBrightGold{colors::kGold, 0.8f, 1, 0.35f};
inline constexpr engine::Surface kSilver{engine::Rgb(0xDCE6FF), 0.9f};
inline constexpr engine::Surface kIron{engine::Rgb(0x54466E), 0.6f};
inline constexpr engine::Surface kMarble{engine::Rgb(0xFFF8F0), 0.15f};
inline constexpr engine::Surface kCloud = Glowing(engine::kWhite, 0.27f);
inline constexpr engine::Surface kFeather{engine::kWhite, 0.1f, 0, 0.45f};
inline constexpr engine::Surface kCarpet{colors::kHeavenBlue, 0};
inline constexpr engine::Surface kBasalt{engine::Rgb(0x66528A), 0.12f};
inline constexpr engine::Surface kDarkBasalt{engine::Rgb(0x382456), 0.12f};
inline constexpr engine::Surface kBone{engine::Rgb(0xFFF0CE), 0.5f};
inline constexpr engine::Surface kWood = Matte(engine::Rgb(0xC8824A));
inline constexpr engine::Surface kDarkWood = Matte(engine::Rgb(0x84483C));
inline constexpr engine::Surface kSkin = Matte(colors::kSkin);
inline constexpr engine::Surface kRuby{colors::kRuby, 1, 0, 0.35f};
inline constexpr engine::Surface kEmber = Glowing(colors::kLavaOrange);

}  // namespace surfaces

}  // namespace game::art
