/*
 * Hangs house posters on advert places in the scene. Units register themselves, and a callback in
 * the frame's Effects stage gives each one a poster and lettering once it is in front of the main
 * camera. That needs both a camera and a Start with a key; until then registered units just wait.
 */
#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/application.h"
#include "services/house_adverts/pictures.h"
#include "services/house_adverts/poster_advert.h"
#include "services/in_scene_adverts.h"

namespace services {
namespace {

using namespace engine;

constexpr Color kTestCard = Rgb(0xFF00FF);

class LocalInSceneAdverts final : public InSceneAdverts, public Object {
public:
    LocalInSceneAdverts()
    {
        Application::Current().Schedule(FrameStage::Effects, {this, &LocalInSceneAdverts::FillUnitsInView});
    }

    void SetSandbox(bool sandbox) override { _isSandbox = sandbox; }
    bool IsSandbox() const override { return _isSandbox; }
    void SetMainCamera(Ref<Camera> camera) override { _camera = camera; }
    bool IsRunning() const override { return _isRunning; }

    void Start(const InSceneAdConfig& config) override
    {
        _isRunning = !config.ApiKey.empty();
        // Fixed at Start, so a later SetSandbox changes the cards only from the next Start on.
        _showsTestCards = _isSandbox;
    }

    void Stop() override
    {
        _isRunning = false;
        // The list is emptied along with the posters, so a unit has to register again to be filled
        // after another Start. Poster and Lettering are empty for a unit that was never in view.
        for (const Unit& unit : std::exchange(_units, {})) {
            if (unit.Poster) {
                unit.Poster->Remove();
            }
            if (unit.Lettering) {
                unit.Lettering->Destroy();
            }
        }
    }

    void Register(InSceneAdUnit& unit) override
    {
        // Places that no longer exist are dropped first; then a unit that is already listed is
        // left alone, which keeps it from getting two posters.
        std::erase_if(_units, [](const Unit& known) { return !known.Place; });
        if (std::ranges::none_of(_units, [&](const Unit& known) { return known.Place.Get() == &unit; })) {
            _units.push_back({.Place = unit});
        }
    }

private:
    struct Unit {
        Ref<InSceneAdUnit> Place;
        Ref<SpriteRenderer> Poster;
        Ref<Node> Lettering;
    };

    void FillUnitsInView()
    {
        if (!_isRunning || !_camera) {
            return;
        }
        for (Unit& unit : _units) {
            // A positive z means in front of the camera. The sides of the view are not tested, so
            // a unit beyond the left or right edge is filled too. The check of Poster makes this
            // happen once per unit.
            if (unit.Place && !unit.Poster && _camera->WorldToViewport(unit.Place->Node().Position()).z > 0) {
                unit.Poster = unit.Place->Node().Add<SpriteRenderer>();
                unit.Poster->Picture = _showsTestCards ? Texture() : pictures::Poster().Picture;
                unit.Poster->Tint = _showsTestCards ? kTestCard : kWhite;
                unit.Lettering = AddPosterLettering(unit.Place->Node(), _showsTestCards ? "Test" : "Tesmir");
            }
        }
    }

    std::vector<Unit> _units;
    Ref<Camera> _camera;
    bool _isSandbox = false;
    bool _showsTestCards = false;
    bool _isRunning = false;
};

}  // namespace

InSceneAdverts& InSceneAdverts::Local()
{
    return AppState<LocalInSceneAdverts>();
}

}  // namespace services
