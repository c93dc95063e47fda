#pragma once

#include "engine/render/texture.h"

/// What the house adverts are made of.
namespace services::pictures {

engine::Sprite Angel();
engine::Sprite Imp();
/// Right wings, with the shoulder near the bottom left.
engine::Sprite AngelWing();
engine::Sprite ImpWing();

engine::Sprite HeavenSky();
engine::Sprite HellSky();
/// From heaven on the left to hell on the right.
engine::Sprite BannerSky();
engine::Sprite Cloud();
engine::Sprite Flame();
engine::Sprite Crag();
engine::Sprite Coin();
engine::Sprite Gem();

// These are white, to be tinted.
engine::Sprite Rays();
engine::Sprite Sparkle();
engine::Sprite Disc();
engine::Sprite Ring();
engine::Sprite Cross();

/// The angel above the clouds, as one square picture in a frame.
engine::Sprite Poster();

}  // namespace services::pictures
