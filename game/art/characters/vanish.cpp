#include "game/art/characters/vanish.h"

#include "engine/core/app_state.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/roster.h"
#include "game/art/effects/effects.h"

namespace game::art {
namespace {

constexpr float kSparkleScale = 1.4f;

/// The first camera, by order, that draws this node onto the screen.
const engine::Camera* CameraOf(const engine::Node& node)
{
    const engine::Camera* found = nullptr;
    engine::AppState<engine::Roster<engine::Camera>>().ForEach([&](const engine::Camera& camera) {
        const bool sees = !camera.Target && (camera.CullingMask & engine::MaskOf(node.Layer())) != 0;
        if (sees && (found == nullptr || camera.Order < found->Order)) {
            found = &camera;
        }
    });
    return found;
}

}  // namespace

void VanishBeforeBand::OnStart()
{
    _startHeight = Node().Position().y;
}

void VanishBeforeBand::OnLateUpdate()
{
    if (_gone || Node().Position().y < _startHeight + LeastRise) {
        return;
    }
    const engine::Camera* camera = CameraOf(Node());
    const engine::Vec3 top = Node().ToWorld(engine::kUp * Height);
    if (camera == nullptr || camera->WorldToViewport(top).y < Below) {
        return;
    }
    _gone = true;
    engine::Tween::Scale(Node(), engine::Vec3(0), ShrinkSeconds).Eased(engine::Ease::InQuad);
    // Played on the parent, which stays when the figure is switched off at the end of its flight.
    engine::Node& owner = Node().Parent() != nullptr ? *Node().Parent() : Node();
    PlayEffect(owner, Effect::Sparkles, top, {.Scale = kSparkleScale});
}

}  // namespace game::art
