/*
 * Turns placed meshes into world-space vertices and triangles that are appended to shared lists.
 * Triangles come first: those facing the wrong way are dropped, then optionally those out of
 * sight, and only then are the points that remain numbered and written out as vertices. Until that
 * numbering, the new indices count points of the mesh and not vertices of the batch. The counts,
 * not the sizes of the lists, say how much is in use, and what lies beyond them is left over from
 * earlier fillings.
 */
#include "engine/render/frame/mesh_batch.h"

#include "engine/render/frame/view.h"

#include <algorithm>
#include <cmath>
#include <glm/mat3x3.hpp>
#include <utility>

namespace engine {
namespace {

/// A flow pattern is read at several scales, all of which come round together after this many repeats.
constexpr double kScrollPeriod = 10;

/// The inverse transpose times the size of the determinant: it serves as well, and exists for a scale of 0 too.
struct Cofactors {
    // For a uniform scale of 2 the matrix scales by 4 and the volume is 8. Normals made with it
    // are therefore not of unit length.
    explicit Cofactors(const Mat4& world)
    {
        const Vec3 x(world[0]);
        const Vec3 y(world[1]);
        const Vec3 z(world[2]);
        const float determinant = glm::dot(x, glm::cross(y, z));
        // A mirrored world has a negative determinant, which would turn the normals inwards
        // without this change of sign.
        Matrix = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (determinant < 0 ? -1.0f : 1.0f);
        Volume = std::abs(determinant);
    }

