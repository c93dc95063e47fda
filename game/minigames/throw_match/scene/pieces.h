#pragma once

#include "engine/motion/animator.h"
#include "engine/render/camera.h"
#include "game/art/characters/figure.h"
#include "game/minigames/throw_match/rules/flick_match_bar.h"

// The pieces that the hearth is put together from, a file for each. The floor is at y = 0.
namespace game::throw_match {

inline constexpr engine::Vec3 kDemonSpot{-1.1f, 0, -0.9f};
/// The top of the altar that the hoard lands on.
inline constexpr engine::Vec3 kHoardSpot{1.15f, 0.55f, 0.5f};
inline constexpr engine::Vec3 kBoxSpot{-0.1f, 0, -2.0f};
/// Where a tossed match lands, and the flames stand.
inline constexpr engine::Vec3 kHoardTop = kHoardSpot + engine::Vec3(0, 1.3f, 0);

/// Smoke in hell is the colour of its shade, never grey.
inline constexpr engine::Color kSmoke = engine::Rgb(0x9478C0);

/// The demon's own moves, which the clips of the matches start.
namespace demon_moves {
inline constexpr const char* kStrike = "Strike";
inline constexpr const char* kToss = "Toss";
inline constexpr const char* kFlinch = "Flinch";
inline constexpr const char* kCheer = "Cheer";
inline constexpr const char* kCry = "Cry";
}  // namespace demon_moves

/// The hoard on its altar, and its animator with "MoneyStack_Fall" and "MoneyStack_Burn".
engine::Animator& AddHoard(engine::Node& parent, art::Figure& demon);
/// The demon, turned towards the hoard, with a hand free for the match.
art::Figure& AddDemon(engine::Node& parent);
/// The box, its spare matches, the match in the demon's hand and the one that it tosses, with the animator that
/// plays every match's clips.
engine::Animator& AddMatchBox(engine::Node& parent, art::Figure& demon, int matchCount);
/// The bar over the bottom of the screen, the hand that shows the tap and the surface that takes it.
FlickMatchBar& AddBar(engine::Node& root, engine::Node& canvas, engine::Camera& camera);

}  // namespace game::throw_match
