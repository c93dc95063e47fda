#include "engine/ui/image.h"
#include "game/art/ui/icons.h"
#include "game/minigames/slap_duel/scene/pieces.h"

namespace game::slap_duel {
namespace {

constexpr int kHearts = 3;
constexpr float kHeartSpacing = 118;
/// Just below the HUD's band, over the duellists' heads.
constexpr float kRowDepth = 470;
constexpr float kHeartScale = 0.85f;

}  // namespace

std::vector<engine::Ref<engine::Node>> AddHearts(engine::Node& canvas, const char* name, float x)
{
    engine::Node& row = engine::AddElement(canvas, name, {.At = engine::anchor::kTop, .Offset = {x, -kRowDepth}});
    // The row runs from the outer heart, which goes last, to the inner one.
    const float inwards = x < 0 ? 1 : -1;
    std::vector<engine::Ref<engine::Node>> hearts;
    for (int i = 0; i < kHearts; ++i) {
        const float offset = inwards * (static_cast<float>(i) - (kHearts - 1) / 2.0f) * kHeartSpacing;
        engine::Node& heart = engine::AddImage(row, "Heart", art::ui::HeartIcon(), {.Offset = {offset, 0}}).Node();
        heart.SetLocalScale(kHeartScale);
        hearts.emplace_back(heart);
    }
    return hearts;
}

}  // namespace game::slap_duel
