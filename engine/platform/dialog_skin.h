#pragma once

#include <string>

#include "engine/ui/button.h"

/// The few shapes that the system's own dialogs are made of. They are white, so that a tint gives any colour.
namespace engine::dialog_skin {

/// A rectangle whose corners keep this radius at any size.
Sprite Rounded(int radius);
/// Makes a child that is a white card on a soft shadow.
Node& AddCard(Node& parent, std::string name, const Placement& placement, Color color = kWhite);
/// Makes a child that is a glossy button with a lip, and a text in white.
Button& AddTextButton(Node& parent, std::string name, std::string text, Color color, const Placement& placement);

}  // namespace engine::dialog_skin