    glm::mat3 Matrix{1};
    float Volume = 1;
};

// Makes room for more items after those in use and answers where they start. The pointer holds
// only until the same list grows again.
template <class T>
T* Reserve(std::vector<T>& list, std::size_t used, std::size_t more)
{
    if (list.size() < used + more) {
        list.resize(used + more);
    }
    return list.data() + used;
}

Vec2 Drift(const Material& material, double seconds)
{
    // The remainder is taken in double precision, before the narrowing to float, so scrolling
    // stays smooth however long it runs. A scroll of 0.5 after 25 seconds gives 12.5, and so 2.5.
    return {std::fmod(material.Scroll.x * seconds, kScrollPeriod),
            std::fmod(material.Scroll.y * seconds, kScrollPeriod)};
}

}  // namespace

void MeshBatch::Clear()
{
    _vertexCount = 0;
    _indexCount = 0;
}

void MeshBatch::Add(const PlacedMesh& mesh, Vec4 viewer, Side side, const Mat4* worldToClip)
{
    std::span<std::uint32_t> corners = AddFaces(mesh, viewer, side);
    // This has to come before the renumbering, because it looks points up by the mesh's own
    // numbers.
    if (worldToClip != nullptr && side != Side::Hull) {
        corners = DropUnseen(mesh, *worldToClip, corners);
    }
    AddVertices(mesh, Renumber(corners, mesh.Shape->Points.size()), side);
}

std::span<const std::uint32_t> MeshBatch::Renumber(std::span<std::uint32_t> corners, std::size_t pointCount)
{
    // The list first marks used points with 1, and then the same slots take the vertex numbers.
    _vertexOfPoint.assign(pointCount, 0);
    for (const std::uint32_t point : corners) {
        _vertexOfPoint[point] = 1;
    }
    std::uint32_t* used = Reserve(_usedPoints, 0, pointCount);
    auto vertex = static_cast<std::uint32_t>(_vertexCount);
    for (std::uint32_t point = 0; point < pointCount; ++point) {
        // Written for unused points too, and overwritten by the next point since the vertex does
        // not advance. With 10 vertices in the batch and points 0 and 2 of 3 in use, the list
        // becomes 0, 2 and the points become vertices 10 and 11.
        used[vertex - _vertexCount] = point;
        const std::uint32_t uses = std::exchange(_vertexOfPoint[point], vertex);
        vertex += uses;
    }
    for (std::uint32_t& corner : corners) {
        corner = _vertexOfPoint[corner];
    }
    return {used, vertex - _vertexCount};
}

void MeshBatch::AddVertices(const PlacedMesh& mesh, std::span<const std::uint32_t> points, Side side)
{
    const Material& material = *mesh.Look;
    const Cofactors cofactors(mesh.World);
    const glm::mat3 linear(mesh.World);
    // Back faces are seen from behind, so their normals are turned round towards the viewer.
    const glm::mat3 toNormal = cofactors.Matrix * (side == Side::Back ? -1.0f : 1.0f);
    const Vec3 origin(mesh.World[3]);
    const Packed tint = Pack(mesh.Tint.Shaded(0.5f).ToVec4());
    const Packed flash = Pack(material.Flash.ToVec4());
    const Vec2 style(mesh.Outline, material.Blend == Blending::Screen ? 1 : 0);

    const std::span added(Reserve(_vertices, _vertexCount, points.size()), points.size());
    BatchVertex* out = added.data();
    for (const std::uint32_t index : points) {
        const BakedMesh::Point& point = mesh.Shape->Points[index];
        *out++ = {linear * point.Position + origin,
                  toNormal * point.Normal,
                  point.Uv,
                  point.Albedo,
                  point.Finish,
                  tint,
                  flash,
                  style};
    }
    if (material.Shade == Shading::Flow) {
        LayOutFlow(material, added);
    } else if (material.Picture) {
        LayOutPicture(mesh, added);
    }
    // Raised only after the vertices are written, as both the numbering and the place to write
    // start from the old count.
    _vertexCount += points.size();
}

std::span<std::uint32_t> MeshBatch::AddFaces(const PlacedMesh& mesh, Vec4 viewer, Side side)
{
    const Cofactors cofactors(mesh.World);
    // With w = 0 the viewer is a direction, and the mesh's position drops out.
    const Vec3 offset = Vec3(viewer) - Vec3(mesh.World[3]) * viewer.w;
    // This is the viewer in the mesh's own space times the volume, which saves an inverse and
    // cannot change the sign of the test. At a scale of 2, a viewer 6 units away gives 24 with a w
    // of 8, which stands for 3. The sign is reversed for back faces and hulls.
    const Vec4 local =
        Vec4(offset * cofactors.Matrix, cofactors.Volume * viewer.w) * (side == Side::Front ? 1.0f : -1.0f);

    std::uint32_t* const first = Reserve(_indices, _indexCount, mesh.Shape->Faces.size() * 3);
    std::uint32_t* out = first;
    for (const BakedMesh::Face& face : mesh.Shape->Faces) {
        // Written whether wanted or not: a branch here would be mispredicted all along every silhouette.
        out[0] = face.Corners[0];
        out[1] = face.Corners[1];
        out[2] = face.Corners[2];
        // A face seen exactly edge-on gives 0 and is left out for either side.
        out += glm::dot(face.Plane, local) > 0 ? 3 : 0;
    }
    _indexCount = static_cast<std::size_t>(out - _indices.data());
    return {first, out};
}

std::span<std::uint32_t> MeshBatch::DropUnseen(const PlacedMesh& mesh, const Mat4& worldToClip,
                                               std::span<std::uint32_t> corners)
{
    // The sides are 6 bits, and a face is out of sight only if all its corners lie beyond the same one.
    const Mat4 toClip = worldToClip * mesh.World;
    const std::vector<BakedMesh::Point>& points = mesh.Shape->Points;
    std::uint8_t* const sides = Reserve(_sidesBeyond, 0, points.size());
    for (std::size_t point = 0; point < points.size(); ++point) {
        sides[point] = static_cast<std::uint8_t>(SidesBeyond(toClip * Vec4(points[point].Position, 1)));
    }
    // The list is packed in place: writing never overtakes reading, and the three corners are read
    // before any is written. The corners must be the last in the index list, since its count is
    // set from where this ends.
    std::uint32_t* out = corners.data();
    for (std::size_t corner = 0; corner < corners.size(); corner += 3) {
        const std::uint32_t a = corners[corner];
        const std::uint32_t b = corners[corner + 1];
        const std::uint32_t c = corners[corner + 2];
        out[0] = a;
        out[1] = b;
        out[2] = c;
        out += (sides[a] & sides[b] & sides[c]) == 0 ? 3 : 0;
    }
    _indexCount = static_cast<std::size_t>(out - _indices.data());
    return {corners.data(), out};
}

void MeshBatch::LayOutPicture(const PlacedMesh& mesh, std::span<BatchVertex> vertices) const
{
    const Vec2 drift = Drift(*mesh.Look, _seconds);
    for (BatchVertex& vertex : vertices) {
        vertex.Uv = mesh.PictureArea.At(vertex.Uv * mesh.Look->Tiling + drift);
    }
}

void MeshBatch::LayOutFlow(const Material& material, std::span<BatchVertex> vertices) const
{
    // Height counts as depth, so one pattern runs over a pool and on down its fall without a seam.
    const Vec2 drift = Drift(material, _seconds);
    for (BatchVertex& vertex : vertices) {
        // Replaces the mesh's own coordinates with ones from the world, so this needs positions
        // that are already placed. Neighbouring meshes with the same tiling and scroll then
        // continue each other's pattern.
        vertex.Uv = Vec2(vertex.Position.x, vertex.Position.z + vertex.Position.y) * material.Tiling + drift;
    }
}

}  // namespace engine
