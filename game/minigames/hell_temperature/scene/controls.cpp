/*
 * Builds the dial, the knob with its pointer, the touch area and the thermometer, and wires them
 * to the knob's controller. The nodes nest as dial, axle and body: the dial tips the whole, the
 * axle sets where the turn starts and gives under a press, and the body carries the controller,
 * which turns it. The controller's references and ranges are filled in here, before its Initialize
 * uses them.
 */
#include "engine/render/shapes.h"
#include "engine/ui/label.h"
#include "game/art/effects/effects.h"
#include "game/art/palette.h"
#include "game/art/scenery/rocks.h"
#include "game/art/ui/skin.h"
#include "game/art/ui/text_styles.h"
#include "game/minigames/hell_temperature/rules/input_controller.h"
#include "game/minigames/hell_temperature/scene/pieces.h"

namespace game::hell_temperature {
namespace {

using engine::Mesh;
using engine::MeshData;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
namespace colors = art::colors;
namespace shapes = engine::shapes;
namespace surfaces = art::surfaces;
namespace ui = art::ui;

// The dial lies in its own xz plane, and is tipped towards the camera.
constexpr engine::Pose kDialPose{.Position = {0, 0.95f, -5.2f}, .Euler = {-50, 0, 0}, .Scale = Vec3(0.8f)};
constexpr float kDialRadius = 1.36f;
constexpr float kKnobRadius = 0.88f;
// Degrees, shared by the scale, the axle and the controller, so that the pointer runs exactly from
// the first tick to the last.
constexpr float kSweep = 240;
// Twelve gaps of 20 degrees, so two of the knob's steps go by from one tick to the next.
constexpr int kTicks = 13;
constexpr int kRidges = 16;
constexpr engine::Placement kTouchArea{.At = {{0, 0}, {1, 0.6f}}};

constexpr Vec2 kThermometerSize{170, 640};
constexpr engine::Placement kThermometerPlace{.At = engine::anchor::kLeft, .Offset = {90, 330}};
constexpr engine::Placement kReadingPlace{.At = engine::anchor::kBottom, .Offset = {0, 95}, .Size = {110, 80}};
// Heights here count from the picture's middle. A fill of 0.93 reaches 0.93 * 640 - 320 = 275,
// just past kTubeTop, into the tube's rounded end.
constexpr float kBulbY = -225;
constexpr float kTubeTop = 255;
/// The shares of the picture's height at which the mercury stands in the neck of the bulb, and at the top of the tube.
constexpr ColdAndHot<float> kMercury{0.3f, 0.93f};

/// An iron plate with a golden rim, and a scale that runs from blue to red.
MeshData Dial()
{
    MeshData dial;
    dial.Add(shapes::Drum(kDialRadius, 0.4f, 0.06f, art::Matte(engine::Rgb(0x34204C)), 36),
             {.Position = {0, -0.4f, 0}});
    dial.Add(shapes::Ring(kDialRadius, 0.1f, surfaces::kGold, 40));
    for (int tick = 0; tick < kTicks; ++tick) {
        const float share = static_cast<float>(tick) / (kTicks - 1);
        // Tick 3, with a share of 0.25, is half way from aqua to lemon; tick 6, at 0.5, is pure
        // lemon.
        const engine::Color color = share < 0.5f ? engine::Lerp(colors::kAqua, colors::kLemon, 2 * share)
                                                 : engine::Lerp(colors::kLemon, colors::kRuby, 2 * share - 1);
        // The mark is laid out at +z, midway between the knob's edge and the rim, and then swung
        // round y to its angle, from -120 to 120.
        MeshData mark;
        mark.Add(shapes::Box({0.12f + 0.16f * share, 0.08f, 0.2f}, 0.03f, art::Glowing(color, 0.85f)),
                 {.Position = {0, 0, (kKnobRadius + kDialRadius) / 2}});
        dial.Add(mark, {.Euler = {0, (share - 0.5f) * kSweep, 0}});
    }
    return dial;
}

/// White, to be tinted.
MeshData KnobBody()
{
    const engine::Surface paint{engine::kWhite, 0.7f, 0, 0.25f};
    MeshData knob = shapes::Drum(kKnobRadius, 0.42f, 0.14f, paint, 32);
    MeshData ridge;
    ridge.Add(shapes::Rod({{0, 0.05f, 0}, 0.085f}, {{0, 0.26f, 0}, 0.075f}, paint, 6),
              {.Position = {0, 0, kKnobRadius - 0.02f}});
    for (int i = 0; i < kRidges; ++i) {
        knob.Add(ridge, {.Euler = {0, 360.0f * static_cast<float>(i) / kRidges, 0}});
    }
    return knob;
}

/// A golden arrow to grip, pointing along +z.
MeshData Pointer()
{
    const std::vector<Vec2> arrow{{-0.16f, -0.62f}, {0.16f, -0.62f}, {0.16f, 0.25f}, {0.34f, 0.25f},
                                  {0, 0.78f},       {-0.34f, 0.25f}, {-0.16f, 0.25f}};
    return MeshData().Add(shapes::Prism(arrow, 0.3f, 0.07f, surfaces::kGold),
                          {.Position = {0, 0.5f, 0}, .Euler = {90, 0, 0}});
}

// An inset of 14 takes the bulb from 68 to 54 and the tube from 36 to 22; at 36 no tube would be
// left.
ui::Brush::Shape ThermometerShape(float inset)
{
    return ui::Both(ui::Disc({0, kBulbY}, 68 - inset), ui::Line({0, kBulbY}, {0, kTubeTop}, 36 - inset));
}

void AddThermometer(Node& canvas, HellTemperatureKnobController& knob)
{
    const engine::Sprite glass = ui::PaintedSprite("thermometer glass", kThermometerSize, [](ui::Brush& brush) {
        brush.Sticker(ThermometerShape(0), ui::ColorsOf(ui::Hue::White))
            .Fill(ThermometerShape(14), engine::Rgb(0x4A3A78));
    });
    // Same size and inset as the dark hollow of the glass, so that the mercury lies exactly over
    // it.
    const engine::Sprite mercury = ui::PaintedSprite("thermometer mercury", kThermometerSize, [](ui::Brush& brush) {
        brush.Fill(ThermometerShape(14), colors::kLavaYellow, colors::kRuby)
            .Fill(ui::Line({-9, -140}, {-9, kTubeTop - 6}, 4), engine::kWhite.WithAlpha(0.6f));
    });

    Node& thermometer = AddImage(canvas, "Thermometer", glass, kThermometerPlace).Node();
    knob.ThermometerImage = AddImage(thermometer, "Mercury", mercury);
    knob.ThermometerImage->Fill = engine::FillMode::BottomToTop;
    knob.FillAmount = kMercury;
    knob.Text = AddLabel(thermometer, "Reading", "", ui::CaptionStyle(colors::kHellInk, 56), kReadingPlace);
}

}  // namespace

HellTemperatureKnobController& AddControls(Node& parent, Node& canvas, HellTemperature& climate)
{
    art::AddRockIsle(parent, kDialPose.Position + Vec3(0, -0.95f, 0.2f), 1.15f);
    Node& dial = AddModel(parent, "Dial", Mesh::Named("temperature/dial", Dial), kDialPose);
    // Turned back by half the sweep: the body's yaw of 0 to 240 then points from -120 to 120, as
    // the ticks do.
    Node& axle = dial.AddChild("Axle", {.Euler = {0, -kSweep / 2, 0}});
    Node& body = AddModel(axle, "Knob", Mesh::Named("temperature/knob", KnobBody));
    AddModel(body, "Pointer", Mesh::Named("temperature/pointer", Pointer));

    auto& knob = body.Add<HellTemperatureKnobController>();
    knob.Environment = climate;
    // The pointer is a model of its own, so tinting this mesh leaves it golden.
    knob.ButtonMesh = body.Get<engine::MeshRenderer>();
    knob.ButtonColor = {colors::kHeavenBlue, colors::kRuby};
    knob.KnobRotationY = {0, kSweep};
    knob.TemperatureInputController =
        AddTouchArea(canvas, "KnobArea", kTouchArea).Node().Add<HellTemperatureInputController>();
    AddThermometer(canvas, knob);

    // The knob gives under a finger, before it has turned at all.
    knob.TemperatureInputController->PointerDown.Add(&axle, [&axle] { axle.SetLocalScale({1.04f, 0.75f, 1.04f}); });
    // Listens under the axle's name, so the controller's Dispose leaves it in place, and a finger
    // still down at the end lets the knob spring back when it lifts.
    knob.TemperatureInputController->Release.Add(&axle, [&axle] { axle.SetLocalScale(1); });
    knob.OnComplete.Add(&dial, [&dial, &knob] {
        art::PlayEffect(dial, art::Effect::Sparkles, dial.Position() + dial.Up(), {.Scale = 1.6f});
        // The sparkles play once. Only the dial's listener goes, and the manager's stays.
        knob.OnComplete.RemoveAll(&dial);
    });
    return knob;
}

}  // namespace game::hell_temperature
