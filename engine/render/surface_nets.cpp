#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/sdf.h"

namespace engine::sdf {
namespace {

using Cell = glm::ivec3;

/// The field is probed once in each block of this many samples a side, and sampled fully only near the surface.
constexpr int kBlock = 3;
/// In cells: a block whose middle is further than this from the surface holds no end of a crossing edge.
constexpr float kNearSurface = 3.4f;

template <class Visitor>
void ForEachCell(Cell from, Cell to, int stride, Visitor&& visit)
{
    for (int z = from.z; z < to.z; z += stride) {
        for (int y = from.y; y < to.y; y += stride) {
            for (int x = from.x; x < to.x; x += stride) {
                visit(Cell(x, y, z));
            }
        }
    }
}

constexpr Cell CornerOffset(int corner)
{
    return {corner & 1, corner >> 1 & 1, corner >> 2};
}

/// Puts one vertex in each cell that the surface passes through, and one quad across each edge that it crosses.
class SurfaceNet {
public:
    SurfaceNet(const Field& field, const Bounds& bounds, float cell)
        : _field(field),
          _cell(cell),
          _size(Cell(glm::ceil(glm::max(bounds.Size(), 0.0f) / cell)) + 3),
          _stride(1, _size.x, _size.x * _size.y),
          // Centred, so that a symmetric shape gives a symmetric mesh.
          _origin(bounds.Center() - Vec3(_size - 1) * (cell / 2)),
          // The outermost samples keep this value, which closes the mesh.
          _distances(static_cast<std::size_t>(_stride.z) * _size.z, cell),
          _vertexOfCell(_distances.size())
    {
    }

    MeshData Build(const Surface& surface)
    {
        ForEachCell(Cell(1), _size - 1, kBlock, [this](Cell first) { SampleBlock(first); });
        ForEachCell(Cell(0), _size - 1, 1, [&](Cell cell) {
            if (IsCrossed(IndexOf(cell))) {
                AddVertex(cell, surface);
                AddQuads(IndexOf(cell));
            }
        });
        return std::move(_mesh);
    }

private:
    int IndexOf(Cell cell) const { return cell.x + cell.y * _stride.y + cell.z * _stride.z; }
    Vec3 PositionOf(Vec3 gridPoint) const { return _origin + gridPoint * _cell; }
    bool IsInside(int index) const { return _distances[index] < 0; }

    void SampleBlock(Cell first)
    {
        const float middle = _field(PositionOf(first + kBlock / 2));
        const bool isNear = std::abs(middle) <= kNearSurface * _cell;
        ForEachCell(first, glm::min(first + kBlock, _size - 1), 1,
                    [&](Cell sample) { _distances[IndexOf(sample)] = isNear ? _field(PositionOf(sample)) : middle; });
    }

    bool IsCrossed(int index) const
    {
        for (int corner = 1; corner < 8; ++corner) {
            if (IsInside(index + IndexOf(CornerOffset(corner))) != IsInside(index)) {
                return true;
            }
        }
        return false;
    }

    /// The mean of the points at which the surface crosses the cell's edges, in grid units.
    Vec3 MeanCrossing(Cell cell) const
    {
        Vec3 sum(0);
        float count = 0;
        for (int corner = 0; corner < 8; ++corner) {
            const Cell from = cell + CornerOffset(corner);
            const int index = IndexOf(from);
            for (int axis = 0; axis < 3; ++axis) {
                if ((corner >> axis & 1) == 0 && IsInside(index) != IsInside(index + _stride[axis])) {
                    sum += Vec3(from);
                    sum[axis] += InverseLerp(_distances[index], _distances[index + _stride[axis]], 0);
                    ++count;
                }
            }
        }
        return sum / count;
    }

    void AddVertex(Cell cell, const Surface& surface)
    {
        constexpr float kFlattestSlope = 0.05f;

        // One Newton step onto the surface keeps a coarse mesh round instead of shrunken.
        const Vec3 guess = PositionOf(MeanCrossing(cell));
        const Vec3 slope = Gradient(_field, guess, _cell * 0.25f);
        const Vec3 error = slope * (_field(guess) / std::max(glm::dot(slope, slope), kFlattestSlope));
        _vertexOfCell[IndexOf(cell)] = static_cast<std::uint32_t>(_mesh.Vertices.size());
        _mesh.Vertices.push_back({guess - glm::clamp(error, -_cell / 2, _cell / 2), Normalized(slope), surface});
    }

    /// The four cells around each edge that leaves this cell's first corner have all been visited by now.
    void AddQuads(int index)
    {
        for (int axis = 0; axis < 3; ++axis) {
            if (IsInside(index) == IsInside(index + _stride[axis])) {
                continue;
            }
            int u = _stride[(axis + 1) % 3];
            int v = _stride[(axis + 2) % 3];
            if (!IsInside(index)) {
                std::swap(u, v);
            }
            AddQuad(_vertexOfCell[index], _vertexOfCell[index - u], _vertexOfCell[index - u - v],
                    _vertexOfCell[index - v]);
        }
    }

    /// Split along the shorter diagonal, which avoids slivers.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
    {
        const auto span = [this](std::uint32_t from, std::uint32_t to) {
            return glm::distance(_mesh.Vertices[from].Position, _mesh.Vertices[to].Position);
        };
        if (span(a, c) <= span(b, d)) {
            _mesh.Indices.insert(_mesh.Indices.end(), {a, b, c, a, c, d});
        } else {
            _mesh.Indices.insert(_mesh.Indices.end(), {a, b, d, b, c, d});
        }
    }

    const Field& _field;
    float _cell;
    Cell _size;
    Cell _stride;
    Vec3 _origin;
    std::vector<float> _distances;
    std::vector<std::uint32_t> _vertexOfCell;
    MeshData _mesh;
};

}  // namespace

MeshData Polygonize(const Field& field, const Bounds& bounds, float cell, const Surface& surface)
{
    if (!(cell > 0)) {
        throw std::invalid_argument("A mesh needs cells larger than zero");
    }
    return SurfaceNet(field, bounds, cell).Build(surface);
}

}  // namespace engine::sdf
