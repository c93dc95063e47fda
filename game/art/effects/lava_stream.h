#pragma once

#include "engine/render/stream_renderer.h"

namespace game::art {

/// Makes a child that pours lava from the spout: a thick stream of flowing, glowing lava, with a haze of light along
/// it and, where it lands, a splash of light, steam and sparks. Set its Speed to pour, and its Ground for where it
/// lands.
engine::StreamRenderer& AddLavaStream(engine::Node& parent, engine::Node& spout, float radius);

}  // namespace game::art
