#pragma once

#include <functional>

#include "engine/core/mesh_data.h"
#include "game/art/characters/look.h"

namespace game::art {

/// Lays flat shapes on the skull, so that a face stays crisp at any size. Places are as seen from the front, and a
/// shape on a higher layer covers those on lower ones.
class FacePainter {
public:
    /// A point of a line, or of a shape's edge, for t from 0 to 1.
    using Path = std::function<engine::Vec2(float t)>;

    explicit FacePainter(Detail detail) : _detail(detail) {}

    void Oval(engine::Vec2 center, engine::Vec2 radii, engine::Color color, int layer);
    /// The shape inside an anticlockwise edge, all of which can be seen from the centre.
    void Patch(engine::Vec2 center, const Path& edge, engine::Color color, int layer);
    /// A line that thins towards its ends.
    void Line(const Path& path, float width, engine::Color color, int layer, int bends = 1);
    /// A lit spot of colour that fades into the skin.
    void Blush(engine::Vec2 center, engine::Vec2 radii, engine::Color color, const engine::Surface& skin);

    static Path Arc(engine::Vec2 from, engine::Vec2 control, engine::Vec2 to);
    static Path Ellipse(engine::Vec2 center, engine::Vec2 radii);

    engine::MeshData Finish() { return std::move(_mesh); }

private:
    int SidesFor(float radius) const;
    void AddSheet(int columns, int rows, int layer, const std::function<engine::Vertex(engine::Vec2)>& flatVertexAt);

    Detail _detail;
    engine::MeshData _mesh;
};

}  // namespace game::art
