/*
 * Turns viewport fractions into points on the plane of the overlays, as seen by an orthographic
 * camera whose width in world units is fixed. The static functions go through the one instance
 * that Initialize stores, so it has to run before any of them. OnUpdate watches for a change of
 * the screen's aspect.
 */
#include "game/meta/bubbles/floating_3d_item_overlay_uis_handler.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "game/core/ui/base_ui.h"
#include "services/ad_mediation.h"

namespace game {

using namespace engine;

namespace {

float HalfScreenHeight()
{
    // An orthographic size is half the height: at an aspect of 0.5 this gives 0.5 / 0.5 / 2 = 0.5,
    // a view one unit high.
    return Floating3DItemOverlayUIsHandler::kScreenWidth / Screen::Aspect() / 2;
}

}  // namespace

Floating3DItemOverlayUIsHandler::Floating3DItemOverlayUIsHandler(Camera& camera, engine::Node& overlaysParent)
    : _camera(camera), _overlaysParent(overlaysParent)
{
}

void Floating3DItemOverlayUIsHandler::Initialize()
{
    _instance = this;
    _camera->OrthographicSize = HalfScreenHeight();
}

Vec3 Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(Vec2 screenPoint)
{
    return _instance->PointAt(screenPoint / Screen::Size());
}

Vec3 Floating3DItemOverlayUIsHandler::FloatingBottomRight()
{
    return _instance->PointAt({1, services::AdMediation::kBannerShare});
}

Vec3 Floating3DItemOverlayUIsHandler::FloatingTopLeft()
{
    return _instance->PointAt({0, 1 - kHudShare});
}

Vec3 Floating3DItemOverlayUIsHandler::CameraUp()
{
    return _instance->_camera->Node().Up();
}

void Floating3DItemOverlayUIsHandler::OnUpdate()
{
    // A window, unlike a phone, can be given another shape.
    if (_instance && _camera->OrthographicSize != HalfScreenHeight()) {
        // The camera goes first, because the overlays take their measures through it.
        Initialize();
        OverlayUI::UpdateOverlays();
    }
}

Vec3 Floating3DItemOverlayUIsHandler::PointAt(Vec2 viewportPoint) const
{
    return _camera->ViewportToWorld(
        {viewportPoint, glm::distance(_camera->Node().Position(), _overlaysParent->Position())});
}

}  // namespace game
