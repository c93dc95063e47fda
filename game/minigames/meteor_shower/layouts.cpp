#include "game/minigames/meteor_shower/layouts.h"

namespace game::meteor_shower {

// Each row is {start, landing on the floor (x, z), seconds to land}. The camera sees the floor from z = -6.5 to 10,
// and the sky below the HUD's band reaches only some 3.5 above the village. So the first meteors of a variant start in
// view, high up, and the later ones low over the camera's shoulders, out of sight, where their paths already show:
// they streak in a few seconds later. The first variant's last three come in slowly, some 7 to 9 s after the start,
// so that a newcomer who has broken the first two has time to see them coming. Each variant is quicker and more
// crowded than the one before.

const std::vector<ShowerLayout>& ShowerLayouts()
{
    static const std::vector<ShowerLayout> layouts{
        {
            {{-2.4f, 3.65f, 1}, {1.4f, 4}, 9},
            {{2.6f, 3.45f, 0}, {-1.5f, 1.6f}, 11},
            {{-5, 3.75f, -2}, {2, 1.4f}, 20},
            {{-4.5f, 3.85f, -3}, {0.3f, 3}, 22},
            {{4.5f, 3.75f, -2}, {-0.6f, 4.6f}, 26},
        },
        {
            {{-2.2f, 3.35f, 2}, {1.8f, 5}, 7},
            {{2.4f, 3.55f, 1}, {-1.2f, 3.2f}, 8},
            {{0.4f, 3.55f, 0.5f}, {0.2f, 2.6f}, 9},
            {{-5, 3.75f, -2}, {2, 1.4f}, 10},
            {{4.5f, 3.75f, -2}, {-2.1f, 1.5f}, 10},
            {{-4.5f, 3.85f, -3}, {1, 2.8f}, 12},
            {{4, 4, -4}, {-0.8f, 4.4f}, 12},
        },
        {
            {{-2, 3.35f, 2.5f}, {2, 3}, 6},
            {{2.2f, 3.35f, 2.5f}, {-2, 3.4f}, 6.5f},
            {{-0.2f, 3.65f, 0}, {0.6f, 5.2f}, 7},
            {{2.4f, 3.25f, -0.5f}, {-1.9f, 1.2f}, 7.5f},
            {{-5, 3.75f, -2}, {1.8f, 1.6f}, 8},
            {{4.5f, 3.75f, -2}, {-0.9f, 2.6f}, 8},
            {{-4, 3.95f, -4}, {0.3f, 3.6f}, 9},
            {{5, 3.75f, -2}, {-2.3f, 1.3f}, 10},
            {{-4.5f, 3.85f, -3}, {2.2f, 1.5f}, 10.5f},
        },
    };
    return layouts;
}

}  // namespace game::meteor_shower
