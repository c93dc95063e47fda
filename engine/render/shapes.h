#pragma once

#include <functional>
#include <vector>

#include "engine/core/mesh_data.h"

/// Builders of props. Each is centred on the origin and stands along y unless it says otherwise; place and combine them
/// with MeshData::Add.
namespace engine::shapes {

/// A point of a tube's spine, and the tube's radius there.
struct TubePoint {
    /// The point, and the radius there.
    Vec3 Position{0};
    float Radius = 0;
};

/// A tube's spine for t from 0 to 1.
using TubePath = std::function<TubePoint(float t)>;

/// A ball stretched to these radii along x, y and z, or a round one.
MeshData Ellipsoid(Vec3 radii, const Surface& surface, int sides = 14);
MeshData Sphere(float radius, const Surface& surface, int sides = 14);
/// A box whose edges are rounded by `bevel`.
MeshData Box(Vec3 size, float bevel, const Surface& surface);
/// A profile of (radius, height) points, bottom to top, turned about y. Repeat a point for a sharp edge.
MeshData Lathe(const std::vector<Vec2>& profile, const Surface& surface, int sides = 24);
/// A bevelled cylinder from y = 0 to y = height.
MeshData Drum(float radius, float height, float bevel, const Surface& surface, int sides = 24);
/// From its base at y = 0 to its tip at y = height.
MeshData Cone(float radius, float height, const Surface& surface, int sides = 16);
/// A torus lying in the xz plane.
MeshData Ring(float radius, float thickness, const Surface& surface, int segments = 28, int sides = 8);
/// A tube with rounded ends, or with none if the path returns to its start.
MeshData Tube(const TubePath& path, const Surface& surface, int segments = 16, int sides = 8);
/// A straight tube with rounded ends.
MeshData Rod(TubePoint from, TubePoint to, const Surface& surface, int sides = 8);
/// The spine that leaves `from` towards `control` and arrives at `to`.
TubePath Bend(TubePoint from, TubePoint control, TubePoint to);
/// A simple outline in the xy plane, convex or not, given a depth in z and bevelled edges.
MeshData Prism(const std::vector<Vec2>& outline, float depth, float bevel, const Surface& surface);
/// A rectangle in the xy plane facing -z, where the camera usually is, with uv from 0 to 1.
MeshData Quad(Vec2 size, const Surface& surface);
/// A flat disc in the xz plane facing up.
MeshData Disc(float radius, const Surface& surface, int sides = 24);
/// A sheet of vertices for (u, v) from 0 to 1; normals and uv are filled in. It faces the way of cross(d/dv, d/du).
MeshData Sheet(int columns, int rows, const std::function<Vertex(Vec2 uv)>& vertexAt);

/// Outlines for Prism and for the painter. Each has a corner at the top.
std::vector<Vec2> PolygonOutline(int corners, float radius);
std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius);

}  // namespace engine::shapes
