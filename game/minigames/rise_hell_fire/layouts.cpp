#include "game/minigames/rise_hell_fire/layouts.h"

namespace game::rise_hell_fire {

// The braziers stand in a horseshoe round the demon, the biggest behind it. About twenty-five strokes fill the
// thermometer, and two idle steps from the start put the fires out.

const std::vector<FireLayout>& FireLayouts()
{
    static const std::vector<FireLayout> layouts{
        {.Braziers = {{{-1.55f, 0, -2.2f}, 1.05f},
                      {{1.55f, 0, -2.2f}, 1.05f},
                      {{-2.2f, 0, 0.9f}, 1.2f},
                      {{2.2f, 0, 0.9f}, 1.2f},
                      {{0, 0, 2.9f}, 1.25f}},
         .Tuning = {.Start = 0.2f,
                    .Floor = 0.1f,
                    .RisePerStroke = 0.035f,
                    .FallPerStep = 0.06f,
                    .Target = 1,
                    .StepSeconds = 0.6f,
                    .StrokeShare = 0.07f}},
    };
    return layouts;
}

}  // namespace game::rise_hell_fire
