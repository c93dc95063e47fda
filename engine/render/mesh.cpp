/*
 * Keeps a mesh's builder in a shared asset and runs it when Data first needs the triangles, so
 * that copies of a handle share one result.
 */
#include "engine/render/mesh.h"

#include <stdexcept>

#include "engine/core/app_state.h"
#include "engine/render/asset_library.h"
#include "engine/render/assets.h"

namespace engine {

Mesh Mesh::Named(const std::string& name, std::function<MeshData()> build)
{
    Mesh mesh;
    mesh._asset =
        AppState<AssetLibrary<MeshAsset>>().Obtain(name, [&](MeshAsset& asset) { asset.Build = std::move(build); });
    return mesh;
}

Mesh Mesh::Dynamic()
{
    Mesh mesh;
    mesh._asset = std::make_shared<MeshAsset>();
    mesh._asset->IsDynamic = true;
    return mesh;
}

void Mesh::Rebuild(std::function<MeshData()> build) const
{
    if (!_asset || !_asset->IsDynamic) {
        throw std::logic_error("Only a dynamic mesh can be rebuilt");
    }
    _asset->Build = std::move(build);
    // Without this, Data would go on returning the old triangles.
    _asset->Data.reset();
    ++_asset->Revision;
}

const MeshData& Mesh::Data() const
{
    static const MeshData kNothing;
    // A dynamic mesh has no builder until its first Rebuild.
    if (!_asset || !_asset->Build) {
        return kNothing;
    }
    // A second thread waits here and then finds the triangles already built.
    const std::scoped_lock lock(_asset->DataMutex);
    if (!_asset->Data) {
        _asset->Data = _asset->Build();
    }
    return *_asset->Data;
}

}  // namespace engine
