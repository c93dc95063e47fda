#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/mesh_data.h"

namespace engine {

struct MeshAsset;

/// A shared handle to triangles that are made when first drawn, so a run that draws nothing makes none.
class Mesh {
public:
    Mesh() = default;

    /// The application's one mesh of this name. The name must tell apart everything that the builder depends on.
    /// The builder may run on another thread, and again if the mesh was dropped: it uses only what it captured by
    /// value.
    static Mesh Named(const std::string& name, std::function<MeshData()> build);
    /// A mesh of its own, for geometry that changes; it lives as long as a handle does.
    static Mesh Dynamic();

    /// Replaces the triangles of a dynamic mesh with what this builder makes at the next drawing.
    void Rebuild(std::function<MeshData()> build) const;
    /// The triangles, built now if need be.
    const MeshData& Data() const;

    /// Whether it has a recipe; two handles are equal when they share one.
    explicit operator bool() const { return _asset != nullptr; }
    bool operator==(const Mesh&) const = default;
    /// What the handle points at, for the renderer.
    MeshAsset* Asset() const { return _asset.get(); }

private:
    std::shared_ptr<MeshAsset> _asset;
};

}  // namespace engine
