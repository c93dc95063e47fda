/*
 * Builds the horn, halo and trident from primitive shapes and hangs them on a figure's nodes. The
 * Add functions ask DetailedMesh for a named mesh, handing over the matching Build function as a
 * callback, and pass the result to AddModel. Rehinge makes no mesh: it slips a new node between a
 * wing and its parent.
 */
#include "game/art/characters/attributes.h"

#include <fmt/core.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/glow.h"

namespace game::art {

using namespace engine;

namespace {

Mesh DetailedMesh(const char* name, Detail detail, MeshData (*build)(Detail))
{
    // The detail level is part of the name, so the fine and the coarse build of one shape do not
    // share a name.
    return Mesh::Named(fmt::format("{} {}", name, static_cast<int>(detail)), [=] { return build(detail); });
}

MeshData BuildHalo(Detail detail)
{
    return shapes::Ring(0.36f, 0.055f, {Rgb(0xFFDC38), 0.9f, 1, 0.5f}, ByDetail(detail, 24, 10),
                        ByDetail(detail, 7, 4));
}

/// Curves towards +x and back again.
MeshData BuildHorn(Detail detail)
{
    const shapes::TubePath curve =
        shapes::Bend({{0, 0, 0}, 0.15f}, {{0.32f, 0.2f, 0.02f}, 0.125f}, {{0.17f, 0.56f, 0}, 0.018f});
    return shapes::Tube(curve, surfaces::kBone, ByDetail(detail, 9, 4), ByDetail(detail, 11, 5))
        .Edit([](Vertex& vertex) {
            // Orange at the root turns to bone further up: all orange up to y = 0.04, an even mix
            // at 0.19, all bone from 0.34.
            vertex.Paint.Albedo = Lerp(Rgb(0xF2B270), vertex.Paint.Albedo, SmoothStep(0.04f, 0.34f, vertex.Position.y));
        });
}

MeshData BuildTrident(Detail detail)
{
    constexpr float kThickness = 0.036f;
    constexpr float kSpread = 0.2f;
    const int sides = ByDetail(detail, 8, 4);
    // A U for the outer prongs: t = 0 gives x = 0.2, y = 1.05, t = 0.5 dips to y = 0.75 on the
    // shaft, and t = 1 ends at x = -0.2.
    const auto fork = [](float t) {
        return shapes::TubePoint{{kSpread * CosDegrees(180 * t), 1.05f - 0.3f * SinDegrees(180 * t), 0}, kThickness};
    };
    const MeshData barb = shapes::Cone(0.08f, 0.22f, surfaces::kBrightGold, sides);

    MeshData trident =
        shapes::Rod({{0, -0.45f, 0}, kThickness}, {{0, 1.1f, 0}, kThickness}, surfaces::kBrightGold, sides);
    trident.Add(shapes::Tube(fork, surfaces::kBrightGold, ByDetail(detail, 10, 4), sides));
    return trident.Add(barb, {{0, 1.12f, 0}}).AddMirrored(barb, {{kSpread, 1.02f, 0}});
}

}  // namespace

Node& Rehinge(Node& wing, float spread)
{
    // The wing needs a parent here, and its place is read before it moves. With a spread of 70 the
    // wing rests at -70, and turning the hinge by 70 cancels that.
    Node& hinge = wing.Parent()->AddChild("Hinge", {.Position = wing.LocalPosition()});
    wing.SetParent(hinge).SetLocalEuler({0, 0, -spread});
    return hinge;
}

Horns AddHorns(Node& headTop, Detail detail)
{
    const Mesh horn = DetailedMesh("horn", detail, BuildHorn);
    const auto add = [&](const char* name, float side) -> Node& {
        Node& root = headTop.AddChild(name, {{side * 0.29f, -0.17f, 0.04f}});
        // The model is turned, not the root, so the node that callers get starts without a turn on
        // either side.
        AddModel(root, "Horn", horn, {.Euler = {0, side > 0 ? 0 : 180, 0}}, {.Outline = kFigureOutline});
        return root;
    };
    return {add("LeftHorn", -1), add("RightHorn", 1)};
}

Node& AddHalo(Node& parent, const Pose& pose, Detail detail)
{
    Node& halo = AddModel(parent, "Halo", DetailedMesh("halo", detail, BuildHalo), pose,
                          {.Outline = kFigureOutline * 0.7f, .CastsShadow = false});
    AddGlow(halo, Vec3(0), 1, colors::kHolyLight.WithAlpha(0.6f)).Size = {1.7f, 1};
    return halo;
}

Node& AddTrident(Node& parent, const Pose& pose, Detail detail)
{
    return AddModel(parent, "Trident", DetailedMesh("trident", detail, BuildTrident), pose,
                    {.Outline = kFigureOutline});
}

}  // namespace game::art
