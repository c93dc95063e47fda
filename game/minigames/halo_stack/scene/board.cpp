/*
 * Builds one board, switched off: a centred row of poles with their halos, and the confetti for
 * the win.
 */
#include "game/minigames/halo_stack/scene/pieces.h"
#include "game/minigames/shared/effect_on_enable.h"

namespace game::halo_stack {
namespace {

using namespace engine;

/// The row is spread over this width, at most this far from pole to pole.
constexpr float kRowWidth = 5.6f;
constexpr float kWidestSpacing = 1.9f;
constexpr Vec3 kConfettiPlace{0, 3.2f, -0.5f};

}  // namespace

RingStackLevelHandler& AddBoard(Node& root, const BoardLayout& layout, RingStackMiniGameManager& manager)
{
    Node& node = root.AddChild("Board").SetActive(false);
    auto& level = node.Add<RingStackLevelHandler>();
    const int count = static_cast<int>(layout.Poles.size());
    // Three poles stand 5.6 / 3, about 1.87, apart; two would be held to 1.9 instead of 2.8.
    const float spacing = glm::min(kWidestSpacing, kRowWidth / static_cast<float>(count));
    for (int index = 0; index < count; ++index) {
        // Centres the row on x = 0: four poles, 1.4 apart, stand at -2.1, -0.7, 0.7 and 2.1.
        const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * spacing;
        level.LevelPoles.emplace_back(AddPole(node, layout.Poles[index], {x, 0, 0}, manager));
    }
    // AddRing takes neither manager nor board, so the halos are linked here, once the poles have
    // brought them in.
    for (const auto& ring : node.FindAllInChildren<RingController>(Search::IncludeInactive)) {
        ring->Manager = manager;
        ring->Level = level;
    }
    level.Confetti = AddEffectOnEnable(node, art::Effect::Confetti, kConfettiPlace, {.Scale = 1.6f});
    return level;
}

}  // namespace game::halo_stack
