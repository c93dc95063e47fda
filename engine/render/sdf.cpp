/*
 * Measures signed distances to simple solids, melts or cuts those distances together, and reads
 * whole fields back as slopes, ray hits and vertex shading. The combiners take plain distances, so
 * a field measures its parts at one point and passes the results through Blend, Intersect or
 * Carve.
 */
#include "engine/render/sdf.h"

#include <algorithm>
#include <cmath>

namespace engine::sdf {

float Sphere(Vec3 point, Vec3 center, float radius)
{
    return glm::distance(point, center) - radius;
}

float Ellipsoid(Vec3 point, Vec3 center, Vec3 radii)
{
    // This estimates the distance without a search and is exact for points outside along an axis:
    // radii (2, 1, 1) and an offset of (4, 0, 0) give 2 * 1 / 1 = 2. No radius may be 0. The
    // centre has no slope, so it answers with the smallest radius.
    const Vec3 scaled = (point - center) / radii;
    const float level = glm::length(scaled);
    const float slope = glm::length(scaled / radii);
    return slope > 0 ? level * (level - 1) / slope : -std::min({radii.x, radii.y, radii.z});
}

float Limb(Vec3 point, Vec3 from, Vec3 to, float fromRadius, float toRadius)
{
    const Vec3 along = to - from;
    const float t = InverseLerp(0, glm::dot(along, along), glm::dot(point - from, along));
    return Sphere(point, from + along * t, fromRadius + (toRadius - fromRadius) * t);
}

float RoundBox(Vec3 point, Vec3 center, Vec3 halfSize, float rounding)
{
    // The box shrinks by the rounding and the distance grows back by it, so the rounding must not
    // exceed the smallest half size.
    const Vec3 beyond = glm::abs(point - center) - halfSize + rounding;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f) - rounding;
}

float Torus(Vec3 point, Vec3 center, float radius, float thickness)
{
    const Vec3 local = point - center;
    return glm::length(Vec2(glm::length(Vec2(local.x, local.z)) - radius, local.y)) - thickness;
}

float Blend(float a, float b, float softness)
{
    // Equal distances swell by a quarter of the softness: 0, 0 and 0.4 give 0 - 0.16 / 1.6 = -0.1.
    // With no softness the overlap is never positive, which avoids dividing by 0.
    const float overlap = softness - std::abs(a - b);
    return overlap > 0 ? std::min(a, b) - overlap * overlap / (4 * softness) : std::min(a, b);
}

float Intersect(float a, float b, float softness)
{
    return -Blend(-a, -b, softness);
}

float Carve(float shape, float cutter, float softness)
{
    return Intersect(shape, -cutter, softness);
}

Vec3 NormalAt(const Field& field, Vec3 point)
{
    constexpr float kStep = 0.002f;
    return Normalized(Gradient(field, point, kStep));
}

Vec3 Gradient(const Field& field, Vec3 point, float step)
{
    // The corners of a tetrahedron: four samples where central differences would take six.
    Vec3 sum(0);
    for (const Vec3& corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
        sum += corner * field(point + corner * step);
    }
    return sum / (4 * step);
}

Vec3 Project(const Field& field, const Ray& ray)
{
    constexpr int kMostSteps = 48;
    constexpr float kCloseEnough = 1e-4f;

    // A ray that misses answers with the point at which it came closest.
    Vec3 point = ray.Origin;
    Vec3 closest = point;
    float closestGap = std::abs(field(point));
    for (int step = 0; step < kMostSteps && closestGap > kCloseEnough; ++step) {
        const float gap = field(point);
        if (std::abs(gap) < closestGap) {
            closest = point;
            closestGap = std::abs(gap);
        }
        // The gap is signed, so a step that landed inside is walked back. The direction needs
        // length 1 for the gap to be a true stride.
        point += ray.Direction * gap;
    }
    return closest;
}

void BakeOcclusion(MeshData& mesh, const Field& field, float reach)
{
    // Blended fields underestimate distances a little; without the slack an open surface would darken itself.
    constexpr float kSlack = 0.85f;
    constexpr float kWeightOfSample = 0.42f;

    for (Vertex& vertex : mesh.Vertices) {
        float crowding = 0;
        for (const float fraction : {0.3f, 0.6f, 1.0f}) {
            const float distance = fraction * reach;
            crowding += InverseLerp(distance * kSlack, 0, field(vertex.Position + vertex.Normal * distance));
        }
        // Three samples at full crowding weigh 1.26, which the clamp turns into 0. Multiplying
        // keeps earlier darkening, so a second bake adds to the first.
        vertex.Occlusion *= Clamp01(1 - crowding * kWeightOfSample);
    }
}

}  // namespace engine::sdf
