#pragma once

#include "engine/motion/tween.h"
#include "engine/render/light.h"

namespace game::judge_the_soul {

/// Takes a light to an intensity, in place of any fade that it was in.
inline void FadeLight(engine::Light& light, float intensity, float seconds)
{
    engine::Tween::CancelAll(light.Node());
    engine::Tween::Value(light.Node(), light.Intensity, intensity, seconds,
                         [&light](float now) { light.Intensity = now; });
}

}  // namespace game::judge_the_soul
