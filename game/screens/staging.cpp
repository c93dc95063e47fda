/*
 * Supplies the pieces that screens are put together from: hidden elements, veils that block
 * touches, looping decorations, sprites in the world, and particles drawn among the canvases. The
 * looping decorations and the screen particles run on unscaled time, so they keep moving while the
 * game is paused. Each particle system gets its own camera and slice of depth, and a component on
 * the camera's node refits that camera in every late update.
 */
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

// Counts the slices handed out. It is raised before use, so the first system lies at depth 10000
// and the second at 20000, with the depths around 0 left free.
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
        // Half the screen's height makes one world unit one pixel: 960 above and below the middle
        // on a screen 1920 high.
        _camera->OrthographicSize = Screen::Height() / 2;
        // Half a slice in front of the particles, with a far plane one slice away, the camera of
        // the first system covers depths 5000 to 15000, just where the view of the second begins.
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

void RunUnscaled(Node& root)
{
    // Screen elements are inactive until opened, so a search that left out inactive nodes would
    // miss them.
    for (const Ref<Animator>& animator : root.FindAllInChildren<Animator>(Search::IncludeInactive)) {
        animator->Mode = TimeMode::Unscaled;
    }
    for (const Ref<ParticleSystem>& particles : root.FindAllInChildren<ParticleSystem>(Search::IncludeInactive)) {
        particles->Mode = TimeMode::Unscaled;
    }
}

Image& AddVeil(Node& parent, Color color)
{
    return AddTouchArea(parent, "BackGroundInputBlocker", kFillParent, color);
}

Color VeilColor(bool heaven)
{
    return heaven ? Rgb(0x14208C, 0.8f) : Rgb(0x34041E, 0.82f);
}

Image& AddTurningRays(Node& parent, Vec2 offset, float scale, Color tint)
{
    constexpr float kSecondsPerTurn = 40;
    Image& rays = art::ui::AddPicture(parent, "Rays", art::ui::Rays(), offset, scale, tint);
    // Linear easing and a full turn, 9 degrees a second, keep the loop from showing a seam.
    const Keys<Vec3> turn{{0, {}}, {kSecondsPerTurn, {0, 0, -360}, Ease::Linear}};
    AddUnscaledAnimator(rays.Node()).AddState("Turn", Clip(kSecondsPerTurn).Loop().Turn(rays.Node(), turn));
    return rays;
}

Node& AddFringe(Node& parent, bool heaven)
{
    // Each is x and y from the middle of the edge, and a scale; from the back to the front.
    constexpr Vec3 kTufts[] = {{-500, 290, 1.8f}, {490, 310, 1.9f}, {-230, 170, 1.5f}, {240, 160, 1.5f},
                               {-420, 50, 1.6f},  {430, 40, 1.6f},  {0, 50, 1.8f}};
    const Sprite sprite = heaven ? art::ui::Cloud() : art::ui::Flame();
    const float period = heaven ? 3 : 0.8f;
    Node& fringe = AddElement(parent, "Fringe", {.At = anchor::kBottom});
    Clip billowing = Clip(period).Loop();
    // Clouds swell in both directions at once, while flames grow narrower as they grow taller.
    Vec3 swell{0.03f, heaven ? 0.03f : -0.06f, 0};
    for (const Vec3& tuft : kTufts) {
        Node& node = art::ui::AddPicture(fringe, "Tuft", sprite, Vec2(tuft), tuft.z).Node();
        billowing.Stretch(node, {{0, 1.0f + swell}, {period / 2, 1.0f - swell}, {period, 1.0f + swell}});
        // The next tuft moves in the opposite phase, so that the bank does not pulse as one.
        swell = -swell;
    }
    AddUnscaledAnimator(fringe).AddState("Billow", billowing);
    return fringe;
}

Keys<float> PopIn(float start, float seconds)
{
    return {{start, 0}, {start + seconds, 1, Ease::OutBack}};
}

SpriteRenderer& AddWorldPicture(Node& parent, std::string name, const Sprite& sprite, Vec3 position, float width)
{
    auto& picture = parent.AddChild(std::move(name), {.Position = position}).Add<SpriteRenderer>();
    picture.Picture = sprite.Picture;
    // Keeps the proportions: a sprite of 200 by 100 at width 2 becomes 2 by 1.
    picture.Size = sprite.Size * (width / sprite.Size.x);
    picture.FacesCamera = true;
    return picture;
}

void FollowSide(Label& label, std::function<TextStyle(bool heaven)> styleOf)
{
    // The heaven style holds until the first mini-game starts. This call must come before styleOf
    // is moved into the handler.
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
    // Stays off until the view's late update finds the particles playing.
    camera.SetEnabled(false);
    camera.IsOrthographic = true;
    camera.FarPlane = kSliceDepth;
    // Clearing anything here would wipe out the canvases already drawn beneath.
    camera.Clear = Backdrop::Nothing;
    camera.CullingMask = MaskOf(kUiLayer);
    camera.PointerMask = 0;
    camera.Order = order;
    camera.Node().Add<ScreenParticleView>(camera, particles);
    return particles;
}

}  // namespace game
