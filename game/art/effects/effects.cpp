/*
 * Assembles particle effects from the layers of a recipe and looks after their life. AddEffect
 * builds a root with a silent system that stands for the whole and one child per layer. PlayEffect
 * uses it for a single showing and sets timers that stop and then destroy it. AddFireFlare in turn
 * calls PlayEffect from the events of an animator clip.
 */
#include "game/art/effects/effects.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "game/art/effects/recipes.h"

namespace game::art {

using namespace engine;

namespace {

constexpr float kEndlessEffectSeconds = 1;
// Keeps the division in PlayEffect finite when an axis of the owner is scaled to 0.
constexpr float kSmallestScale = 1e-3f;

ParticleSystem& AddLayer(Node& node, const EffectLayer& layer, const EffectOptions& options)
{
    auto& system = node.Add<ParticleSystem>();
    system.Style = layer.Style;
    system.Mode = options.Mode;
    system.PlaysOnEnable = layer.Style.Loops;
    if (options.Tint && layer.TakesTint) {
        system.Style.ColorA = *options.Tint;
        // The second colour is 35% of the way to white; giving white the tint's own alpha leaves
        // the transparency unchanged by the blend.
        system.Style.ColorB = Lerp(*options.Tint, kWhite.WithAlpha(options.Tint->a), 0.35f);
        system.Style.EndTint = kWhite;
    }
    return system;
}

}  // namespace

ParticleSystem& AddEffect(Node& parent, Effect effect, Vec3 localPosition, const EffectOptions& options)
{
    // Stays inactive until all layers are in place, so that looping systems start together, fully
    // set up, when the root is switched on.
    Node& root = parent.AddChild("Effect", {.Position = localPosition, .Scale = Vec3(options.Scale)}).SetActive(false);

    // The system that the caller holds emits nothing itself, but lasts as long as all the layers below it.
    auto& whole = AddLayer(root, {{.Duration = 0, .Lifetime = {0, 0}}}, options);
    for (const EffectLayer& layer : RecipeOf(effect)) {
        AddLayer(root.AddChild("Layer", {.Position = kUp * layer.Height}), layer, options);
        // Duration and lifetime are maximised separately, so their sum covers the slowest layer
        // even if the two come from different ones.
        whole.Style.Duration = std::max(whole.Style.Duration, layer.Style.Duration);
        whole.Style.Lifetime.Max = std::max(whole.Style.Lifetime.Max, layer.Style.Lifetime.Max);
        // Each layer overwrites both flags, so the recipe's last layer decides for the whole.
        whole.PlaysOnEnable = whole.Style.Loops = layer.Style.Loops;
    }
    root.SetActive(true);
    return whole;
}

void PlayEffect(Node& owner, Effect effect, Vec3 worldPosition, const EffectOptions& options)
{
    ParticleSystem& system = AddEffect(owner, effect, Vec3(0), options);
    Node& node = system.Node();
    // Cancels the owner's scale: under an owner scaled by 2, a Scale of 1.1 becomes 0.55 locally
    // and 1.1 in the world.
    node.SetLocalScale(options.Scale / glm::max(glm::abs(owner.WorldScale()), kSmallestScale));
    node.SetPosition(worldPosition).SetRotation(kNoRotation);
    system.Play();

    const float emitting = system.Style.Loops ? kEndlessEffectSeconds : system.Style.Duration;
    Tween::After(node, emitting, [&system] { system.Stop(); }).On(options.Mode);
    // Waits for the longest-lived particle after emission ends: with a duration of 0.5 and a
    // lifetime of up to 1.2, the node goes after 1.7 seconds. Both timers run in the effect's time
    // mode, so they keep step with the particles.
    Tween::After(node, emitting + system.Style.Lifetime.Max, [&node] { node.Destroy(); }).On(options.Mode);
}

Animator& AddFireFlare(Node& node)
{
    constexpr float kFlareSeconds = 1;
    // The one who falls has sunk to the waist by then.
    constexpr float kSplashTime = 0.15f;
    // The position is read when the event fires, so the fire appears where the node is by then.
    const auto flare = [&node] {
        PlayEffect(node, Effect::FireBurst, node.Position(), {.Scale = 1.1f});
        PlayEffect(node, Effect::LavaSplash, node.Position(), {.Scale = 0.8f});
    };
    const auto smoulder = [&node] { PlayEffect(node, Effect::Smoke, node.Position()); };
    return node.Add<Animator>()
        .AddState("Waiting", Clip())
        .AddTriggeredState("Disable", Clip(kFlareSeconds).Event(kSplashTime, flare).Event(kFlareSeconds, smoulder),
                           "Waiting");
}

}  // namespace game::art
