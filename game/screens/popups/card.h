#pragma once

#include <string>

#include "game/art/ui/skin.h"

// The pieces of a card that asks the player something.
namespace game {

/// A ribbon with a heading that suits its height.
engine::Node& AddHeadingRibbon(engine::Node& parent, std::string heading, art::ui::Hue hue,
                               const engine::Placement& placement);
/// A panel of this height around the card's node, with a heading across its top.
void AddCardFace(engine::Node& card, std::string heading, art::ui::Hue rim, art::ui::Hue face, float height);
/// The quiet way out of an offer, on a node named "NoThanksButton". It has a size of its own.
engine::Button& AddNoThanksButton(engine::Node& parent, engine::Placement placement);

}  // namespace game
