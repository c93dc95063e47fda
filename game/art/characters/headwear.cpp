/*
 * Models hats and glasses out of turned profiles, balls and rods. Apart from Flowers, each hat is
 * built around its own origin, and a last Add with a pose sets it on the skull, so its parts move
 * as one. BuildHeadwear and BuildEyewear choose by the look and give an empty mesh for None, which
 * BuildHead adds like any other. Hats have 22 sides, or 10 in a crowd, and smaller parts take a
 * whole-number share of that.
 */
#include "engine/render/shapes.h"
#include "game/art/characters/anatomy.h"

namespace game::art {

using namespace engine;

namespace {

MeshData Crown(int sides)
{
    constexpr int kPoints = 6;
    // Each pair of a profile is a radius and a height.
    MeshData crown =
        shapes::Lathe({{0.3f, 0}, {0.34f, 0.02f}, {0.36f, 0.16f}, {0.3f, 0.16f}}, surfaces::kBrightGold, sides);
    crown.Add(shapes::Ellipsoid({0.31f, 0.2f, 0.31f}, Matte(colors::kRuby), sides / 2), {{0, 0.1f, 0}});
    MeshData point;
    point.Add(shapes::Cone(0.15f, 0.24f, surfaces::kBrightGold, 4), {{0, 0.14f, 0.32f}, {12, 0, 0}, {1.1f, 1, 0.35f}});
    point.Add(shapes::Sphere(0.045f, surfaces::kBrightGold, sides / 3), {{0, 0.38f, 0.37f}});
    // One point is made at the front, around z = 0.32, and repeated every 360 / 6 = 60 degrees.
    for (int i = 0; i < kPoints; ++i) {
        crown.Add(point, {.Euler = {0, 360.0f * static_cast<float>(i) / kPoints, 0}});
    }
    return MeshData().Add(crown, {{0.04f, 0.42f, 0.03f}, {6, 0, -8}});
}

MeshData TopHat(const Surface& felt, const Surface& band, int sides)
{
    MeshData hat = shapes::Lathe({{0, 0},
                                  {0.54f, 0},
                                  {0.57f, 0.04f},
                                  {0.53f, 0.06f},
                                  {0.34f, 0.06f},
                                  {0.34f, 0.06f},
                                  {0.39f, 0.5f},
                                  {0.35f, 0.54f},
                                  {0, 0.54f}},
                                 felt, sides);
    // The band stands about 0.015 off the felt all the way up, so it isn't swallowed: at height
    // 0.19 the hat's radius is about 0.355 and the band's 0.37.
    hat.Add(shapes::Lathe({{0.355f, 0.06f}, {0.37f, 0.19f}}, band, sides));
    return MeshData().Add(hat, {{0.04f, 0.37f, 0.02f}, {4, 0, -8}});
}

/// The part of a cap that covers the scalp.
MeshData Dome(const Surface& cloth, int sides)
{
    // The widest radius, 0.57, is just over the 0.56 of the skull's brow.
    return shapes::Lathe({{0.5f, 0}, {0.57f, 0.02f}, {0.54f, 0.17f}, {0.43f, 0.31f}, {0.24f, 0.41f}, {0, 0.44f}}, cloth,
                         sides);
}

MeshData Cap(const Surface& cloth, int sides)
{
    MeshData cap = Dome(cloth, sides);
    // Multiplying comes before dividing: 22 * 2 / 3 gives 14, whereas 2 / 3 by itself would be 0.
    // The peak and the button stay white whatever the cloth.
    cap.Add(shapes::Ellipsoid({0.4f, 0.04f, 0.36f}, Matte(kWhite), sides * 2 / 3), {{0, 0.08f, 0.5f}, {14, 0, 0}});
    cap.Add(shapes::Sphere(0.06f, Matte(kWhite), sides / 3), {{0, 0.45f, 0}});
    // The 38 degrees turn the peak to one side.
    return MeshData().Add(cap, {{0, 0.22f, -0.02f}, {-6, 38, 0}});
}

MeshData Beanie(const Surface& wool, const Surface& trim, int sides)
{
    MeshData beanie = Dome(wool, sides);
    beanie.Add(shapes::Ring(0.53f, 0.075f, Matte(wool.Albedo.Shaded(1.25f)), sides, sides / 3), {{0, 0.04f, 0}});
    beanie.Add(shapes::Sphere(0.13f, trim, sides / 2), {{0, 0.52f, 0}});
    return MeshData().Add(beanie, {{0, 0.22f, -0.02f}, {-10, 0, 0}});
}

MeshData ChefHat(const Surface& cloth, int sides)
{
    MeshData hat = shapes::Lathe({{0.36f, 0}, {0.41f, 0.02f}, {0.4f, 0.3f}}, cloth, sides);
    const MeshData puff = shapes::Sphere(0.27f, cloth, sides / 2 + 1);
    // The profile ends at radius 0.4 and leaves the top open; a pair of balls at the sides, one in
    // front and one behind cover it.
    hat.AddMirrored(puff, {{0.27f, 0.38f, 0}}).Add(puff, {{0, 0.45f, 0.18f}}).Add(puff, {{0, 0.43f, -0.2f}});
    return MeshData().Add(hat, {{0, 0.34f, 0}, {2, 0, 5}});
}

MeshData Bow(const Surface& silk, int sides)
{
    MeshData bow = shapes::Sphere(0.075f, silk, sides / 3 + 1);
    // The loops start at 0.05, inside the knot's radius of 0.075, so no gap shows between them.
    bow.AddMirrored(shapes::Rod({{0.05f, 0, 0}, 0.04f}, {{0.2f, 0, 0}, 0.125f}, silk, sides / 2),
                    {.Scale = {1, 1, 0.6f}});
    return MeshData().Add(bow, {{0.3f, 0.56f, 0.32f}, {-20, 15, -28}});
}

MeshData Flowers(Color color, int sides)
{
    const auto flower = [sides](Color petals) {
        constexpr int kPetals = 5;
        MeshData mesh = shapes::Sphere(0.045f, Matte(colors::kLemon), sides / 4 + 2);
        // A multiple of the petal count keeps the petals alike. A crowd's 10 sides give 10
        // columns, two to a petal, which fall by turns on a notch and on a tip.
        const MeshData rosette = shapes::Sheet(kPetals * (sides / 6 + 1), 1, [petals](Vec2 uv) {
            // Here uv.x runs around the flower and uv.y outwards. The absolute sine peaks five
            // times in a turn, so the rim swings between 0.075 and 0.14.
            const float radius = uv.y * (0.075f + 0.065f * std::abs(SinDegrees(uv.x * 180 * kPetals)));
            return Vertex{
                {radius * CosDegrees(uv.x * 360), radius * SinDegrees(uv.x * 360), 0}, {}, Glowing(petals, 0.4f)};
        });
        return mesh.Add(rosette);
    };
    MeshData wreath;
    wreath.Add(flower(color), {{0, 0.55f, 0.45f}, {-32, 0, 0}});
    wreath.AddMirrored(flower(kWhite), {{0.26f, 0.5f, 0.42f}, {-30, 26, 0}});
    return wreath.AddMirrored(flower(color), {{0.47f, 0.38f, 0.32f}, {-24, 48, 0}});
}

}  // namespace

MeshData BuildHeadwear(const Look& look, Detail detail)
{
    const int sides = ByDetail(detail, 22, 10);
    const Surface cloth = Matte(look.HatColor);
    switch (look.Hat) {
        case Headwear::Crown: return Crown(sides);
        case Headwear::TopHat: return TopHat(cloth, Matte(look.Trim), sides);
        case Headwear::Cap: return Cap(cloth, sides);
        case Headwear::Beanie: return Beanie(cloth, Matte(look.Trim), sides);
        case Headwear::ChefHat: return ChefHat(cloth, sides);
        case Headwear::Bow: return Bow(Glossy(look.HatColor), sides);
        case Headwear::Flowers: return Flowers(look.HatColor, sides);
        case Headwear::None: break;
    }
    return {};
}

MeshData BuildEyewear(const Look& look, Detail detail)
{
    if (look.Glasses == Eyewear::None) {
        return {};
    }
    const bool isDark = look.Glasses == Eyewear::Shades;
    const Surface frame = isDark ? Surface{colors::kInk, 1} : Glowing(Rgb(0xB0502C), 0.7f);
    // The ring is made lying flat; 90 degrees stand it up before the eye and 16 turn it to follow
    // the curve of the face.
    const Pose overEye{{0.225f, -0.03f, 0.53f}, {90, 16, 0}};
    const int sides = ByDetail(detail, 18, 8);

    // Only one side is modelled. The bridge starts at x = 0, where it meets its mirror image, and
    // the rods begin at 0.06 and 0.39, about where the turned ring has its inner and outer edges.
    MeshData half;
    half.Add(isDark ? shapes::Ellipsoid({0.195f, 0.035f, 0.155f}, frame, sides)
                    : shapes::Ring(0.17f, 0.018f, frame, sides, ByDetail(detail, 5, 3)),
             overEye);
    half.Add(shapes::Rod({{0, 0.02f, 0.57f}, 0.016f}, {{0.06f, 0.01f, 0.57f}, 0.016f}, frame, 3));
    half.Add(shapes::Rod({{0.39f, 0, 0.48f}, 0.016f}, {{0.6f, 0.02f, 0.12f}, 0.016f}, frame, 3));
    return MeshData().AddMirrored(half);
}

}  // namespace game::art
