#pragma once

#include <cmath>
#include <functional>

namespace game::cube_painting {

/// How many cubes a board has of each of the three values of a colour enumeration.
template <class T>
class GridInformation {
public:
    /// The three counts. An index beyond them is ignored.
    struct CubeCounts {
        int First = 0;
        int Second = 0;
        int Third = 0;

        void Set(int index, int count)
        {
            switch (index) {
                case 0: First = count; return;
                case 1: Second = count; return;
                case 2: Third = count; return;
                default: return;
            }
        }
        int TotalCubes() const { return First + Second + Third; }
    };

    GridInformation() = default;
    /// Asks the calculator for the count of each colour, in the enumeration's order.
    explicit GridInformation(const std::function<int(T)>& calculator)
    {
        for (int index = 0; index < 3; ++index) {
            _cubeCounts.Set(index, calculator(static_cast<T>(index)));
        }
    }

    /// A value beyond the first three counts as the first.
    int GetCubeCount(T color) const
    {
        switch (static_cast<int>(color)) {
            case 2: return _cubeCounts.Third;
            case 1: return _cubeCounts.Second;
            default: return _cubeCounts.First;
        }
    }
    /// The side of a square board of all the cubes; not a whole number unless the board is square.
    float GetGridRowCount() const { return std::sqrt(static_cast<float>(_cubeCounts.TotalCubes())); }

private:
    CubeCounts _cubeCounts;
};

}  // namespace game::cube_painting
