#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/minigames/judge_the_soul/rules/heaven_controller.h"
#include "game/minigames/judge_the_soul/scene/pieces.h"

namespace game::judge_the_soul {
namespace {

using engine::Node;
using engine::Vec3;

// From the judgement spot.
constexpr Vec3 kLampPlace{0, 6, -1};
constexpr Vec3 kAuraPlace{0, 1.2f, 1.4f};
constexpr float kAuraSize = 4.6f;
constexpr float kGlitterScale = 2;
/// The share of the full light from which it glitters.
constexpr float kGlitterFrom = 0.5f;

/// Shows the lamp's light in the air as well: rays behind the soul, and glitter round it.
class Aura : public engine::Component {
public:
    engine::Ref<engine::Light> Lamp;
    engine::Ref<engine::SpriteRenderer> Rays;
    engine::Ref<engine::Node> Glitter;

private:
    void OnLateUpdate() override
    {
        const float strength = Lamp->Intensity / HeavenController::kFullLight;
        Rays->Tint.a = strength;
        Rays->SetEnabled(strength > 0);
        Glitter->SetActive(strength > kGlitterFrom);
    }
};

}  // namespace

HeavenController& AddHeavenLight(Node& parent)
{
    Node& root = parent.AddChild("Heaven", {.Position = kJudgementSpot});
    engine::Light& lamp = root.AddChild("HeavenLight", {.Position = kLampPlace}).Add<engine::Light>();
    lamp.Tint = art::colors::kPaleGold;
    lamp.Intensity = 0;

    Aura& aura = root.Add<Aura>();
    aura.Lamp = lamp;
    aura.Rays = art::AddRays(root, kAuraPlace, kAuraSize, art::colors::kHolyLight);
    aura.Glitter = art::AddEffect(root, art::Effect::SparkleTrail, engine::kUp, {.Scale = kGlitterScale}).Node();

    HeavenController& heaven = root.Add<HeavenController>();
    heaven.HeavenLight = lamp;
    return heaven;
}

}  // namespace game::judge_the_soul
