/*
 * Builds the shack, villa, soapbox and car from simple shapes. Small helpers make the gabled
 * house, the window and the wheel, and the builders place copies of them with their fronts towards
 * -z. Apart from the villa, each model is tilted or turned as a whole in its last step, so the
 * positions before that are in upright, unturned coordinates. The public functions pair each
 * builder with a mesh name of its own.
 */
#include "game/minigames/pray_letters/scene/belongings.h"

#include "engine/render/shapes.h"
#include "game/art/palette.h"

namespace game::pray_letters {

using namespace engine;
namespace colors = art::colors;
namespace surfaces = art::surfaces;

namespace {

constexpr Surface kGlass{Rgb(0x8CE4FF), 0.9f, 0, 0.4f};
constexpr Surface kLamp = art::Glowing(colors::kLemon, 0.8f);
constexpr Surface kPlaster{Rgb(0xFFF0D8), 0.1f, 0, 0.2f};
// Stands up a ring that is built lying flat, so that its axis runs along z.
constexpr Vec3 kAxleAlongZ{90, 0, 0};

/// Walls up to the eaves with a gable on top, and two slopes of roof.
MeshData Gabled(Vec3 size, float rise, const Surface& walls, const Surface& roof)
{
    const float half = size.x / 2;
    // Run and rise of one roof slope. For the shack they are 0.85 and 0.6, so the board is 1.04
    // long plus 0.3 of overhang and tilts by about 35 degrees.
    const Vec2 slope(half, rise);
    // The corners follow the outline in order, from the lower left round over the ridge to the
    // left eave.
    MeshData house = shapes::Prism({{-half, 0}, {half, 0}, {half, size.y}, {0, size.y + rise}, {-half, size.y}}, size.z,
                                   0.04f, walls);
    return house.AddMirrored(shapes::Box({glm::length(slope) + 0.3f, 0.16f, size.z + 0.3f}, 0.06f, roof),
                             {{half / 2 + 0.08f, size.y + rise / 2, 0}, {0, 0, -glm::degrees(glm::atan(rise / half))}});
}

MeshData Window(const Surface& pane, const Surface& frame)
{
    // Frame, pane and bars are 0.08, 0.1 and 0.12 deep, so each stands out a little from the one
    // before and no faces coincide.
    return shapes::Box({0.46f, 0.5f, 0.08f}, 0.03f, frame)
        .Add(shapes::Box({0.34f, 0.38f, 0.1f}, 0, pane))
        .Add(shapes::Box({0.04f, 0.4f, 0.12f}, 0, frame))
        .Add(shapes::Box({0.36f, 0.04f, 0.12f}, 0, frame));
}

MeshData Shack()
{
    const MeshData plank = shapes::Box({0.7f, 0.13f, 0.06f}, 0.02f, surfaces::kWood);
    MeshData shack = Gabled({1.7f, 1.15f, 1.3f}, 0.6f, art::Matte(Rgb(0xA88878)), art::Matte(Rgb(0x706890)));
    shack.Add(shapes::Box({0.5f, 0.85f, 0.08f}, 0.03f, surfaces::kDarkWood), {{-0.38f, 0.42f, -0.66f}, {0, 0, 6}});
    shack.Add(Window(art::Matte(colors::kInk), surfaces::kDarkWood), {{0.38f, 0.7f, -0.65f}});
    // The planks cross over the window, the second 0.02 farther forward so that their faces do not
    // coincide.
    shack.Add(plank, {{0.38f, 0.7f, -0.74f}, {0, 0, 28}}).Add(plank, {{0.38f, 0.7f, -0.76f}, {0, 0, -32}});
    shack.Add(plank, {{-0.05f, 1.25f, -0.68f}, {0, 0, 12}});
    shack.Add(shapes::Tube(shapes::Bend({{0.5f, 1.3f, 0}, 0.1f}, {{0.45f, 1.95f, 0}, 0.1f}, {{0.8f, 2.05f, 0}, 0.12f}),
                           surfaces::kIron, 6));
    // Leaning by 5 degrees lifts one bottom corner by 0.85 * sin 5, about 0.07. Sinking the shack
    // by 0.06 closes nearly all of that gap.
    return MeshData().Add(shack, {{0, -0.06f, 0}, {0, 0, -5}});
}

MeshData Villa()
{
    const Surface tiles = art::Glossy(colors::kCoral);
    const MeshData window = Window(kLamp, art::Matte(colors::kHeavenBlue));
    MeshData tower = shapes::Drum(0.42f, 1.8f, 0.04f, kPlaster, 16);
    // The cone starts at 1.75, just inside the drum that ends at 1.8. Its tip is at 2.65, where
    // the gold ball sits.
    tower.Add(shapes::Cone(0.58f, 0.9f, art::Glossy(colors::kLilac)), {{0, 1.75f, 0}});
    tower.Add(shapes::Sphere(0.1f, surfaces::kBrightGold, 8), {{0, 2.67f, 0}});
    tower.Add(window, {{0, 1.25f, -0.39f}, {}, Vec3(0.7f)}).Add(window, {{0, 0.55f, -0.39f}, {}, Vec3(0.7f)});

    MeshData villa = Gabled({1.6f, 1.75f, 1.3f}, 0.75f, kPlaster, tiles);
    villa.AddMirrored(tower, {{1.05f, 0, -0.1f}}).AddMirrored(window, {{0.33f, 1.42f, -0.65f}});
    villa.Add(shapes::Box({0.66f, 1.0f, 0.1f}, 0.05f, surfaces::kBrightGold), {{0, 0.48f, -0.65f}});
    // Smaller than the gold panel but reaching farther forward, to -0.73 against -0.70, so the
    // gold is left as a border round the door.
    villa.Add(shapes::Box({0.5f, 0.9f, 0.14f}, 0.05f, tiles), {{0, 0.44f, -0.66f}});
    villa.Add(shapes::Prism(shapes::StarOutline(5, 0.2f, 0.1f), 0.1f, 0.02f, surfaces::kBrightGold), {{0, 2, -0.67f}});
    return villa.Add(shapes::Box({1, 0.14f, 0.5f}, 0.04f, surfaces::kMarble), {{0, 0.05f, -0.8f}});
}

/// Around its axle.
MeshData Wheel(float radius, const Surface& tyre, const Surface& hub)
{
    // The two shares add up to 1, so the tyre's outer edge lies exactly at the given radius: 0.204
    // + 0.096 = 0.3 for the soapbox.
    return MeshData()
        .Add(shapes::Ring(radius * 0.68f, radius * 0.32f, tyre, 16), {.Euler = kAxleAlongZ})
        .Add(shapes::Ellipsoid({radius * 0.52f, radius * 0.52f, radius * 0.3f}, hub, 10));
}

MeshData Soapbox()
{
    const MeshData wheel = Wheel(0.3f, surfaces::kIron, surfaces::kWood);
    MeshData cart;
    // Boards 0.2 high at steps of 0.22 leave gaps of 0.02 between them.
    for (const float height : {0.4f, 0.62f, 0.84f}) {
        cart.Add(shapes::Box({1.6f, 0.2f, 0.9f}, 0.03f, surfaces::kWood), {{0, height, 0}});
    }
    // Lies on the top board, which ends at 0.94; the dark inset makes the solid crate look open.
    cart.Add(shapes::Box({1.4f, 0.02f, 0.7f}, 0, surfaces::kDarkWood), {{0, 0.95f, 0}});
    cart.AddMirrored(shapes::Box({0.14f, 0.68f, 0.96f}, 0.03f, surfaces::kDarkWood), {{0.68f, 0.62f, 0}});
    cart.Add(shapes::Rod({{-0.6f, 0.9f, 0}, 0.04f}, {{-0.4f, 1.3f, 0}, 0.04f}, surfaces::kIron));
    cart.Add(shapes::Ring(0.2f, 0.04f, surfaces::kIron, 12, 6), {{-0.4f, 1.3f, 0}, {-30, 0, -30}});
    cart.Add(wheel, {{0.5f, 0.35f, -0.55f}, {12, 10, 0}}).Add(wheel, {{0.5f, 0.35f, 0.55f}});
    // The front wheel has come off.
    return MeshData().Add(cart, {{0, -0.1f, 0}, {0, 0, 10}}).Add(wheel, {{-0.6f, 0.14f, -0.85f}, {70, 0, 0}});
}

MeshData Car()
{
    constexpr Surface kPaint{Rgb(0xFF3850), 0.9f, 0, 0.2f};
    const MeshData wheel = Wheel(0.4f, art::Matte(colors::kInk), surfaces::kBrightGold);
    MeshData car;
    car.Add(shapes::Box({2.8f, 0.7f, 1.3f}, 0.3f, kPaint), {{0, 0.62f, 0}});
    car.Add(shapes::Box({1.5f, 0.8f, 1.1f}, 0.28f, kGlass), {{0.2f, 1.12f, 0}});
    car.Add(shapes::Box({1.25f, 0.16f, 1.05f}, 0.08f, kPaint), {{0.24f, 1.5f, 0}});
    // Slightly wider than the glass, 1.14 against 1.1, so that the post shows on both sides of the
    // cabin.
    car.Add(shapes::Box({0.12f, 0.6f, 1.14f}, 0.05f, kPaint), {{0.28f, 1.2f, 0}});
    car.Add(shapes::Box({2.2f, 0.09f, 1.33f}, 0.04f, surfaces::kFeather), {{0, 0.7f, 0}});
    car.AddMirrored(shapes::Box({0.2f, 0.16f, 1.2f}, 0.07f, surfaces::kSilver), {{1.36f, 0.4f, 0}});
    for (const float side : {-1.0f, 1.0f}) {
        // Mirroring in x gives the front and rear wheel of one side. Their centres are at 0.4, the
        // wheel's radius, so they touch the ground. The lamps are not mirrored, as they belong to
        // the front end only.
        car.AddMirrored(wheel, {{0.82f, 0.4f, side * 0.62f}});
        car.Add(shapes::Sphere(0.16f, kLamp, 10), {{-1.3f, 0.74f, side * 0.38f}});
    }
    // The car is built lengthwise along x, and this turn keeps it from being seen flat from the
    // side.
    return MeshData().Add(car, {.Euler = {0, -32, 0}});
}

}  // namespace

Mesh ShackMesh()
{
    return Mesh::Named("shack", Shack);
}

Mesh VillaMesh()
{
    return Mesh::Named("villa", Villa);
}

Mesh SoapboxMesh()
{
    return Mesh::Named("soapbox", Soapbox);
}

Mesh CarMesh()
{
    return Mesh::Named("dream car", Car);
}

}  // namespace game::pray_letters
