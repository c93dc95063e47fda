#pragma once

#include <functional>

#include "engine/core/mesh_data.h"

/// Soft shapes: distance fields (negative inside), blended and then meshed.
namespace engine::sdf {

/// The signed distance from a point to a shape.
using Field = std::function<float(Vec3)>;

/// A ball, and a ball stretched to these radii.
float Sphere(Vec3 point, Vec3 center, float radius);
float Ellipsoid(Vec3 point, Vec3 center, Vec3 radii);
/// A capsule whose radius changes along its length.
float Limb(Vec3 point, Vec3 from, Vec3 to, float fromRadius, float toRadius);
float RoundBox(Vec3 point, Vec3 center, Vec3 halfSize, float rounding);
/// Lying in the xz plane.
float Torus(Vec3 point, Vec3 center, float radius, float thickness);

/// Both shapes, melted together over this distance.
float Blend(float a, float b, float softness);
/// What lies in both shapes.
float Intersect(float a, float b, float softness);
/// The first shape without the second.
float Carve(float shape, float cutter, float softness);

/// The direction in which the distance grows.
Vec3 NormalAt(const Field& field, Vec3 point);
/// The slope of the field, measured over this distance.
Vec3 Gradient(const Field& field, Vec3 point, float step);
/// Where a ray from outside first meets the surface; for setting eyes on a face.
Vec3 Project(const Field& field, const Ray& ray);

/// Meshes the surface inside the bounds by surface nets, with cells of this size. The mesh is closed: a shape
/// that reaches beyond the bounds is cut off flat. Expect about 3 triangles for each cell² of surface.
MeshData Polygonize(const Field& field, const Bounds& bounds, float cell, const Surface& surface);
/// Darkens the vertices that the field crowds within this reach.
void BakeOcclusion(MeshData& mesh, const Field& field, float reach);

}  // namespace engine::sdf
