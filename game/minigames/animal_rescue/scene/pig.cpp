#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/palette.h"
#include "game/minigames/animal_rescue/rules/yard.h"
#include "game/minigames/animal_rescue/scene/pieces.h"

namespace game::animal_rescue {

using namespace engine;

namespace {

constexpr Surface kPigSkin{Rgb(0xFF86AE), 0.25f};
constexpr Surface kSnout{Rgb(0xFF6294), 0.3f};
constexpr Surface kNostril = art::Matte(Rgb(0xB8386A));
constexpr Surface kEye{art::colors::kInk, 0.6f};
constexpr Surface kGlint = art::Glowing(kWhite);
constexpr Surface kBlush = art::Matte(art::colors::kBlush);
constexpr float kOutline = 0.025f;

constexpr float kHeadRadius = 0.82f;
constexpr Vec3 kHeadCentre{0, 1.45f, 0.7f};
/// The face turns up towards the camera over the yard: mostly up, a little ahead.
constexpr float kFaceTilt = 58;

/// The ears stand on the top of the head, pointing out and back, their pink side up.
constexpr Vec3 kLeftEar{-0.5f, 0.55f, -0.1f};
constexpr float kEarTilt = 65;
constexpr float kEarTurn = 130;
/// The wings sit high on the back, a little raised.
constexpr Vec3 kRightWing{0.55f, 1.4f, -0.3f};
constexpr float kWingLift = 15;
constexpr float kIdleFlap = 14;
constexpr float kRunFlap = 35;
constexpr float kBlinkAt = 1.25f;
/// A pig fills most of its cell.
constexpr float kPigScale = 1.25f;

constexpr float kIdleSeconds = 1.6f;
constexpr float kRunSeconds = 0.32f;
constexpr float kSquealSeconds = 0.55f;
constexpr float kFlinchSeconds = 0.35f;

/// The way the face looks, and the face's own up and right.
struct FaceFrame {
    Vec3 Ahead{0, SinDegrees(kFaceTilt), CosDegrees(kFaceTilt)};
    Vec3 Up{0, CosDegrees(kFaceTilt), -SinDegrees(kFaceTilt)};
    Vec3 Right = kRight;

