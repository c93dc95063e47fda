#include "game/minigames/lava_pipes/layouts.h"

namespace game::lava_pipes {

// Each board leads the lava from the spout over its source column down to the cauldron under its sink column; the
// other pieces are a network of their own that stays cold. The first board is one winding pipe; the second doubles
// back across the wall; the third splits at a tee into two runs that meet again, both of which must be whole.

const std::vector<BoardLayout>& BoardLayouts()
{
    static const std::vector<BoardLayout> layouts{
        {.Rows = {"L-7r",  //
                  "r7|J", "|LL7", "L-J|"},
         .SourceColumn = 0,
         .SinkColumn = 3,
         .ShuffledPipeCount = 3,
         .Cell = 0.98f},
        {.Rows = {"r-L7",  //
                  ">^7|", "|r-J", "L|r7", "JL-7"},
         .SourceColumn = 2,
         .SinkColumn = 3,
         .ShuffledPipeCount = 4,
         .Cell = 0.84f},
        {.Rows = {"rrJr7",  //
                  "||7||", "JL-^<", "r-v7|", "L-JL|"},
         .SourceColumn = 2,
         .SinkColumn = 4,
         .ShuffledPipeCount = 6,
         .Cell = 0.84f},
    };
    return layouts;
}

}  // namespace game::lava_pipes
