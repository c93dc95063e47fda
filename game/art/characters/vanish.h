#pragma once

#include "engine/scene/component.h"

namespace game::art {

/// Sends a figure that flies up out of the play away in a burst of sparkles before it reaches the top band of the
/// screen, which belongs to the HUD's title, money and keys. It watches the figure's top through the camera that draws
/// it, and does nothing until the figure has begun to rise.
class VanishBeforeBand : public engine::Component {
public:
    /// How high the figure's top, raised wings and all, stands above its node, in the node's own units.
    float Height = 2.3f;
    /// The share of the screen's height at which the figure goes: the band begins at .8.
    float Below = 0.64f;
    /// How far the figure must have risen before it may go: less, and it is only hopping or cheering where it stands.
    float LeastRise = 0.25f;
    /// How long it takes to shrink away: a figure that flies up fast needs it short.
    float ShrinkSeconds = 0.12f;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    float _startHeight = 0;
    bool _gone = false;
};

}  // namespace game::art
