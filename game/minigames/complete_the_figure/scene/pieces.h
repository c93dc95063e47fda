#pragma once

#include "game/art/effects/effects.h"
#include "game/art/scenery/stage_camera.h"
#include "game/minigames/complete_the_figure/layouts.h"
#include "game/minigames/complete_the_figure/rules/figure_manager.h"
#include "game/minigames/complete_the_figure/scene/attachments.h"

// The pieces that the fitting room is put together from.
namespace game::complete_the_figure {

/// Where the figure stands.
inline constexpr engine::Vec3 kPodiumTop{0, 1.75f, 0};
/// The depth at which loose parts wait and are dragged, well in front of the figure.
inline constexpr float kPartDepth = -2.6f;
inline constexpr art::Shot kShot{.Target = {0, 2.95f, 0}, .Distance = 14.4f, .Pitch = 13};

/// All that tells the twins' scenes apart.
struct Twin {
    const std::vector<FigureLayout>& (*Layouts)() = nullptr;
    std::span<const Attachment> (*Attachments)() = nullptr;
    art::Look (*Look)(int variant) = nullptr;
    /// Gives the figure the twin's behaviour, and what it does once it is whole.
    FigureBehaviour& (*AddBehaviour)(art::Figure& figure) = nullptr;
    /// What a loose part hovers over.
    void (*AddStand)(engine::Node& parent, engine::Vec3 top, int variant) = nullptr;
    engine::Color Ghost;
    engine::Color Glow;
    art::Effect Fitted = art::Effect::Sparkles;
};

/// The trigger of the figure's animator that is set when it is whole.
inline constexpr const char* kWhole = AngelBehaviour::kRise;

// The scenery: everything but the level, the sun and the camera.
void AddChapel(engine::Node& parent);
void AddAltar(engine::Node& parent);
void AddMarbleStand(engine::Node& parent, engine::Vec3 top, int variant);
void AddRockStand(engine::Node& parent, engine::Vec3 top, int variant);

FigureLevel& BuildLevel(engine::Node& root, const FigureLayout& layout, const Twin& twin, engine::Camera& camera);
FigureBehaviour& AddAngelBehaviour(art::Figure& figure);
FigureBehaviour& AddDemonBehaviour(art::Figure& figure);
InteractableObject& AddLoosePart(engine::Node& parent, const Attachment& attachment, engine::Vec3 place,
                                 const Twin& twin);
/// Makes the figure and its ghosts answer to what happens to the level's loose parts.
void AddReactions(art::Figure& figure, FigureLevel& level, engine::Camera& camera);

}  // namespace game::complete_the_figure
