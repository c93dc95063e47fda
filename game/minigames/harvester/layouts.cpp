#include "game/minigames/harvester/layouts.h"

namespace game::harvester {

// Twenty figures fill the tube, and each field has some to spare. The gaps widen as the harvester gathers speed.
const std::vector<FieldLayout>& Fields()
{
    static const std::vector<FieldLayout> fields{
        // Lazy sweeps.
        {{7, 0, 1.6f, "ssd"},
         {20, -0.4f, -1.9f, "smsd"},
         {38, 0.3f, 1.9f, "ssds"},
         {59, -1.7f, -1.7f, "sdsd"},
         {83, 0, 1.8f, "dsms"},
         {111, -0.6f, -1.9f, "ssdd"},
         {142, 0.9f, 0, "sdssd"}},
        // Forks, with souls down one side and devils down the other.
        {{7, -0.6f, -1.9f, "sss"},
         {8.4f, 1.7f, 2, "dd"},
         {23, 0, 0, "msd"},
         {38, -2, -2, "dddd"},
         {38, 2, 2, "ssss"},
         {58, 1.5f, -1.5f, "sdsds"},
         {84, -2, -2, "smss"},
         {84, 2, 2, "dddd"},
         {110, 0, 1.9f, "dsd"},
         {131, -1.8f, -1.8f, "sds"},
         {152, 0.5f, 0.5f, "dsd"}},
        // A slalom from verge to verge.
        {{7, -2, 2, "sdsd"},
         {21, 1.2f, -2, "smd"},
         {36, 2, 2, "ds"},
         {48, -2, -2, "sd"},
         {61, 2, 0, "dms"},
         {78, -2, -2, "dd"},
         {93, 2, 2, "ssd"},
         {113, -2, -0.5f, "dsd"},
         {133, 2, 2, "sd"},
         {152, -1.8f, 0, "dsd"}},
    };
    return fields;
}

}  // namespace game::harvester
