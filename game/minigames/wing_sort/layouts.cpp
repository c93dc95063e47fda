#include "game/minigames/wing_sort/layouts.h"

namespace game::wing_sort {
namespace {

constexpr SortableTypes A = SortableTypes::LeftArea;
constexpr SortableTypes D = SortableTypes::RightArea;

}  // namespace

// Each wing is {kind, spot on the table, turn, layer}; A is an angel's wing and D a devil's. The heap lies between the
// two bins, well inside the hose's reach. The first table is a small tight heap, whose angel wings the hose can take
// up in one or two sweeps; the second is nearly twice as large and spread over the whole length of the table.

const std::vector<TableLayout>& Tables()
{
    static const std::vector<TableLayout> tables{
        {true,
         {{A, {-0.35f, -0.5f}, 20},
          {D, {0.3f, -0.6f}, -30},
          {A, {0.05f, -1.0f}, 70},
          {D, {-0.4f, -1.2f}, 110},
          {A, {0.45f, -1.3f}, -60},
          {D, {0.1f, -0.3f}, 160},
          {A, {-0.2f, -1.6f}, 40},
          {D, {0.35f, -1.8f}, -100},
          {A, {0.0f, -0.75f}, -20, 1},
          {D, {-0.1f, -1.3f}, 80, 1}}},
        {false,
         {{A, {-0.6f, 0.3f}, 30},
          {D, {0.55f, 0.2f}, -120},
          {A, {0.2f, 0.5f}, -40},
          {D, {-0.25f, 0.45f}, 60},
          {A, {0.6f, -0.4f}, 90},
          {D, {-0.6f, -0.5f}, -30},
          {A, {-0.3f, -0.9f}, 10},
          {D, {0.3f, -0.9f}, 100},
          {A, {0.4f, -1.5f}, 130},
          {D, {-0.4f, -1.5f}, 20},
          {A, {-0.65f, -1.9f}, -70},
          {D, {0.6f, -2.0f}, -80},
          {A, {0.1f, -2.3f}, 50},
          {D, {-0.2f, -2.4f}, 150},
          {A, {0.0f, -1.1f}, -15, 1},
          {D, {0.25f, -1.2f}, 45, 1},
          {A, {-0.2f, -0.2f}, 200, 1},
          {D, {0.15f, -0.3f}, -60, 1}}},
    };
    return tables;
}

}  // namespace game::wing_sort
