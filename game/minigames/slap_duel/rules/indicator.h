#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/face/tween_wrapper.h"

namespace engine {
class Image;
}

namespace game::slap_duel {

class InputField;

inline constexpr const char* kGreenKey = "Green";
inline constexpr const char* kYellowKey = "Yellow";
inline constexpr const char* kRedKey = "Red";

/// One gauge: where its zones begin, what each zone is called, and its art.
struct IndicatorValues {
    float Yellow0 = 0;
    float Green = 0;
    float Yellow1 = 0;
    float Red1 = 0;
    std::string RedAnimKey = kRedKey;
    std::string YellowAnimKey = kYellowKey;
    std::string GreenAnimKey = kGreenKey;
    /// Shown while this is the gauge on screen.
    engine::Ref<engine::Node> IndicatorImage;
    engine::Ref<engine::Node> IndicatorNeedle;

    /// The zone under a needle at this angle; each zone includes its lower bound.
    const std::string& ReturnAnimKey(float angle) const;
    void SetActiveIndicator(bool active) const;
};

/// The needle that swings over the gauge of the present slap, and reads the zone where a tap stops it.
class Indicator : public engine::Component {
public:
    /// What turns about z.
    engine::Ref<engine::Node> Needle;
    /// Seconds for one sweep.
    float NeedleSpeed = 1;
    /// The needle's angle is measured from this node's turn.
    engine::Ref<engine::Node> IndicatorStartPos;
    std::vector<IndicatorValues> IndicatorValuesList;
    /// What gives a little jump at each tap.
    engine::Ref<engine::Node> Dial;
    /// Lights up in the colour of the zone that a tap stopped on, and fades.
    engine::Ref<engine::Image> Glow;
    engine::Color GreenGlow;
    engine::Color YellowGlow;
    engine::Color RedGlow;
    /// Opened to taps whenever a gauge is shown.
    engine::Ref<slap_duel::InputField> InputField;

    /// Shows the gauge of this slap, or the last gauge beyond the list, and allows taps.
    void EnableIndicator(int index);
    void DisableIndicator();
    /// Starts or goes on swinging from where the needle is.
    void ResumeIndicator();
    void PauseIndicator();
    /// Stops the swing and answers the needle's unsigned angle from its start, in degrees.
    float PauseGetIndicatorScore();
    std::string StopIndicatorWithReturnKey();

    /// The needle's angle now, without stopping it.
    float NeedleAngle() const;
    /// The gauge on screen, or the first before any has been shown.
    const IndicatorValues& CurrentValues() const;
    bool IsSwinging() const { return _isSwinging; }

protected:
    void OnStart() override;

private:
    /// The jump of the dial and the glow of the zone, at a tap.
    void ShowStop(const std::string& key);

    int _current = -1;
    bool _isSwinging = false;
    TweenWrapper _indicatorTween;
};

}  // namespace game::slap_duel
