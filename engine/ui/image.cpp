#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The four lines that cut one axis of a sliced sprite: where they are drawn, and where they lie in the texture.
struct Cuts {
    std::array<float, 4> Position;
    std::array<float, 4> Uv;

    /// Drops everything beyond this share of the length.
    void Trim(float amount)
    {
        const float end = Lerp(Position[0], Position[3], amount);
        for (std::size_t i = 3; i > 0 && Position[i] > end; --i) {
            Uv[i] = Lerp(Uv[i - 1], Uv[i], InverseLerp(Position[i - 1], Position[i], end));
            Position[i] = end;
        }
    }
};

/// How much the borders must shrink to fit. Both axes shrink alike, so that round corners stay round.
float BorderScale(const Sprite& sprite, Vec2 size)
{
    const Vec2 borders{sprite.Border.x + sprite.Border.z, sprite.Border.y + sprite.Border.w};
    return std::min({1.0f, borders.x > 0 ? size.x / borders.x : 1, borders.y > 0 ? size.y / borders.y : 1});
}

Cuts CutAxis(const Sprite& sprite, const Rect& rect, int axis)
{
    const float scale = BorderScale(sprite, rect.Size());
    const float low = sprite.Border[axis];
    const float high = sprite.Border[axis + 2];
    return {{rect.Min[axis], rect.Min[axis] + low * scale, rect.Max[axis] - high * scale, rect.Max[axis]},
            {0, InverseLerp(0, sprite.Size[axis], low), 1 - InverseLerp(0, sprite.Size[axis], high), 1}};
}

void DrawSlices(DrawList& list, const Texture& picture, const Cuts& across, const Cuts& up, Color tint)
{
    const auto corner = [&](std::size_t x, std::size_t y) {
        return FlatVertex{{across.Position[x], up.Position[y]}, {across.Uv[x], up.Uv[y]}, tint};
    };
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            if (across.Position[x] < across.Position[x + 1] && up.Position[y] < up.Position[y + 1]) {
                list.AddQuad(picture, {corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
            }
        }
    }
}

/// A fan of triangles from the centre, one for each eighth of the turn, since the square's corners lie on those.
void DrawSector(DrawList& list, const Texture& picture, const Rect& rect, float amount, Color tint)
{
    constexpr int kEighth = 45;
    const auto at = [&](Vec2 uv) { return FlatVertex{rect.At(uv), uv, tint}; };
    const auto onEdge = [&](float degrees) {
        const Vec2 direction{SinDegrees(degrees), CosDegrees(degrees)};
        return at(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const FlatVertex center = at(Vec2(0.5f));
    const float end = Clamp01(amount) * 360;
    for (int from = 0; static_cast<float>(from) < end; from += kEighth) {
        const auto start = static_cast<float>(from);
        list.AddQuad(picture, {center, onEdge(start), onEdge(std::min(start + kEighth, end)), center});
    }
}

}  // namespace

void Image::Draw(DrawList& list, const Rect& rect, Color tint) const
{
    if (Fill == FillMode::Radial) {
        DrawSector(list, Sprite.Picture, rect, FillAmount, tint);
        return;
    }
    Cuts across = CutAxis(Sprite, rect, 0);
    Cuts up = CutAxis(Sprite, rect, 1);
    if (Fill != FillMode::Whole) {
        (Fill == FillMode::LeftToRight ? across : up).Trim(FillAmount);
    }
    DrawSlices(list, Sprite.Picture, across, up, tint);
}

Image& AddImage(Node& parent, std::string name, Sprite sprite, Placement placement, Color tint)
{
    if (placement.Size == Vec2(0) && placement.At.Min == placement.At.Max) {
        placement.Size = sprite.Size;
    }
    Image& image = AddElement(parent, std::move(name), placement).Add<Image>();
    image.Sprite = std::move(sprite);
    image.Tint = tint;
    return image;
}

Image& AddTouchArea(Node& parent, std::string name, const Placement& placement, Color color)
{
    Image& area = AddImage(parent, std::move(name), {}, placement, color);
    area.TakesTouches = true;
    return area;
}

}  // namespace engine
