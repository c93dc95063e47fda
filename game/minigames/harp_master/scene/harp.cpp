/*
 * Shapes the harp from a few curves and gives out the points where strings attach. The frame's
 * tubes, the plain strings, SlotPlace and PegPlace read the same two curves, SoundBox and NeckAt,
 * so a change to either moves the wood and the strings together. AddHarp places the models and
 * gives the frame a coarser mesh for its shadow.
 */
#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/characters/attributes.h"
#include "game/minigames/harp_master/scene/pieces.h"

namespace game::harp_master {
namespace {

using namespace engine;
namespace surfaces = art::surfaces;

constexpr float kPillarX = -1.75f;
constexpr float kShoulderX = 1.8f;
constexpr float kNeckRadius = 0.24f;
constexpr Surface kIvory{Rgb(0xFFF6E4), 0.4f, 0, 0.25f};
constexpr Surface kGold{art::colors::kGold, 0.8f, 1, 0.2f};
/// Where the strings that never came loose meet the sound box.
constexpr float kPlainStrings[] = {0.157f, 0.32f, 0.51f, 0.74f};
/// A shadow's texels are coarser than the picture's pixels, so the frame casts it from half as many facets.
constexpr float kShadowFacets = 0.5f;

/// The number of facets round or along a part, built at this share of the full count.
int Facets(int full, float share)
{
    constexpr int kFewest = 3;
    // The floor of three keeps a round part from collapsing: 16 facets at a share of 0.5 give 8,
    // but 5 still give 3.
    return std::max(kFewest, RoundToInt(static_cast<float>(full) * share));
}

shapes::TubePoint SoundBox(float t)
{
    return shapes::Bend({{-1.3f, 0.45f, 0}, 0.5f}, {{1.3f, 1, 0}, 0.46f}, {{kShoulderX, 4.05f, 0}, 0.22f})(t);
}

/// The neck swells over the long strings and dips over the short ones.
Vec3 NeckAt(float x)
{
    const float t = InverseLerp(kPillarX, kShoulderX, x);
    // The sine makes a little over one turn: the height is about 4.63 at t = 0.25 and 3.85 at t =
    // 0.75, and ends at 4.11, close to the sound box's end at 4.05.
    return {x, 4.42f - 0.36f * t + 0.3f * SinDegrees(370 * t), 0};
}

// Stands on the y axis until BuildFrame moves it to kPillarX.
MeshData BuildPillar(float share)
{
    const int around = Facets(16, share);
    MeshData pillar = shapes::Lathe({{0.2f, 0.5f}, {0.24f, 1.4f}, {0.17f, 4}}, kIvory, around);
    pillar.Add(shapes::Lathe({{0.44f, 0}, {0.46f, 0.2f}, {0.3f, 0.42f}, {0.34f, 0.66f}, {0.2f, 0.9f}}, kGold, around));
    pillar.Add(shapes::Lathe(
        {{0.16f, 3.7f}, {0.28f, 3.85f}, {0.22f, 4}, {0.36f, 4.3f}, {0.42f, 4.6f}, {0.3f, 4.74f}, {0, 4.8f}}, kGold,
        around));
    // Four and a half turns in 54 steps, 30 degrees each. The radius shrinks with the shaft's,
    // which keeps the vine partly sunk in it.
    const auto vine = [](float t) {
        const float radius = Lerp(0.23f, 0.18f, t);
        return shapes::TubePoint{{radius * CosDegrees(1620 * t), Lerp(0.8f, 3.8f, t), radius * SinDegrees(1620 * t)},
                                 0.05f};
    };
    pillar.Add(shapes::Tube(vine, kGold, Facets(54, share), Facets(5, share)));
    pillar.Add(shapes::Prism(shapes::StarOutline(5, 0.36f, 0.19f), 0.2f, 0.08f, surfaces::kBrightGold), {kUp * 5.02f});
    return pillar.Add(shapes::Sphere(0.15f, {art::colors::kAqua, 1, 0, 0.35f}, Facets(14, share)),
                      {{0, 4.42f, -0.32f}});
}

/// The whole frame, or at a share of its facets.
MeshData BuildFrame(float share = 1)
{
    const auto neck = [](float t) { return shapes::TubePoint{NeckAt(Lerp(kPillarX, kShoulderX, t)), kNeckRadius}; };
    // Starts at about (1.75, 4.06), inside the neck's end, and winds inwards for almost one and a
    // half turns as the tube thins.
    const auto scroll = [](float t) {
        const float angle = -120 + 520 * t;
        const Vec3 outward(CosDegrees(angle), SinDegrees(angle), 0);
        return shapes::TubePoint{Vec3(kShoulderX + 0.16f, 4.42f, 0) + outward * Lerp(0.42f, 0.06f, t),
                                 Lerp(0.2f, 0.08f, t)};
    };
    MeshData frame = shapes::Tube(SoundBox, kIvory, Facets(18, share), Facets(16, share));
    frame.Add(shapes::Tube(neck, kGold, Facets(24, share), Facets(12, share)))
        .Add(shapes::Tube(scroll, kGold, Facets(24, share), Facets(8, share)));
    for (const float side : {-1.0f, 1.0f}) {
        const auto piping = [side](float t) {
            const shapes::TubePoint box = SoundBox(t);
            // The curve's direction, from a sample on either side. At the ends these fall 0.01
            // outside the range 0 to 1.
            const Vec3 along = SoundBox(t + 0.01f).Position - SoundBox(t - 0.01f).Position;
            const Vec3 across = Normalized(glm::cross(kForward, along)) * side;
            // The factors 0.94 and 0.34 make a vector of length one, so the piping is centred on
            // the box's skin, a little to the front.
            return shapes::TubePoint{box.Position + (across * 0.94f - kForward * 0.34f) * box.Radius, 0.075f};
        };
        frame.Add(shapes::Tube(piping, kGold, Facets(18, share), Facets(6, share)));
    }
    frame.Add(shapes::Box({2.3f, 0.3f, 1.15f}, 0.12f, kGold), {{-1, 0.13f, 0}});
    return frame.Add(BuildPillar(share), {kRight * kPillarX});
}

MeshData BuildPlainStrings()
{
    MeshData strings;
    for (const float along : kPlainStrings) {
        const Vec3 foot = SoundBox(along).Position;
        // Both ends share an x, so the string is upright, and both lie on centre lines, hidden
        // inside the tubes.
        strings.Add(shapes::Rod({foot, 0.018f}, {NeckAt(foot.x), 0.018f}, art::Glowing(art::colors::kPaleGold), 5));
    }
    return strings;
}

}  // namespace

Vec3 SlotPlace(float along)
{
    const shapes::TubePoint box = SoundBox(along);
    return box.Position - kForward * (box.Radius + 0.12f);
}

Vec3 PegPlace(float along)
{
    // Taking the x from SlotPlace lets a seated string hang upright.
    return NeckAt(SlotPlace(along).x) - kForward * (kNeckRadius + 0.06f);
}

Node& AddHarp(Node& parent)
{
    Node& harp = AddModel(parent, "Harp", Mesh::Named("harp frame", [] { return BuildFrame(); }), {},
                          {.Outline = art::kFigureOutline});
    harp.Get<MeshRenderer>().ShadowMesh = Mesh::Named("harp frame shadow", [] { return BuildFrame(kShadowFacets); });
    AddModel(harp, "PlainStrings", Mesh::Named("harp strings", BuildPlainStrings), {}, {.CastsShadow = false});
    return harp;
}

}  // namespace game::harp_master
