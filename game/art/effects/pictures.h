#pragma once

#include "engine/render/texture.h"

/// White pictures for particles and sprites, in the world or the UI; tint them.
namespace game::art::pictures {

/// A soft round light.
engine::Texture Glow();
/// A bright dot in a glow.
engine::Texture Spark();
/// A four-pointed glint.
engine::Texture Sparkle();
engine::Texture Star();
engine::Texture Heart();
/// A lump of cloud or smoke, shaded underneath.
engine::Texture Puff();
/// A tongue of fire, pointing up.
engine::Texture Flame();
/// A shiny round drop.
engine::Texture Drop();
engine::Texture Ring();
/// An upright shaft of light that fades towards its top.
engine::Texture Beam();
/// A sunburst.
engine::Texture Rays();

}  // namespace game::art::pictures