    /// A point on the head, `ahead`, `up` and `right` telling the direction from its centre.
    Vec3 OnHead(float ahead, float up, float right, float lift = 0) const
    {
        return glm::normalize(Ahead * ahead + Up * up + Right * right) * (kHeadRadius + lift);
    }
};

/// A flat part lying on the head's surface at a point.
Mat4 OnSurface(Vec3 point, Vec3 scale = Vec3(1))
{
    return Compose(point, LookRotation(glm::normalize(point)), scale);
}

MeshData Body()
{
    MeshData body = shapes::Ellipsoid({0.95f, 0.78f, 1.1f}, kPigSkin, 18);
    body.Edit([](Vertex& vertex) { vertex.Position.y += 0.85f; });
    for (const float x : {-0.55f, 0.55f}) {
        for (const float z : {-0.6f, 0.55f}) {
            body.Add(shapes::Sphere(0.24f, kSnout, 8), {{x, 0.2f, z}});
        }
    }
    return body;
}

MeshData Head()
{
    const FaceFrame face;
    MeshData head = shapes::Sphere(kHeadRadius, kPigSkin, 18);
    MeshData snout = shapes::Drum(0.36f, 0.3f, 0.1f, kSnout, 18);
    for (const float x : {-0.12f, 0.12f}) {
        snout.Add(shapes::Ellipsoid({0.06f, 0.04f, 0.09f}, kNostril, 8), {{x, 0.3f, 0}});
    }
    // A drum stands along y: lay it along the face's way.
    head.Add(snout, Compose(face.OnHead(1, -0.1f, 0, -0.12f), LookRotation(face.Up, face.Ahead), Vec3(1)));
    for (const float side : {-1.0f, 1.0f}) {
        head.Add(shapes::Ellipsoid({0.16f, 0.09f, 0.04f}, kBlush, 8),
                 OnSurface(face.OnHead(0.9f, -0.15f, side * 0.62f)));
    }
    return head;
}

/// One eye, lying on the head with its own z along the head's surface, so that squashing its y closes it.
MeshData Eye()
{
    MeshData eye = shapes::Ellipsoid({0.13f, 0.16f, 0.07f}, kEye, 10);
    eye.Add(shapes::Sphere(0.05f, kGlint, 6), {{0.03f, 0.06f, -0.05f}});
    eye.Add(shapes::Sphere(0.025f, kGlint, 6), {{-0.04f, -0.05f, -0.05f}});
    return eye;
}

/// A little wing of heaven, reaching out along +x from its root: three rows of feathers, longest at the back.
MeshData Wing()
{
    MeshData wing;
    for (int row = 0; row < 3; ++row) {
        const float reach = 0.5f - 0.1f * static_cast<float>(row);
        for (int feather = 0; feather < 3; ++feather) {
            const float x = 0.18f + 0.2f * static_cast<float>(feather) + reach * 0.3f;
            wing.Add(shapes::Ellipsoid({0.2f + reach * 0.3f, 0.07f, 0.13f}, art::surfaces::kFeather, 10),
                     {{x, 0.04f * static_cast<float>(row),
                       -0.16f * static_cast<float>(row) + 0.1f * static_cast<float>(feather)},
                      {0, -20.0f + 12.0f * static_cast<float>(row), 0}});
        }
    }
    return wing;
}

MeshData Ear()
{
    MeshData ear;
    ear.Add(shapes::Prism({{0, 0.5f}, {0.3f, 0}, {-0.3f, 0}}, 0.12f, 0.05f, kPigSkin), {{}, {-20, 0, 0}});
    ear.Add(shapes::Prism({{0, 0.36f}, {0.18f, 0.05f}, {-0.18f, 0.05f}}, 0.06f, 0.02f, kSnout),
            {{0, 0, -0.06f}, {-20, 0, 0}});
    return ear;
}

MeshData Tail()
{
    return shapes::Tube(
        [](float t) {
            const float angle = t * 540;
            return shapes::TubePoint{{0.14f * CosDegrees(angle), 0.06f * t, -0.14f * SinDegrees(angle)}, 0.06f};
        },
        kPigSkin, 20, 6);
}

/// The parts that the clips move.
struct PigRig {
    Node& Look;
    Node& Head;
    Node& LeftEye;
    Node& RightEye;
    Node& LeftWing;
    Node& RightWing;
    Node& LeftEar;
    Node& RightEar;
    Node& Tail;
};

PigRig AddRig(Node& pig)
{
    const Material skin{.Outline = kOutline};
    Node& look = pig.AddChild("Look", {{0, -yard::kBlockY, 0}, {}, Vec3(kPigScale)});
    AddModel(look, "Body", Mesh::Named("rescue pig body", Body), {}, skin);
    Node& head = AddModel(look, "Head", Mesh::Named("rescue pig head", Head), {kHeadCentre}, skin);
    const FaceFrame face;
    const Mesh ear = Mesh::Named("rescue pig ear", Ear);
    Node& left = AddModel(head, "LeftEar", ear, {kLeftEar, {kEarTilt, -kEarTurn, 0}}, skin);
    Node& right = AddModel(head, "RightEar", ear, {kLeftEar * Vec3(-1, 1, 1), {kEarTilt, kEarTurn, 0}}, skin);
    Node& tail = AddModel(look, "Tail", Mesh::Named("rescue pig tail", Tail), {{0, 1.05f, -1.1f}}, skin);
    const Mesh eye = Mesh::Named("rescue pig eye", Eye);
    const auto addEye = [&](const char* name, float side) -> Node& {
        const Vec3 place = face.OnHead(0.85f, 0.42f, side * 0.42f);
        const Vec3 euler = ToEuler(LookRotation(-glm::normalize(place), face.Up));
        return AddModel(head, name, eye, {place, euler}, {.CastsShadow = false});
    };
    Node& leftEye = addEye("LeftEye", -1);
    Node& rightEye = addEye("RightEye", 1);
    const Mesh wing = Mesh::Named("rescue pig wing", Wing);
    Node& rightWing = AddModel(look, "RightWing", wing, {kRightWing, {0, 0, kWingLift}}, skin);
    Node& leftWing = AddModel(look, "LeftWing", wing, {kRightWing * Vec3(-1, 1, 1), {0, 180, kWingLift}}, skin);
    return {look, head, leftEye, rightEye, leftWing, rightWing, left, right, tail};
}

/// Up and down once over the length; each wing's own z lifts it, whichever side it is on.
Keys<Vec3> Flap(float seconds, float degrees)
{
    return {{0, {}}, {seconds / 2, {0, 0, degrees}}, {seconds, {}}};
}

/// Shut for an instant late in the idle loop.
Keys<Vec3> Blink()
{
    return {{0, Vec3(1)}, {kBlinkAt, Vec3(1)}, {kBlinkAt + 0.06f, {1, 0.1f, 1}}, {kBlinkAt + 0.14f, Vec3(1)}};
}

/// Breathes, flicks its ears and wags, and blinks now and then by squinting its whole head for an instant.
Clip IdleClip(const PigRig& rig)
{
    constexpr float k = kIdleSeconds;
    return Clip(k)
        .Loop()
        .Stretch(rig.Look, {{0, Vec3(1)}, {k / 2, {1.04f, 0.95f, 1.04f}}, {k, Vec3(1)}})
        .Offset(rig.Head, {{0, {}}, {k / 2, {0, 0.07f, 0.03f}}, {k, {}}})
        .Turn(rig.LeftEar, {{0, {}}, {0.2f, {0, 0, 18}}, {0.4f, {}}, {k, {}}})
        .Turn(rig.RightEar, {{0, {}}, {0.9f, {}}, {1.1f, {0, 0, -18}}, {1.3f, {}}, {k, {}}})
        .Turn(rig.Tail, {{0, {}}, {k / 4, {0, 35, 0}}, {k * 3 / 4, {0, -35, 0}}, {k, {}}})
        .Turn(rig.RightWing, Flap(k, kIdleFlap))
        .Turn(rig.LeftWing, Flap(k, kIdleFlap))
        .Stretch(rig.LeftEye, Blink())
        .Stretch(rig.RightEye, Blink());
}

/// Trots with its ears flying.
Clip RunClip(const PigRig& rig)
{
    constexpr float k = kRunSeconds;
    return Clip(k)
        .Loop()
        .Offset(rig.Look, {{0, {}}, {k / 2, {0, 0.35f, 0}, Ease::OutQuad}, {k, {}, Ease::InQuad}})
        .Turn(rig.Look, {{0, {0, -6, 0}}, {k / 2, {0, 6, 0}}, {k, {0, -6, 0}}})
        .Turn(rig.LeftEar, {{0, {-30, 0, 0}}, {k / 2, {-10, 0, 0}}, {k, {-30, 0, 0}}})
        .Turn(rig.RightEar, {{0, {-30, 0, 0}}, {k / 2, {-10, 0, 0}}, {k, {-30, 0, 0}}})
        .Turn(rig.Tail, {{0, {0, 50, 0}}, {k / 2, {0, -50, 0}}, {k, {0, 50, 0}}})
        .Turn(rig.RightWing, Flap(k, kRunFlap))
        .Turn(rig.LeftWing, Flap(k, kRunFlap));
}

/// Hops and shakes its head: it has seen that the way is still shut.
Clip SquealClip(const PigRig& rig)
{
    constexpr float k = kSquealSeconds;
    return Clip(k)
        .Offset(rig.Look, {{0, {}}, {0.15f, {0, 0.45f, 0}, Ease::OutQuad}, {0.3f, {}, Ease::InQuad}, {k, {}}})
        .Stretch(rig.Look, {{0, Vec3(1)},
                            {0.08f, {1.1f, 0.85f, 1.1f}},
                            {0.2f, {0.92f, 1.12f, 0.92f}},
                            {0.34f, {1.12f, 0.86f, 1.12f}},
                            {k, Vec3(1)}})
        .Turn(rig.Head, {{0, {}}, {0.2f, {0, 14, 0}}, {0.32f, {0, -14, 0}}, {0.44f, {0, 8, 0}}, {k, {}}})
        .Turn(rig.LeftEar, {{0, {}}, {0.2f, {0, 0, 30}}, {k, {}}})
        .Turn(rig.RightEar, {{0, {}}, {0.2f, {0, 0, -30}}, {k, {}}});
}

/// Flinches as a block bumps into it.
Clip FlinchClip(const PigRig& rig)
{
    constexpr float k = kFlinchSeconds;
    return Clip(k)
        .Stretch(rig.Look, {{0, Vec3(1)}, {0.06f, {1.15f, 0.8f, 1.15f}}, {0.2f, {0.95f, 1.05f, 0.95f}}, {k, Vec3(1)}})
        .Turn(rig.Head, {{0, {}}, {0.06f, {-12, 0, 0}}, {k, {}}});
}

}  // namespace

RescueBlockController& AddPig(Node& level, Cell cell, AnimalRescueMiniGameManager& manager)
{
    const BlockLayout block{cell, BlockOrientation::Vertical, 1};
    RescueBlockController& controller = AddBlockNode(level, "Pig", block, manager);
    const PigRig rig = AddRig(controller.Node());
    Animator& animator = rig.Look.Add<Animator>();
    animator.AddState("Idle", IdleClip(rig))
        .AddTriggeredState("Run", RunClip(rig))
        .AddTriggeredState("Squeal", SquealClip(rig), "Idle")
        .AddTriggeredState("Shake", FlinchClip(rig), "Idle")
        .AddTransition({.To = "Idle", .Trigger = "Idle"});

    controller.IsAnimal = true;
    controller.PigAnim = animator;
    return controller;
}

}  // namespace game::animal_rescue
