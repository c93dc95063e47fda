/*
 * Builds the balloon, temple and carousel models, each in a normal and an epic variant picked by
 * one bool. FairWares lists, for each ware, a name, a function for the still mesh, an optional
 * dressing function and a pair of numbers. Mooring and CarouselFloor stay put, while the dressing
 * functions attach Balloon and Carousel as separate nodes, so that these can move on their own.
 * Parts are stacked by hand-set heights from y = 0, so moving one piece usually means moving those
 * above it.
 */
#include "game/meta/shop/wares/modelling.h"

namespace game::shop {
namespace {

std::vector<Color> StripesOf(bool epic, Color plain)
{
    // The rainbow vector needs parentheses: with braces it would hold the two iterators instead of
    // the colours between them.
    return epic ? std::vector(kRainbow.begin(), kRainbow.end()) : std::vector{plain, kWhite};
}

MeshData Mooring(bool epic)
{
    return Drum(0.95f, 0.14f, 0.04f, GildedIf(epic, surfaces::kWood), 14)
        .AddMirrored(Ellipsoid({0.24f, 0.22f, 0.24f}, Matte(Rgb(0xF0D098)), 8), {{1.15f, 0.18f, -0.5f}});
}

MeshData Balloon(bool epic)
{
    // Traces the outline from the crown down. The angle stops at 160 degrees, not 180, which
    // leaves a mouth of radius 1.3 * sin(160) = 0.44, close to the basket's 0.45. The SmoothStep
    // term pulls only the lower part down, stretching the sphere into a teardrop.
    const auto envelope = [](float t) {
        const float angle = t * 160;
        return Vec2(1.3f * SinDegrees(angle), 1.3f * CosDegrees(angle) - 0.4f * SmoothStep(0.6f, 1.15f, t));
    };
    const Surface wicker = GildedIf(epic, surfaces::kWood);
    MeshData balloon = Drum(0.45f, 0.5f, 0.08f, wicker, 10)
                           .Add(Ring(0.45f, 0.08f, GildedIf(epic, surfaces::kDarkWood), 12, 6), {{0, 0.5f, 0}})
                           .Add(Around(4, Stick({0.3f, 0.5f, 0.3f}, {0.36f, 1.4f, 0.36f}, 0.035f, surfaces::kBone)))
                           .Add(Striped(12, StripesOf(epic, Rgb(0xFF5468)), envelope), {{0, 2.8f, 0}});
    if (epic) {
        balloon.Add(Ring(1.3f, 0.08f, kGilt, 22, 6), {{0, 2.7f, 0}})
            .Add(Around(8, Bead(0.14f, surfaces::kMarble), {{0, 2.7f, 1.36f}}))
            .Add(Drum(0.34f, 0.2f, 0.04f, kGilt, 10), {{0, 4.04f, 0}})
            .Add(Around(5, Cone(0.14f, 0.4f, kGilt, 5), {{0, 4.2f, 0.25f}, {15, 0, 0}}));
    }
    return balloon;
}

void DressBalloon(Node& model, bool epic)
{
    Node& balloon = AddPart(model, "Envelope", Balloon, epic, {{0, 0.16f, 0}});
    Bob(balloon, epic ? 0.4f : 0.2f);
    if (epic) {
        // The wings hang from the balloon node, not the model, so they share its bobbing.
        AddWingsAt(balloon, art::WingStyle::Feathered, {1.05f, 2.5f, 0}, 0.8f);
    }
}

MeshData Temple(bool epic)
{
    const Surface trim = GildedIf(epic, surfaces::kMarble);
    const MeshData column = Lathe({{0.2f, 0}, {0.16f, 1.5f}}, surfaces::kMarble, 8)
                                .Add(Drum(0.25f, 0.14f, 0.03f, trim, 8))
                                .Add(Drum(0.25f, 0.14f, 0.03f, trim, 8), {{0, 1.4f, 0}});
    // The roof slabs are tilted 29 degrees to lie along the gable, whose slope is atan(0.75 /
    // 1.35), about 29. Changing the gable's width or height means changing that angle too.
    MeshData temple =
        Block({3.1f, 0.2f, 2.4f}, surfaces::kMarble)
            .Add(Block({2.8f, 0.2f, 2}, surfaces::kMarble), {{0, 0.2f, 0.1f}})
            .Add(Block({2.1f, 1.6f, 1.1f}, Matte(Rgb(0xC8C0F8))), {{0, 0.4f, 0.4f}})
            .Add(RoundTopped({0.6f, 1, 0.1f}, Glowing(kLemon, 0.7f)), {{0, 0.4f, -0.16f}})
            .AddMirrored(column, {{0.48f, 0.4f, -0.65f}})
            .AddMirrored(column, {{1.13f, 0.4f, -0.65f}})
            .Add(Block({2.8f, 0.2f, 1.85f}, trim), {{0, 1.92f, 0.1f}})
            .Add(Gable({2.7f, 0.75f, 1.7f}, surfaces::kMarble), {{0, 2.1f, 0.1f}})
            .AddMirrored(Block({1.75f, 0.14f, 1.9f}, Glossy(kHeavenBlue)), {{0.74f, 2.42f, 0.12f}, {0, 0, -29}})
            .Add(Star(0.24f), {{0, 2.4f, -0.78f}});
    if (epic) {
        const std::vector<Vec2> onion{{0.55f, 0}, {0.76f, 0.3f}, {0.68f, 0.65f}, {0.25f, 1.05f}, {0, 1.5f}};
        // The coral block is 0.43 high, just above the two 0.2 steps, so it shows as a carpet
        // running over them to the door.
        temple.Add(Drum(0.62f, 0.6f, 0.05f, surfaces::kMarble, 14), {{0, 2.55f, 0.35f}})
            .Add(Lathe(onion, kGilt, 14), {{0, 3.1f, 0.35f}})
            .AddMirrored(Lathe(onion, kGilt, 10), {{1.3f, 2.25f, -0.6f}, {}, Vec3(0.42f)})
            .Add(Block({0.7f, 0.43f, 1.1f}, Matte(kCoral)), {{0, 0, -0.72f}});
    }
    return temple;
}

MeshData CarouselFloor(bool epic)
{
    return Drum(1.6f, 0.28f, 0.06f, Glossy(epic ? kLilac : kPink), 20)
        .Add(Ring(1.58f, 0.08f, GildedIf(epic, surfaces::kMarble), 20, 6), {{0, 0.28f, 0}});
}

/// Rides along +x.
MeshData Swan(const Surface& feathers)
{
    return Ellipsoid({0.42f, 0.25f, 0.26f}, feathers, 8)
        .Add(Curl({{0.25f, 0, 0}, 0.12f}, {0.5f, 0.2f, 0}, {{0.36f, 0.52f, 0}, 0.13f}, feathers))
        .Add(Cone(0.08f, 0.24f, Glossy(kOrange), 5), {{0.45f, 0.52f, 0}, {0, 0, -100}});
}

MeshData Carousel(bool epic)
{
    // Runs from the tip at t = 0 to the eaves at t = 1. The last factor makes the cloth sag:
    // halfway down the height is 0.31, where a straight cone would have 0.43.
    const auto tent = [](float t) { return Vec2(1.5f * t + 0.01f, 0.85f * (1 - t) * (1 - 0.55f * t)); };
    const std::vector<Color> stripes = StripesOf(epic, Rgb(0xFF5C9C));
    // The seat is placed at z = 1.15, where the swan's +x heading is tangent to the circle, so the
    // copies face along the ring.
    const MeshData seat = Stick({}, {0, 2.2f, 0}, 0.045f, kGilt).Add(Swan(surfaces::kFeather), {{0, 0.5f, 0}});
    MeshData ride = Drum(0.32f, 2.3f, 0.03f, GildedIf(epic, Glossy(kAqua)), 10)
                        .Add(Around(5, seat, {{0, 0, 1.15f}}))
                        .Add(Striped(12, stripes, tent), {{0, 2.25f, 0}})
                        .Add(Around(12, Bead(0.17f, GildedIf(epic, Glossy(kLemon))), {{0, 2.2f, 1.46f}}));
    if (epic) {
        ride.Add(Drum(0.42f, 0.6f, 0.03f, surfaces::kMarble, 10), {{0, 2.7f, 0}})
            .Add(Striped(6, stripes, tent), {{0, 3.2f, 0}, {}, {0.5f, 0.7f, 0.5f}});
    }
    return ride.Add(epic ? Star(0.36f) : Bead(0.18f, kGilt), {{0, epic ? 4 : 3.15f, 0}});
}

void DressCarousel(Node& model, bool epic)
{
    // The offset of 0.28 is the height of CarouselFloor, so the ride turns on top of a floor that
    // stands still.
    Spin(AddPart(model, "Ride", Carousel, epic, {{0, 0.28f, 0}}), kUp, epic ? 7 : 11);
}

}  // namespace

WareTier FairWares()
{
    // The number pairs follow the height of the finished model, normal first: the epic temple's
    // dome starts at 3.1 and is 1.5 tall, giving 4.6. A null third entry means that the ware has
    // no dressing step.
    return {{{"Balloon", Mooring, DressBalloon, {4.3f, 4.8f}},
             {"Temple", Temple, nullptr, {3.1f, 4.6f}},
             {"Carousel", CarouselFloor, DressCarousel, {3.6f, 4.6f}}}};
}

}  // namespace game::shop
