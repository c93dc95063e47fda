#include "game/screens/staging.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/art/ui/decor.h"
#include "game/core/mini_game_system_manager.h"

namespace game {

using namespace engine;

namespace {

/// Each system of screen particles has a slice of depth to itself, so that no camera but its own sees it.
constexpr float kSliceDepth = 10000;

struct DepthSlices {
    int Taken = 0;
};

/// Keeps the camera of its node fitted to the screen, and off while there is nothing for it to draw.
class ScreenParticleView : public Component {
public:
    ScreenParticleView(Camera& camera, ParticleSystem& particles) : _camera(camera), _particles(particles) {}

private:
    void OnLateUpdate() override
    {
        _camera->SetEnabled(_particles->IsPlaying());
        _camera->OrthographicSize = Screen::Height() / 2;
        Node().SetPosition({Screen::Size() / 2.0f, _particles->Node().Position().z - kSliceDepth / 2});
    }

    Ref<Camera> _camera;
    Ref<ParticleSystem> _particles;
};

}  // namespace

Node& AddScreenElement(Node& parent, std::string name)
{
    Node& node = AddElement(parent, std::move(name)).SetActive(false);
    node.Add<CanvasGroup>();
    return node;
}

Animator& AddUnscaledAnimator(Node& node)
{
    auto& animator = node.Add<Animator>();
    animator.Mode = TimeMode::Unscaled;
    return animator;
}

Image& AddVeil(Node& parent, Color color)
{
    return AddTouchArea(parent, "BackGroundInputBlocker", kFillParent, color);
}

Color VeilColor(bool heaven)
{
    return heaven ? Rgb(0x1C2C8C, 0.72f) : Rgb(0x2C0620, 0.76f);
}

Image& AddTurningRays(Node& parent, Vec2 offset, float scale, Color tint)
{
    constexpr float kSecondsPerTurn = 40;
    Image& rays = art::ui::AddPicture(parent, "Rays", art::ui::Rays(), offset, scale, tint);
    const Keys<Vec3> turn{{0, {}}, {kSecondsPerTurn, {0, 0, -360}, Ease::Linear}};
    AddUnscaledAnimator(rays.Node()).AddState("Turn", Clip(kSecondsPerTurn).Loop().Turn(rays.Node(), turn));
    return rays;
}

Keys<float> PopIn(float start, float seconds)
{
    return {{start, 0}, {start + seconds, 1, Ease::OutBack}};
}

void FollowSide(Label& label, std::function<TextStyle(bool heaven)> styleOf)
{
    label.Style = styleOf(true);
    MiniGameSystemManager::MiniGameStarted.Add(&label, [&label, styleOf = std::move(styleOf)](MiniGameTypes) {
        label.Style = styleOf(MiniGameSystemManager::CurrentMiniGameManager()->IsHeavenGame());
    });
}

ParticleSystem& AddScreenParticles(Node& parent, int order, const ParticleStyle& style)
{
    const float depth = kSliceDepth * static_cast<float>(++AppState<DepthSlices>().Taken);
    auto& particles = parent.AddChild("Particles", {.Position = {0, 0, depth}}).Add<ParticleSystem>();
    particles.Style = style;
    particles.Mode = TimeMode::Unscaled;

    auto& camera = parent.AddChild("ParticleCamera").Add<Camera>();
    camera.SetEnabled(false);
    camera.IsOrthographic = true;
    camera.FarPlane = kSliceDepth;
    camera.Clear = Backdrop::Nothing;
    camera.CullingMask = MaskOf(kUiLayer);
    camera.PointerMask = 0;
    camera.Order = order;
    camera.Node().Add<ScreenParticleView>(camera, particles);
    return particles;
}

}  // namespace game
