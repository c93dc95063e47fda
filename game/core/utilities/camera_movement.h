#pragma once

#include "engine/scene/component.h"

namespace game {

/// Zooms the orthographic camera of its node out as more tiles open.
class CameraMovement : public engine::Component {
public:
    void ChangeSize(float openedTileCount);
};

}  // namespace game
