/*
 * Swings a needle over the present gauge and turns the angle where it stops into a zone's key. The
 * swing's tween is kept between slaps, paused and resumed, so the needle goes on from where it
 * stopped. EnableIndicator picks the gauge that CurrentValues gives, and
 * StopIndicatorWithReturnKey pauses, measures, looks up the key and shows the stop.
 */
#include "game/minigames/slap_duel/rules/indicator.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "game/minigames/slap_duel/rules/input_field.h"

namespace game::slap_duel {
namespace {

/// Where the swing turns back, on the far side from where the needle starts.
constexpr float kSwingEnd = -88;
constexpr float kSameTurn = 0.999999f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kJump = 1.07f;
constexpr float kJumpSeconds = 0.07f;
constexpr float kGlowSeconds = 0.9f;

}  // namespace

const std::string& IndicatorValues::ReturnAnimKey(float angle) const
{
    // Bounds are tried from the highest down, so the first one reached decides. With {48, 72, 104,
    // 128}, 88 is green, 104 yellow, 128 red, and 47 falls through to red.
    if (angle >= Red1) {
        return RedAnimKey;
    }
    if (angle >= Yellow1) {
        return YellowAnimKey;
    }
    if (angle >= Green) {
        return GreenAnimKey;
    }
    if (angle >= Yellow0) {
        return YellowAnimKey;
    }
    return RedAnimKey;
}

void IndicatorValues::SetActiveIndicator(bool active) const
{
    for (const engine::Ref<engine::Node>& art : {IndicatorImage, IndicatorNeedle}) {
        if (art) {
            art->SetActive(active);
        }
    }
}

void Indicator::OnStart()
{
    if (_current < 0 && !IndicatorValuesList.empty()) {
        _current = 0;
    }
}

void Indicator::EnableIndicator(int index)
{
    if (_current >= 0) {
        CurrentValues().SetActiveIndicator(false);
    }
    // Needs at least one gauge in the list. With three, index 5 gives 2.
    _current = std::clamp(index, 0, static_cast<int>(IndicatorValuesList.size()) - 1);
    CurrentValues().SetActiveIndicator(true);
    InputField->InputAllowed = true;
}

void Indicator::DisableIndicator()
{
    if (_current >= 0) {
        CurrentValues().SetActiveIndicator(false);
    }
}

void Indicator::ResumeIndicator()
{
    // NeedleSpeed is read only when the tween is made, so it must be set before the first resume.
    if (!_indicatorTween.HasActiveTween()) {
        const engine::Tween swing =
            engine::Tween::RotateLocalZ(*Needle, kSwingEnd, NeedleSpeed).Eased(engine::Ease::Linear).PingPong();
        swing.Pause();
        _indicatorTween = swing;
    }
    _indicatorTween.Resume();
    _isSwinging = true;
}

void Indicator::PauseIndicator()
{
    _indicatorTween.Pause();
    _isSwinging = false;
}

float Indicator::NeedleAngle() const
{
    // The angle between two unit quaternions is 2 acos |dot|. The absolute value is there because
    // q and -q are the same turn, and the cap keeps rounding from taking acos out of its domain.
    const float d = std::min(std::abs(glm::dot(IndicatorStartPos->Rotation(), Needle->Rotation())), 1.0f);
    // Turns under about 0.16 degrees count as 0.
    return d > kSameTurn ? 0 : 2 * std::acos(d) * kDegreesPerRadian;
}

float Indicator::PauseGetIndicatorScore()
{
    PauseIndicator();
    return NeedleAngle();
}

std::string Indicator::StopIndicatorWithReturnKey()
{
    const float angle = PauseGetIndicatorScore();
    std::string key = CurrentValues().ReturnAnimKey(angle);
    ShowStop(key);
    return key;
}

void Indicator::ShowStop(const std::string& key)
{
    if (Dial) {
        engine::Tween::CancelAll(*Dial);
        // Back to full size first, or a tap during the last jump would start from a dial already
        // enlarged.
        Dial->SetLocalScale(1);
        engine::Tween::Scale(*Dial, engine::Vec3(kJump), kJumpSeconds).Eased(engine::Ease::OutQuad).PingPong(1);
    }
    if (!Glow) {
        return;
    }
    const IndicatorValues& gauge = CurrentValues();
    const engine::Color color = key == gauge.GreenAnimKey    ? GreenGlow
                                : key == gauge.YellowAnimKey ? YellowGlow
                                                             : RedGlow;
    engine::Tween::CancelAll(Glow->Node());
    engine::Tween::Value(Glow->Node(), color, color.WithAlpha(0), kGlowSeconds, [glow = Glow](engine::Color tint) {
        glow->Tint = tint;
    }).Eased(engine::Ease::OutQuad);
}

const IndicatorValues& Indicator::CurrentValues() const
{
    return IndicatorValuesList.at(static_cast<std::size_t>(std::max(_current, 0)));
}

}  // namespace game::slap_duel
