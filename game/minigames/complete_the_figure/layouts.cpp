#include "game/minigames/complete_the_figure/layouts.h"

namespace game::complete_the_figure {

const std::vector<FigureLayout>& AngelLayouts()
{
    using enum AngleBodyPart;
    static const std::vector<FigureLayout> layouts{
        {0, {{Halo, {-1.5f, 1.2f}}, {Wings, {0, 0.55f}}, {Harp, {1.5f, 1.2f}}}},
        {1, {{Harp, {-1.5f, 0.6f}}, {Halo, {-0.25f, 1}}, {Wings, {1.25f, 0.6f}}}},
    };
    return layouts;
}

const std::vector<FigureLayout>& DemonLayouts()
{
    using enum DemonBodyPart;
    static const std::vector<FigureLayout> layouts{
        {0, {{Horns, {-1.5f, 1.2f}}, {Wings, {0, 0.55f}}, {Trident, {1.5f, 1.2f}}}},
        {2, {{Wings, {-1.25f, 0.6f}}, {Trident, {0.3f, 1}}, {Horns, {1.5f, 0.6f}}}},
    };
    return layouts;
}

}  // namespace game::complete_the_figure
