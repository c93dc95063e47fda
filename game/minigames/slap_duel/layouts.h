#pragma once

#include <vector>

namespace game::slap_duel {

/// Where the zones of one gauge begin, as the needle's angle in degrees from where its swing starts. They rise: red
/// below Yellow0, yellow up to Green, green up to Yellow1, yellow up to Red1, and red from there on.
struct GaugeLayout {
    float Yellow0 = 0;
    float Green = 0;
    float Yellow1 = 0;
    float Red1 = 0;
};

/// One variant of the duel.
struct DuelLayout {
    /// Seconds for one sweep of the needle from side to side.
    float IndicatorTime = 1;
    /// Which of the art kit's angels or imps stands opposite the player.
    int OpponentLook = 0;
};

/// The needle sweeps this far, from one side of the gauge to the other.
inline constexpr float kSweepDegrees = 176;

/// The gauge of each slap in turn, the same in every variant; the last serves every later slap.
const std::vector<GaugeLayout>& Gauges();
const std::vector<DuelLayout>& HolyDuels();
const std::vector<DuelLayout>& EvilDuels();

}  // namespace game::slap_duel
