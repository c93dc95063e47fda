#include <cmath>

#include "engine/motion/routine.h"
#include "engine/render/camera.h"
#include "engine/render/texel_density.h"
#include "game/art/scenery/sky.h"
#include "game/art/scenery/stage_camera.h"
#include "game/face/layers.h"
#include "game/meta/shop/scene/scene_parts.h"

namespace game::shop {

using namespace engine;

namespace {

/// The portrait's side on the screen.
constexpr float kSide = 224;
constexpr float kNarrowestFrame = 3.7f;
constexpr float kPitch = 22;
/// A shop takes two dozen pictures as it opens, behind its transition: a few a frame keep those frames within budget.
/// None is taken in the frame that opens the shop, which builds and paints all the rest of it.
constexpr int kPicturesPerFrame = 4;

/// Sets up the model in a studio of its own, takes the picture in the light of the shop, and clears the studio away.
/// A shop is only hidden when it closes, so the picture is let go then and taken again each time the shop opens.
class Photographer : public Component {
public:
    Photographer(Ware ware, bool epic, Texture film, int turn)
        : _ware(std::move(ware)), _epic(epic), _film(std::move(film)), _turn(turn)
    {
    }

private:
    void OnEnable() override { StartRoutine(*this, TakePicture()); }
    void OnDisable() override { _film.DiscardPixels(); }

    engine::Routine TakePicture()
    {
        co_await engine::Frames(1 + _turn / kPicturesPerFrame);
        engine::Node& studio = SceneRoot().AddChild("Studio").SetLayer(kPortraitLayer);
        AddWare(studio, _ware, _epic);

        const float height = _epic ? _ware.Heights.y : _ware.Heights.x;
        Camera& camera = art::AddStageCamera(studio, {.Target = kUp * (height / 2 - 0.25f), .Pitch = kPitch});
        camera.IsOrthographic = true;
        camera.OrthographicSize = std::max(height + 0.5f, kNarrowestFrame) / 2;
        camera.FarPlane = 2 * art::kViewDistance;
        camera.Clear = Backdrop::Nothing;
        camera.CullingMask = MaskOf(kPortraitLayer);
        camera.Target = _film;
        camera.RenderNow();
        studio.Destroy();
    }

    Ware _ware;
    bool _epic;
    Texture _film;
    int _turn;
};

}  // namespace

Sprite AddPortrait(Node& owner, const Ware& ware, bool epic, int turn)
{
    // Taken with as many pixels as the card shows, and no more: two dozen of them are held while a shop is open.
    const Texture film = Texture::RenderTarget(glm::ivec2(std::lround(kSide * TexelDensity())));
    owner.Add<Photographer>(ware, epic, film, turn);
    return {film, Vec2(kSide)};
}

}  // namespace game::shop
