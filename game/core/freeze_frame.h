#pragma once

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace game {

/// The last picture of a mini-game, which stays on screen between two levels.
class FreezeFrame : public engine::Component {
public:
    /// Fixes the point of view of the next picture.
    void AimLike(const engine::Camera& camera);
    /// Takes the picture now and shows it.
    void Show();
    void Hide();

private:
    friend FreezeFrame& AddFreezeFrame(engine::Node& parent);

    engine::Ref<engine::Camera> _transitionCamera;
    engine::Ref<engine::Camera> _snapshotCamera;
    engine::Ref<engine::Image> _backgroundImage;
};

/// Until its first picture it shows the bare sky.
FreezeFrame& AddFreezeFrame(engine::Node& parent);

}  // namespace game
