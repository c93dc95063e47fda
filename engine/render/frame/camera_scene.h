#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/render/frame/mesh_batch.h"
#include "engine/render/frame/view.h"
#include "engine/render/particle_simulation.h"
#include "engine/scene/layer.h"

namespace engine {

class SpriteRenderer;
class TextRenderer;

/// A mesh that a camera or its sun can see.
struct SceneMesh {
    PlacedMesh Placed;
    /// What casts its shadow, if not its own shape.
    const BakedMesh* ShadowShape = nullptr;
    float Depth = 0;
    bool IsSeen = false;
    bool CastsShadow = false;
    /// Whether it reaches beyond an edge of the view, so that some of its faces may lie wholly out of sight.
    bool ReachesOut = false;
    /// The same for the sun's view, when it casts a shadow.
    bool ShadowReachesOut = false;
    /// The share of the picture's height that one of its faces may take up.
    float ApparentGrain = 0;
};

/// The sun's view of what a camera sees, and how far from the camera its shadows show.
struct Sunlight {
    /// Works out once a frame how far a shadow may reach, which every caster's test then shares.
    static Sunlight Of(const View& sight, float distance);

    View Sight;
    float Distance = 0;
    /// The longest way that a shadow goes from its caster, to the far side of the sun's view.
    Vec3 Sweep{0};
    /// How far in the world a shadow's filtering may spread it beyond what its caster sweeps.
    float Spread = 0;
};

/// The living billboards of one particle system.
struct Swarm {
    const ParticleSystem* System = nullptr;
    std::vector<ParticleLook> Particles;
};

/// Something that is blended over what lies behind it.
struct Translucent {
    int Order = 0;
    float Depth = 0;
    std::variant<SceneMesh*, const SpriteRenderer*, const TextRenderer*, Swarm> Thing;
};

/// All that one camera has to draw in this frame.
class CameraScene {
public:
    /// Builds whatever meshes are new, for a picture this many pixels high. Without a sun nothing casts a shadow.
    CameraScene(const View& view, const std::optional<Sunlight>& sun, LayerMask layers, MeshCache& cache,
                float pictureHeight);
    CameraScene(const CameraScene&) = delete;
    CameraScene& operator=(const CameraScene&) = delete;

    /// From near to far, so that little is painted over.
    std::vector<SceneMesh> Meshes;
    /// In the order of drawing.
    std::vector<Translucent> Translucents;
    /// The part of the picture, from -1 to 1, that opaque meshes cover.
    std::optional<Rect> OpaqueArea;

private:
    bool Shows(const Component& component) const;
    void GatherMeshes(MeshCache& cache);
    void GatherParticles(MeshCache& cache);
    void Cull(const std::optional<Sunlight>& sun);
    float OutlineOf(const PlacedMesh& mesh, Vec3 center) const;
    /// Whether a caster's shadow may fall anywhere in sight.
    bool ShadowMayShow(const PlacedMesh& caster, const Sunlight& sun) const;
    void GatherTranslucents();
    void SortTranslucents();

    const View& _view;
    LayerMask _layers;
    float _pictureHeight;
};

}  // namespace engine
