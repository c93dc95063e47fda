/*
 * Lists two variants for each figure: the first spreads its three loose parts evenly about the
 * middle, the second reorders them at uneven places.
 */
#include "game/minigames/complete_the_figure/layouts.h"

namespace game::complete_the_figure {

const std::vector<FigureLayout>& AngelLayouts()
{
    using enum AngleBodyPart;
    // Built at the first call and kept for the whole run, so the returned reference stays valid.
    static const std::vector<FigureLayout> layouts{
        {0, {{Halo, {-1.55f, 1.35f}}, {Wings, {0, 0.85f}}, {Harp, {1.55f, 1.35f}}}},
        {1, {{Harp, {-1.5f, 0.9f}}, {Halo, {-0.25f, 1.25f}}, {Wings, {1.25f, 0.9f}}}},
    };
    return layouts;
}

const std::vector<FigureLayout>& DemonLayouts()
{
    using enum DemonBodyPart;
    static const std::vector<FigureLayout> layouts{
        {0, {{Horns, {-1.55f, 1.35f}}, {Wings, {0, 0.85f}}, {Trident, {1.55f, 1.35f}}}},
        {1, {{Wings, {-1.25f, 0.9f}}, {Trident, {0.3f, 1.25f}}, {Horns, {1.5f, 0.9f}}}},
    };
    return layouts;
}

}  // namespace game::complete_the_figure
