#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/render/material.h"
#include "game/minigames/complete_the_figure/rules/body_part.h"

namespace game::complete_the_figure {

/// The figure that is being completed.
class FigureBehaviour : public engine::Component {
public:
    std::vector<engine::Ref<BodyPartBehaviour>> Attachments;
    engine::Material GhostMat;

    /// Turns these attachments into ghosts.
    void HandleMissingParts(const std::vector<BodyPart>& missingParts);
};

/// The angel, who takes off once it is whole.
class AngelBehaviour final : public FigureBehaviour {
public:
    static constexpr const char* kRise = "Rise";

    engine::Ref<engine::Animator> Animator;
    /// Holds the wings that it stands in; rising brings its own.
    engine::Ref<engine::Node> Wing;

    void StartRising();
};

using DemonBehaviour = FigureBehaviour;

}  // namespace game::complete_the_figure
