/*
 * Turns the attachments that a level lists as missing into ghosts, and sends the finished angel
 * up.
 */
#include "game/minigames/complete_the_figure/rules/figure_behaviour.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace game::complete_the_figure {

void FigureBehaviour::HandleMissingParts(const std::vector<BodyPart>& missingParts)
{
    for (const auto& attachment : Attachments) {
        // Variants compare by alternative and then by value, so an angel's Wings never match a
        // demon's, though both are 1.
        if (std::ranges::count(missingParts, attachment->BodyPartType) == 0) {
            continue;
        }
        attachment->IsMissing = true;
        for (const auto& renderer : attachment->Node().FindAllInChildren<engine::MeshRenderer>()) {
            renderer->Material = GhostMat;
            // Has to follow the assignment above, which replaces the whole material.
            renderer->Material.CastsShadow = false;
        }
        for (const auto& glow : attachment->Node().FindAllInChildren<engine::SpriteRenderer>()) {
            glow->SetEnabled(false);
        }
    }
}

void AngelBehaviour::StartRising()
{
    Wing->SetActive(false);
    Animator->SetTrigger(kRise);
}

}  // namespace game::complete_the_figure
