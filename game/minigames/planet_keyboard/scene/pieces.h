#pragma once

#include <array>
#include <vector>

#include "game/art/characters/figure.h"
#include "game/minigames/planet_keyboard/rules/keyboard.h"
#include "game/minigames/planet_keyboard/scene/meshes.h"

// The pieces that the workshop is put together from, a file for each.
namespace game::planet_keyboard {

class ComputerManager;

/// How one side's computer looks.
struct Model {
    bool IsHeaven = true;
    engine::Surface Casing;
    engine::Surface Trim;
    engine::Surface SmallKeys;
    /// The bottom and the top of the night on its screen.
    engine::Color Dusk;
    engine::Color Night;
    /// In the order of pressing.
    KeysLayout Keys;
};

/// The monitor's picture, which faces -z.
struct Display {
    /// In the middle of the place where the planet takes shape.
    engine::Node& Preview;
    engine::Node& ScreenEffect;
    engine::Node& Icon;
    engine::TextRenderer& Progress;
    /// Full at a scale of 1 in x.
    engine::Node& Bar;
};

/// Those who watch the work, and take each step to heart.
class Crew : public engine::Component {
public:
    std::vector<engine::Ref<art::Figure>> Members;

    /// Does nothing once they celebrate.
    void React(art::Move move);
    void Celebrate();

private:
    bool _isCelebrating = false;
};

Crew& AddCrew(engine::Node& parent, bool inHeaven);
Display AddMonitor(engine::Node& parent, const Model& model);
/// Builds the board and its keys on the keyboard's node.
void BuildKeys(Keyboard& keyboard, const Model& model, Crew& crew);
Earth& AddEarth(engine::Node& parent, const Display& display, Crew& crew, ComputerManager& manager);
Saturn& AddSaturn(engine::Node& parent, const Display& display, Crew& crew, ComputerManager& manager);

}  // namespace game::planet_keyboard
