#pragma once

#include <span>

#include "game/art/characters/figure.h"
#include "game/minigames/complete_the_figure/rules/body_part.h"

namespace game::complete_the_figure {

/// How one kind of part looks, on the figure and off it. Lengths are the figure's own.
struct Attachment {
    BodyPart Type;
    engine::Ref<engine::Node> art::Figure::*Socket = nullptr;
    /// Adds the model as it sits on the socket.
    void (*AddModel)(engine::Node& socket) = nullptr;
    /// The middle of the model, from the socket, and the box round it that catches the loose part.
    engine::Vec3 Center{0};
    engine::Vec3 Reach{0};
    /// Loose parts are brought to about one size, and turned to show their best side.
    float LooseScale = 1;
    engine::Vec3 LooseTurn{0};
};

std::span<const Attachment> AngelAttachments();
std::span<const Attachment> DemonAttachments();

/// Makes a child with the model centred on its origin.
engine::Node& AddCenteredModel(engine::Node& parent, const Attachment& attachment);

}  // namespace game::complete_the_figure
