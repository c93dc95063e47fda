#include "engine/render/camera.h"
#include "game/art/scenery/sky.h"
#include "game/art/scenery/stage_camera.h"
#include "game/core/layers.h"
#include "game/meta/shop/scene/scene_parts.h"

namespace game::shop {

using namespace engine;

namespace {

constexpr int kPixels = 224;
constexpr float kNarrowestFrame = 3.7f;
constexpr float kPitch = 22;

/// Sets up the model in a studio of its own, takes the picture in the light of the shop, and clears the studio away.
class Photographer : public Component {
public:
    Photographer(Ware ware, bool epic, Texture film) : _ware(std::move(ware)), _epic(epic), _film(std::move(film)) {}

private:
    void OnStart() override
    {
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
};

}  // namespace

Sprite AddPortrait(Node& owner, const Ware& ware, bool epic)
{
    const Texture film = Texture::RenderTarget(glm::ivec2(kPixels));
    owner.Add<Photographer>(ware, epic, film);
    return {film, Vec2(kPixels)};
}

}  // namespace game::shop
