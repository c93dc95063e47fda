#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/ui/rect_transform.h"
#include "game/art/palette.h"
#include "game/minigames/border_gate/rules/xray_controller.h"
#include "game/minigames/border_gate/scene/pieces.h"
#include "game/minigames/shared/on_screen_joystick.h"

namespace game::border_gate {
namespace {

using engine::Mesh;
using engine::Node;
using engine::Vec3;
namespace shapes = engine::shapes;

constexpr float kLensRadius = 0.44f;
constexpr float kFrameThickness = 0.06f;
/// Faces the camera, which looks along +z.
constexpr Vec3 kUpright{-90, 0, 0};
constexpr Vec3 kStart{0.65f, 1.35f, 0};
constexpr float kClampX = 0.8f;
constexpr float kClampLow = 0.25f;
constexpr float kClampHigh = 1.55f;
constexpr float kSensitivity = 0.08f;
constexpr engine::Vec2 kJoystickOffset{0, 330};
constexpr float kJoystickTravel = 110;
const engine::Color kGlass = engine::Rgb(0x48E0FF, 0.18f);
/// The x-ray screen glows in its middle and darkens to its rim, so that the lens shows a lit pane rather than a hole;
/// the middle stays dark enough for what a soul hides to shine against it.
constexpr engine::Color kScreenMiddle = engine::Rgb(0x3E86D8);
constexpr engine::Color kScreenRim = engine::Rgb(0x16225A);
/// Behind the soul, and wide enough there to fill the lens.
constexpr float kScreenBehind = kScannerAhead + 0.35f;
constexpr float kScreenRadius = 1.1f;
/// How far out from the middle the screen is lit, in the lens's view about as far as its rim.
constexpr float kScreenLitRadius = 0.7f;
constexpr int kScreenRings = 4;
/// A curved glint on the upper left of the glass, as on a magnifying lens.
constexpr Vec3 kGlintPlace{-0.2f, 0.2f, -0.02f};
constexpr Vec3 kGlintScale{0.12f, 1, 0.3f};
constexpr float kGlintTurn = -40;
const engine::Color kGlint = engine::kWhite.WithAlpha(0.55f);
/// The handle points down and to the right, in the plane of the frame before it is stood up.
constexpr Vec3 kHandleWay{0.57f, 0, -0.82f};

/// A disc in rings, each coloured from the middle's glow to the rim's dark.
engine::MeshData ScreenDisc()
{
    std::vector<engine::Vec2> profile;
    for (int ring = kScreenRings; ring >= 0; --ring) {
        profile.push_back({kScreenLitRadius * static_cast<float>(ring) / kScreenRings, 0});
    }
    profile.insert(profile.begin(), {kScreenRadius, 0});
    engine::MeshData disc = shapes::Lathe(profile, {});
    for (engine::Vertex& vertex : disc.Vertices) {
        const float t =
            engine::SmoothStep(0, kScreenLitRadius, glm::length(engine::Vec2(vertex.Position.x, vertex.Position.z)));
        vertex.Paint.Albedo = kScreenMiddle + (kScreenRim - kScreenMiddle) * t;
    }
    return disc;
}

void AddLensModel(Node& model)
{
    engine::Material window{.Shade = engine::Shading::Unlit, .CastsShadow = false, .IsDoubleSided = true};
    window.Masking = engine::Masking::Writes;
    window.Mask = kLensMask;
    const Mesh disc = Mesh::Named("border/lens", [] { return shapes::Disc(kLensRadius, {}); });
    AddModel(model, "Window", disc, {.Euler = kUpright}, window);
    // The dark screen of an x-ray, behind the soul, against which what it hides shows up bright.
    engine::Material screen{.Shade = engine::Shading::Unlit, .CastsShadow = false, .IsDoubleSided = true};
    screen.Masking = engine::Masking::DrawnInside;
    screen.Mask = kLensMask;
    AddModel(model, "Screen", Mesh::Named("border/xray screen", ScreenDisc),
             {.Position = {0, 0, kScreenBehind}, .Euler = kUpright}, screen);
    AddModel(model, "Glass", disc, {.Position = {0, 0, -0.01f}, .Euler = kUpright},
             {.Shade = engine::Shading::Unlit,
              .Blend = engine::Blending::Alpha,
              .Tint = kGlass,
              .CastsShadow = false,
              .IsDoubleSided = true});
    Node& glint = model.AddChild("Glint", {.Position = kGlintPlace, .Euler = {0, 0, kGlintTurn}});
    AddModel(glint, "Shine", disc, {.Euler = kUpright, .Scale = kGlintScale},
             {.Shade = engine::Shading::Unlit,
              .Blend = engine::Blending::Alpha,
              .Tint = kGlint,
              .CastsShadow = false,
              .IsDoubleSided = true});
    AddModel(model, "Frame",
             Mesh::Named("border/lens frame",
                         [] {
                             engine::MeshData frame =
                                 shapes::Ring(kLensRadius, kFrameThickness, art::surfaces::kGold, 32, 8);
                             frame.Add(shapes::Rod({kHandleWay * (kLensRadius + 0.04f), 0.07f},
                                                   {kHandleWay * (kLensRadius + 0.55f), 0.06f},
                                                   art::Matte(engine::Rgb(0x3A4A78))));
                             return frame;
                         }),
             {.Euler = kUpright}, {.CastsShadow = false});
}

}  // namespace

XrayController& AddScanner(Node& parent, Node& canvas)
{
    Node& plane = parent.AddChild("ScannerPlane", {.Position = kExaminationSpot - Vec3(0, 0, kScannerAhead)});
    Node& scanner = plane.AddChild("Scanner", {.Position = kStart});
    Node& model = scanner.AddChild("Model").SetActive(false);
    AddLensModel(model);

    XrayController& xray = scanner.Add<XrayController>();
    xray._xRayModel = model;
    xray._startPosition = kStart;
    xray._joystick =
        AddOnScreenJoystick(canvas, {.At = engine::anchor::kBottom, .Offset = kJoystickOffset}, kJoystickTravel);
    xray._xClampMin = -kClampX;
    xray._xClampMax = kClampX;
    xray._yClampMin = kClampLow;
    xray._yClampMax = kClampHigh;
    xray._xSensitivity = kSensitivity;
    xray._ySensitivity = kSensitivity;
    return xray;
}

}  // namespace game::border_gate
