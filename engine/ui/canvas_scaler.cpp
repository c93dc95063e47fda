#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/core/screen.h"
#include "engine/ui/rect_transform.h"

namespace engine {

CanvasScaler::CanvasScaler(Vec2 referenceResolution, float match)
    : _reference(glm::max(referenceResolution, Vec2(1))), _match(Clamp01(match))
{
}

void CanvasScaler::OnUpdate()
{
    const Vec2 ratios = Screen::Size() / _reference;
    const float scale = std::pow(ratios.x, 1 - _match) * std::pow(ratios.y, _match);
    Node().SetLocalScale(scale).Get<RectTransform>().SetSize(Screen::Size() / scale - Screen::Size());
}

}  // namespace engine
