/*
 * Builds two bone props, a skull and a thigh bone, by joining basic shapes around the origin and
 * then lifting the whole with one last pose. The public functions hand each builder to a named
 * mesh.
 */
#include "game/art/props/remains.h"

#include "engine/render/shapes.h"
#include "game/art/palette.h"

namespace game::art {

using namespace engine;

namespace {

constexpr float kSkullRadius = 0.24f;
constexpr float kBoneHalfLength = 0.34f;
constexpr Surface kSocket = Matte(Rgb(0x3C0C26));

MeshData BuildSkull()
{
    MeshData skull = shapes::Sphere(kSkullRadius, surfaces::kBone, 12);
    skull.Add(shapes::Box({0.3f, 0.14f, 0.22f}, 0.05f, surfaces::kBone), {.Position = {0, -0.14f, -0.1f}});
    // A socket's centre lies about 0.224 from the skull's middle, just within the radius of 0.24,
    // so its dark front half shows through the bone.
    skull.AddMirrored(shapes::Ellipsoid({0.075f, 0.085f, 0.04f}, kSocket, 8),
                      {.Position = {0.09f, 0.0f, -0.205f}, .Euler = {0, 18, 0}});
    skull.Add(shapes::Ellipsoid({0.035f, 0.05f, 0.03f}, kSocket, 6), {.Position = {0, -0.09f, -0.215f}});
    // Resting on the jaw, tipped back a little, so that it stares up at whoever looks down.
    return MeshData().Add(skull, {.Position = {0, kSkullRadius + 0.02f, 0}, .Euler = {-20, 0, 0}});
}

MeshData BuildBone()
{
    constexpr float kKnob = 0.085f;
    MeshData bone = shapes::Rod({{-kBoneHalfLength, 0, 0}, 0.05f}, {{kBoneHalfLength, 0, 0}, 0.05f}, surfaces::kBone);
    for (const float end : {-kBoneHalfLength, kBoneHalfLength}) {
        for (const float side : {-0.06f, 0.06f}) {
            bone.Add(shapes::Sphere(kKnob, surfaces::kBone, 8), {.Position = {end, 0, side}});
        }
    }
    // Lifted by a knob's radius, the knobs touch y = 0, while the thinner shaft hangs 0.035 clear
    // of the floor.
    return MeshData().Add(bone, {.Position = {0, kKnob, 0}});
}

}  // namespace

Mesh SkullMesh()
{
    return Mesh::Named("skull", BuildSkull);
}

Mesh BoneMesh()
{
    return Mesh::Named("bone", BuildBone);
}

}  // namespace game::art
