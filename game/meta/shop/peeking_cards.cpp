#include "game/meta/shop/peeking_cards.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace game::shop {

using namespace engine;

namespace {

/// A card fades from whole once this much of it is hidden, and is at its faintest when this little is in sight.
constexpr float kWholeFrom = 0.97f;
constexpr float kFaintestAt = 0.6f;
constexpr float kFaintest = 0.4f;

}  // namespace

float PeekingCards::ShareInSight(const Rect& card, const Rect& window)
{
    const float width = card.Max.x - card.Min.x;
    if (width <= 0) {
        return 0;
    }
    const float seen = std::min(card.Max.x, window.Max.x) - std::max(card.Min.x, window.Min.x);
    return std::clamp(seen / width, 0.0f, 1.0f);
}

void PeekingCards::OnLateUpdate()
{
    const Rect window = _row->Node().Get<RectTransform>().ScreenRect();
    _row->Content->Node().ForEachChild([&window](engine::Node& card) {
        const float share = ShareInSight(card.Get<RectTransform>().ScreenRect(), window);
        const float whole = SmoothStep(kFaintestAt, kWholeFrom, share);
        card.Get<CanvasGroup>().Alpha = kFaintest + (1 - kFaintest) * whole;
        if (engine::Node* name = card.Find("Name")) {
            name->Get<CanvasGroup>().Alpha = whole * whole;
        }
    });
}

}  // namespace game::shop
