#pragma once

#include <functional>
#include <string>

#include "engine/motion/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

// What the builders of the screens share.
namespace game {

/// Makes the node of a screen element: as large as the screen, inactive until it is opened, and with a CanvasGroup.
engine::Node& AddScreenElement(engine::Node& parent, std::string name);

/// Gives the node an animator that plays on while time stands still.
engine::Animator& AddUnscaledAnimator(engine::Node& node);

/// Lets every animator and particle system at or below the node play on while time stands still.
void RunUnscaled(engine::Node& root);

/// Colours the whole screen, and keeps touches from what lies below.
engine::Image& AddVeil(engine::Node& parent, engine::Color color);
/// The colour that a popup lays over a level of this side.
engine::Color VeilColor(bool heaven);

/// A sunburst that turns slowly for ever.
engine::Image& AddTurningRays(engine::Node& parent, engine::Vec2 offset, float scale, engine::Color tint);

/// A bank of clouds or a wall of flames along the bottom of its parent, billowing on unscaled time.
engine::Node& AddFringe(engine::Node& parent, bool heaven);

/// Scale keys that stay at 0 until `start` and then spring to 1.
engine::Keys<float> PopIn(float start, float seconds = 0.35f);

/// Shows a sprite of the UI in the world, this wide and facing the camera.
engine::SpriteRenderer& AddWorldPicture(engine::Node& parent, std::string name, const engine::Sprite& sprite,
                                        engine::Vec3 position, float width);

/// Restyles the label whenever a mini-game starts, to suit its side.
void FollowSide(engine::Label& label, std::function<engine::TextStyle(bool heaven)> styleOf);

/// Makes a child of a UI node with particles that are measured in screen pixels, run on unscaled time, and are drawn at
/// this place among the canvases.
engine::ParticleSystem& AddScreenParticles(engine::Node& parent, int order, const engine::ParticleStyle& style);

}  // namespace game
