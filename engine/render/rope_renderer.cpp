/*
 * Draws a rope as a tube along its points, rebuilding the mesh when the Rope on the same node
 * reports a move. AddRope puts the attachments, the Rope and the renderer on one new node, as
 * OnStart and Reshape look for the Rope there.
 */
#include "engine/render/rope_renderer.h"

#include <algorithm>

#include "engine/render/shapes.h"

namespace engine {
namespace {

constexpr int kRingsPerLink = 2;
constexpr int kSides = 6;

/// A curve that rounds off the corners of a chain and meets both its ends, for t from 0 to 1.
Vec3 Rounded(const std::vector<Vec3>& points, float t)
{
    const int last = static_cast<int>(points.size()) - 1;
    const float place = t * static_cast<float>(last);
    // Each corner governs half a link to either side: with 5 points, a t of 0.3 gives place 1.2,
    // corner 1 and share 0.7.
    const int corner = std::clamp(RoundToInt(place), 0, last);
    const Vec3 middle = points[corner];
    // Mirroring the neighbour past an end makes the curve pass exactly through that end. This
    // takes at least two points.
    const Vec3 before = corner > 0 ? points[corner - 1] : 2.0f * middle - points[1];
    const Vec3 after = corner < last ? points[corner + 1] : 2.0f * middle - before;
    const float share = place - static_cast<float>(corner) + 0.5f;
    return Lerp(Lerp((before + middle) / 2.0f, middle, share), Lerp(middle, (middle + after) / 2.0f, share), share);
}

}  // namespace

void RopeRenderer::OnStart()
{
    Mesh = Mesh::Dynamic();
    Node().Get<Rope>().Moved.Add(this, &RopeRenderer::Reshape);
}

void RopeRenderer::Reshape()
{
    std::vector<Vec3> points = Node().Get<Rope>().Points();
    for (Vec3& point : points) {
        point = Node().ToLocal(point);
    }
    // The builder holds its own points, radius and paint, so it reads nothing from the renderer
    // when it runs.
    Mesh.Rebuild([points = std::move(points), radius = Radius, paint = Paint] {
        const auto spine = [&](float t) { return shapes::TubePoint{Rounded(points, t), radius}; };
        return shapes::Tube(spine, paint, static_cast<int>(points.size() - 1) * kRingsPerLink, kSides);
    });
}

RopeRenderer& AddRope(Node& parent, Ref<Node> start, Ref<Node> end, float length)
{
    Node& node = parent.AddChild("Rope");
    node.Add<RopeAttachment>(RopeAttachment::kStart, start);
    node.Add<RopeAttachment>(RopeAttachment::kEnd, end);
    node.Add<Rope>(length);
    return node.Add<RopeRenderer>();
}

}  // namespace engine
