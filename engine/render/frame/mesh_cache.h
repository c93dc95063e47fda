#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/frame/packed_color.h"
#include "engine/render/mesh.h"

namespace engine {

/// A mesh in the compact form that is batched from.
struct BakedMesh {
    struct Point {
        Vec3 Position{0};
        Vec3 Normal{0};
        Vec2 Uv{0};
        Packed Albedo{};
        /// Gloss, metal, emission and occlusion.
        Packed Finish{};
    };

    struct Face {
        /// Its dot product with a point is positive in front of the face.
        Vec4 Plane{0};
        std::array<std::uint32_t, 3> Corners{};
    };

    std::vector<Point> Points;
    std::vector<Face> Faces;
    Bounds Box;
    /// The length of the faces that make up most of its surface.
    float Grain = 0;
    /// Whether any of it is glossier than cloth and stone, or metallic.
    bool IsShiny = false;
};

/// Builds meshes when they are first drawn, and forgets those not drawn for a while, or longest unused when it holds
/// too much.
class MeshCache {
public:
    /// The result is filled in by BuildRequested, and stays valid until EndFrame.
    const BakedMesh& Request(const Mesh& mesh);
    void BuildRequested();
    void EndFrame();

private:
    struct Entry {
        std::shared_ptr<MeshAsset> Asset;
        unsigned Revision = 0;
        long LastUsed = 0;
        BakedMesh Baked;
    };

    std::unordered_map<const MeshAsset*, Entry> _entries;
    std::vector<Entry*> _requested;
    long _frame = 0;
};

}  // namespace engine
