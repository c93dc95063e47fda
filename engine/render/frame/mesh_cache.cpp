#include "engine/render/frame/mesh_cache.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/assets.h"
#include "engine/render/frame/parallel.h"

namespace engine {
namespace {

constexpr std::size_t kBudgetBytes = 8 << 20;
/// A mesh that has not been drawn for this long most often belonged to a level already left, and baking it again
/// should it come back takes a moment. Kept, it would hold the heap at the size of every level seen so far.
constexpr long kFramesUntilForgotten = 60;

/// The mean of the faces' longest edges, each weighted by its face's area.
float GrainOf(const BakedMesh& mesh)
{
    float weighted = 0;
    float weights = 0;
    for (const BakedMesh::Face& face : mesh.Faces) {
        const auto edge = [&](int from, int to) {
            return glm::distance(mesh.Points[face.Corners[from]].Position, mesh.Points[face.Corners[to]].Position);
        };
        const float weight = glm::length(Vec3(face.Plane));
        weighted += weight * std::max({edge(0, 1), edge(1, 2), edge(2, 0)});
        weights += weight;
    }
    return weights > 0 ? weighted / weights : 0;
}

/// The gloss of cloth and stone, whose faint sheen looks the same worked out at the corners of a face, as a byte.
constexpr std::uint8_t kMostSheen = 26;

BakedMesh Bake(const MeshData& data)
{
    BakedMesh baked{.Box = data.ComputeBounds()};
    baked.Points.reserve(data.Vertices.size());
    for (const Vertex& vertex : data.Vertices) {
        const Surface& paint = vertex.Paint;
        baked.Points.push_back({vertex.Position, vertex.Normal, vertex.Uv, Pack(paint.Albedo.ToVec4()),
                                Pack({paint.Gloss, paint.Metal, paint.Emission, vertex.Occlusion})});
        const Packed& finish = baked.Points.back().Finish;
        baked.IsShiny = baked.IsShiny || finish[0] > kMostSheen || finish[1] > 0;
    }
    baked.Faces.reserve(data.TriangleCount());
    for (std::size_t i = 0; i + 2 < data.Indices.size(); i += 3) {
        const std::array corners{data.Indices[i], data.Indices[i + 1], data.Indices[i + 2]};
        const Vec3 first = data.Vertices.at(corners[0]).Position;
        const Vec3 normal =
            glm::cross(data.Vertices.at(corners[1]).Position - first, data.Vertices.at(corners[2]).Position - first);
        if (normal != Vec3(0)) {
            baked.Faces.push_back({{normal, -glm::dot(normal, first)}, corners});
        }
    }
    baked.Grain = GrainOf(baked);
    return baked;
}

BakedMesh Bake(MeshAsset& asset)
{
    if (const std::scoped_lock lock(asset.DataMutex); asset.Data) {
        return Bake(*asset.Data);
    }
    return asset.Build ? Bake(asset.Build()) : BakedMesh();
}

std::size_t BytesOf(const BakedMesh& mesh)
{
    return mesh.Points.size() * sizeof(BakedMesh::Point) + mesh.Faces.size() * sizeof(BakedMesh::Face);
}

}  // namespace

const BakedMesh& MeshCache::Request(const Mesh& mesh)
{
    MeshAsset& asset = *mesh.Asset();
    Entry& entry = _entries[&asset];
    entry.LastUsed = _frame;
    if (entry.Asset && entry.Revision == asset.Revision) {
        return entry.Baked;
    }
    entry.Asset = asset.shared_from_this();
    entry.Revision = asset.Revision;
    if (asset.IsDynamic) {
        // These are small and change in every frame: starting threads would cost more than it saves.
        Guarded([&] { entry.Baked = Bake(asset); });
    } else {
        _requested.push_back(&entry);
    }
    return entry.Baked;
}

void MeshCache::BuildRequested()
{
    const std::vector<Entry*> entries = std::exchange(_requested, {});
    RunInParallel(entries.size(), [&](std::size_t i) { entries[i]->Baked = Bake(*entries[i]->Asset); });
}

void MeshCache::EndFrame()
{
    BuildRequested();
    // The asset library holds a named mesh as well, so that nobody else holds it does not show that it is unused.
    std::erase_if(_entries, [this](const auto& each) {
        const Entry& entry = each.second;
        return entry.Asset.use_count() == 1 || _frame - entry.LastUsed > kFramesUntilForgotten;
    });

    std::size_t bytes = 0;
    for (const auto& [asset, entry] : _entries) {
        bytes += BytesOf(entry.Baked);
    }
    while (bytes > kBudgetBytes) {
        const auto oldest =
            std::ranges::min_element(_entries, {}, [](const auto& each) { return each.second.LastUsed; });
        if (oldest->second.LastUsed == _frame) {
            break;
        }
        bytes -= BytesOf(oldest->second.Baked);
        _entries.erase(oldest);
    }
    ++_frame;
}

}  // namespace engine
