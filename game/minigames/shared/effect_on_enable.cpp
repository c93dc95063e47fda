/*
 * Wraps an effect in a reusable node that starts inactive, plays whenever it is activated and
 * switches itself off by a timer.
 */
#include "game/minigames/shared/effect_on_enable.h"

#include "engine/motion/routine.h"
#include "engine/scene/node.h"

namespace game {
namespace {

class HidesAfterEffect : public engine::Component {
public:
    explicit HidesAfterEffect(float seconds) : _seconds(seconds) {}

private:
    // Runs on each activation, so every replay gets its full wait.
    void OnEnable() override { StartRoutine(*this, HideLater()); }

    engine::Routine HideLater()
    {
        co_await engine::Seconds(_seconds);
        Node().SetActive(false);
    }

    float _seconds;
};

}  // namespace

engine::Node& AddEffectOnEnable(engine::Node& parent, art::Effect effect, engine::Vec3 localPosition,
                                const art::EffectOptions& options)
{
    const engine::ParticleSystem& whole = art::AddEffect(parent, effect, localPosition, options);
    engine::Node& node = whole.Node().SetActive(false);
    for (const auto& layer : node.FindAllInChildren<engine::ParticleSystem>()) {
        layer->PlaysOnEnable = true;
    }
    // A particle born at the very end still lives out its time: a duration of 1 and a longest
    // lifetime of 0.5 give 1.5 seconds.
    node.Add<HidesAfterEffect>(whole.Style.Duration + whole.Style.Lifetime.Max);
    return node;
}

}  // namespace game
