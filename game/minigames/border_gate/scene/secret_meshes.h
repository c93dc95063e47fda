#pragma once

#include "engine/render/mesh.h"
#include "game/minigames/border_gate/layouts.h"

namespace game::border_gate {

/// What a soul hides, facing -z and about 0.5 across, as the scanner shows it.
engine::Mesh SecretMesh(Secret secret);

}  // namespace game::border_gate
