#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/math.h"
#include "engine/render/shapes.h"

namespace engine {
namespace {

/// Shorter than this, the ribbon has no way to point and is not drawn.
constexpr float kShortest = 1e-4f;
/// The dash picture: its columns run across the ribbon, its rows along it.
constexpr int kDashColumns = 16;
constexpr int kDashRows = 32;
/// The share of each repeat that the dash takes, and the soft share at either end of it.
constexpr float kDashShare = 0.62f;
constexpr float kDashSoftness = 0.12f;
/// How strongly the gaps between dashes show, so that the line still reads as one.
constexpr float kGapStrength = 0.3f;

/// A ribbon one unit wide lying in the xz plane from z = 0 to z = 1, facing up, with v along it.
Mesh Ribbon()
{
    return Mesh::Named("line ribbon", [] {
        return shapes::Sheet(1, 1, [](Vec2 uv) { return Vertex{.Position = {uv.x - 0.5f, 0, uv.y}, .Uv = uv}; });
    });
}

/// The strength of a column of the picture: full along the middle of the ribbon, fading out at its edges.
float EdgeStrength(int column)
{
    const float across = std::abs((static_cast<float>(column) + 0.5f) / kDashColumns * 2 - 1);
    return 1 - SmoothStep(0.55f, 1, across);
}

/// White with a soft edge across, and one rounded dash along over a fainter band.
Bitmap PaintDash()
{
    Bitmap dash(kDashColumns, kDashRows);
    for (int row = 0; row < kDashRows; ++row) {
        const float along = (static_cast<float>(row) + 0.5f) / kDashRows;
        const float inDash =
            SmoothStep(0, kDashSoftness, along) * (1 - SmoothStep(kDashShare - kDashSoftness, kDashShare, along));
        for (int column = 0; column < kDashColumns; ++column) {
            dash.Set(column, row, Color(1, 1, 1, Lerp(kGapStrength, 1.0f, inDash) * EdgeStrength(column)));
        }
    }
    return dash;
}

/// A ribbon with soft edges that fades out along its length.
Bitmap PaintFade()
{
    Bitmap fade(kDashColumns, kDashRows);
    for (int row = 0; row < kDashRows; ++row) {
        const float left = 1 - (static_cast<float>(row) + 0.5f) / kDashRows;
        for (int column = 0; column < kDashColumns; ++column) {
            fade.Set(column, row, Color(1, 1, 1, left * EdgeStrength(column)));
        }
    }
    return fade;
}

/// A plain white ribbon with soft edges, for a line without dashes.
Bitmap PaintBand()
{
    Bitmap band(kDashColumns, 1);
    for (int column = 0; column < kDashColumns; ++column) {
        band.Set(column, 0, Color(1, 1, 1, EdgeStrength(column)));
    }
    return band;
}

Texture PictureOf(const LineLook& look)
{
    if (look.DashLength > 0) {
        return Texture::Tiling("line dash", PaintDash);
    }
    return look.Fades ? Texture::Named("line fade", PaintFade) : Texture::Named("line band", PaintBand);
}

}  // namespace

void LineRenderer::SetPosition(int index, Vec3 point)
{
    _points.at(static_cast<std::size_t>(index)) = point;
}

Vec3 LineRenderer::GetPosition(int index) const
{
    return _points.at(static_cast<std::size_t>(index));
}

float LineRenderer::Length() const
{
    return glm::distance(_points[0], _points[1]);
}

void LineRenderer::OnCreate()
{
    Mesh = Ribbon();
}

void LineRenderer::OnLateUpdate()
{
    const Vec3 along = _points[1] - _points[0];
    const float length = glm::length(along);
    if (length < kShortest) {
        Node().SetLocalScale(0);
        return;
    }
    const Vec3 forward = along / length;
    Vec3 facing = kUp;
    if (FacedCamera) {
        facing = FacedCamera->Node().Position() - (_points[0] + _points[1]) / 2.0f;
    }
    // The face turns about the ribbon's own line as far towards the camera as it can.
    Vec3 normal = facing - glm::dot(facing, forward) * forward;
    if (glm::length(normal) < kShortest) {
        normal = std::abs(forward.y) < 0.9f ? kUp : kForward;
        normal -= glm::dot(normal, forward) * forward;
    }
    Node().SetPosition(_points[0]);
    Node().SetRotation(LookRotation(forward, glm::normalize(normal)));
    Node().SetLocalScale(Vec3(Width, 1, length));
    if (DashLength > 0) {
        Material.Tiling = {1, length / DashLength};
        Material.Scroll = {0, -DashSpeed};
    }
}

LineRenderer& AddLine(Node& parent, const LineLook& look)
{
    LineRenderer& line = parent.AddChild("Line").Add<LineRenderer>();
    line.Width = look.Width;
    line.DashLength = look.DashLength;
    line.DashSpeed = look.DashSpeed;
    line.Material = {.Shade = Shading::Unlit,
                     .Blend = look.Blend,
                     .Tint = look.Color,
                     .CastsShadow = false,
                     .IsDoubleSided = true,
                     .Picture = PictureOf(look)};
    line.SetPosition(0, parent.Position());
    line.SetPosition(1, parent.Position());
    return line;
}

}  // namespace engine
