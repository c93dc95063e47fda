/*
 * Builds triangle meshes by appending to one vertex list and one index list. Copied parts get
 * their indices shifted by the number of vertices already present, and their normals and winding
 * are kept in agreement, also under mirroring. The pose overload and AddMirrored both come down to
 * the matrix overload of Add. The building calls return the mesh, so they can be chained.
 */
#include "engine/core/mesh_data.h"

#include <utility>

namespace engine {

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    // The vertices must be added before the triangle: `at` throws on a bad index, before anything
    // is appended.
    const Vertex& first = Vertices.at(a);
    const Vertex& second = Vertices.at(b);
    const Vertex& third = Vertices.at(c);
    const Vec3 facing = glm::cross(second.Position - first.Position, third.Position - first.Position);
    // Swapping two corners reverses the winding. A triangle without area gives 0 and keeps the
    // order it came in.
    if (glm::dot(facing, first.Normal + second.Normal + third.Normal) < 0) {
        std::swap(b, c);
    }
    Indices.insert(Indices.end(), {a, b, c});
}

MeshData& MeshData::Add(const MeshData& part, const Pose& pose)
{
    return Add(part, pose.ToMatrix());
}

MeshData& MeshData::Add(const MeshData& part, const Mat4& transform)
{
    const Vec3 x = transform[0];
    const Vec3 y = transform[1];
    const Vec3 z = transform[2];
    // A negative determinant means the transform turns the shape inside out, as a scale of -1 in x
    // does.
    const bool mirrors = glm::dot(glm::cross(x, y), z) < 0;
    // The cofactors turn normals as the inverse transpose does, and exist for a flattening scale too.
    const glm::mat3 turnNormal =
        glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrors ? -1.0f : 1.0f);

    // Counted first and copied by index, because the part may be this very mesh.
    const auto base = static_cast<std::uint32_t>(Vertices.size());
    for (std::size_t i = 0, count = part.Vertices.size(); i < count; ++i) {
        // Taken by value, because push_back may move the storage that a reference into this same
        // mesh would point to.
        Vertex vertex = part.Vertices[i];
        vertex.Position = transform * Vec4(vertex.Position, 1);
        const Vec3 normal = turnNormal * vertex.Normal;
        // A flattening scale can reduce a normal to zero; the vertex then keeps the normal it had.
        if (const float length = glm::length(normal); length > 0) {
            vertex.Normal = normal / length;
        }
        Vertices.push_back(vertex);
    }
    // One or two indices left over at the end make no triangle and are not copied.
    for (std::size_t i = 0, count = part.Indices.size(); i + 2 < count; i += 3) {
        const std::uint32_t a = base + part.Indices[i];
        const std::uint32_t b = base + part.Indices[i + 1];
        const std::uint32_t c = base + part.Indices[i + 2];
        Indices.insert(Indices.end(), {a, mirrors ? c : b, mirrors ? b : c});
    }
    return *this;
}

MeshData& MeshData::AddMirrored(const MeshData& part, const Pose& pose)
{
    const Mat4 placed = pose.ToMatrix();
    // The mirror stands on the left, so it acts after the placement: a part placed at x = 2 gets
    // its twin at x = -2.
    return Add(part, placed).Add(part, Pose{.Scale = {-1, 1, 1}}.ToMatrix() * placed);
}

MeshData& MeshData::Edit(const std::function<void(Vertex&)>& edit)
{
    for (Vertex& vertex : Vertices) {
        edit(vertex);
    }
    return *this;
}

Bounds MeshData::ComputeBounds() const
{
    if (Vertices.empty()) {
        return {};
    }
    // Starting from a real vertex, not from zero, keeps the origin out of a box that does not
    // reach it.
    Bounds bounds{Vertices.front().Position, Vertices.front().Position};
    for (const Vertex& vertex : Vertices) {
        bounds.Min = glm::min(bounds.Min, vertex.Position);
        bounds.Max = glm::max(bounds.Max, vertex.Position);
    }
    return bounds;
}

}  // namespace engine
