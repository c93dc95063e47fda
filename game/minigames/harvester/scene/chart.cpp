#include <array>

#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/text_renderer.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/props/treasure.h"
#include "game/art/scenery/rocks.h"
#include "game/art/ui/text_styles.h"
#include "game/minigames/harvester/scene/pieces.h"

namespace game::harvester {
namespace {

using namespace engine;
using namespace art;

constexpr float kEmptyHeight = 3.2f;
constexpr float kHeightPerLoad = 0.22f;
constexpr int kLoadsPerZone = 5;
constexpr float kZoneHeight = kLoadsPerZone * kHeightPerLoad;
/// The zones meet half-way between two loads, so that the indicator never rests on a border.
constexpr float kFirstZoneBottom = kEmptyHeight - kZoneHeight / 2;
constexpr float kBoardWidth = 2.5f;
constexpr float kIndicatorRest = 2.3f;
constexpr Vec3 kChartPlace = kYard + Vec3(0, 0, 4.5f);
/// Where the camera looks at the chart from, before it goes to the indicator's height. From an empty load it stands
/// low: far enough back, the horns stay clear of the HUD's top band. It comes down from the runner's height only a
/// little, since whatever stands ahead rises on the screen while it comes down still looking downwards. It looks
/// straight ahead, since the camera turns there through each of its angles from the runner's downward look, and a pitch
/// above the horizon would be the long way round.
constexpr Vec3 kChartView{0, 8.5f, -27};
constexpr float kChartViewPitch = 0;

/// The chart is tall, and from the runner's high, downward look it would stand in the HUD's top band all along the
/// approach and while the camera comes down to it. It springs up out of the yard once the camera looks straight at it.
class ChartReveal : public Component {
public:
    Ref<engine::Camera> Camera;
    /// Out of sight until then; the zones' triggers are not among them.
    std::vector<Ref<engine::Node>> Parts;

protected:
    void OnStart() override
    {
        for (const Ref<engine::Node>& part : Parts) {
            part->SetLocalScale(Vec3(0));
        }
    }

    void OnLateUpdate() override
    {
        const float pitch = Camera->Node().Euler().x;
        if (_shown || pitch > kRevealPitch) {
            return;
        }
        _shown = true;
        for (const Ref<engine::Node>& part : Parts) {
            Tween::Scale(*part, Vec3(1), kRevealSeconds).Eased(Ease::OutBack);
        }
        PlayEffect(Node(), Effect::Puff, Node().Position(), {.Scale = kRevealPuff});
    }

private:
    /// Degrees below the horizon: the runner looks down at 34, the chart's view straight ahead.
    static constexpr float kRevealPitch = 12;
    static constexpr float kRevealSeconds = 0.35f;
    static constexpr float kRevealPuff = 3;

    bool _shown = false;
};

/// One board of the chart, from the bottom up.
struct Zone {
    int Multiplier = 1;
    Color Paint;
    HapticPreset Haptic = HapticPreset::LightImpact;
};
constexpr std::array<Zone, 5> kZones{{{1, colors::kAqua, HapticPreset::SoftImpact},
                                      {2, colors::kLeaf, HapticPreset::LightImpact},
                                      {3, colors::kLemon, HapticPreset::MediumImpact},
                                      {4, colors::kOrange, HapticPreset::RigidImpact},
                                      {5, colors::kRuby, HapticPreset::HeavyImpact}}};
constexpr float kChartTop = kFirstZoneBottom + kZoneHeight * kZones.size();

/// A horned frame on a stepped foot.
MeshData BuildFrame()
{
    constexpr float kHalf = kBoardWidth / 2 + 0.22f;
    MeshData frame;
    frame.Add(shapes::Box({2 * kHalf, kChartTop + 0.25f, 0.8f}, 0.12f, surfaces::kDarkBasalt),
              {.Position = {0, kChartTop / 2 + 0.12f, 0.45f}});
    frame.Add(shapes::Box({2 * kHalf + 1.2f, 0.7f, 2}, 0.14f, surfaces::kBasalt), {.Position = {0, 0.3f, 0.3f}});
    frame.Add(shapes::Box({2 * kHalf + 0.6f, 0.4f, 1.3f}, 0.12f, surfaces::kGold),
              {.Position = {0, kChartTop + 0.3f, 0.3f}});
    frame.AddMirrored(
        shapes::Rod({{kHalf, 0.6f, 0}, 0.13f}, {{kHalf, kChartTop + 0.2f, 0}, 0.13f}, surfaces::kBrightGold));
    const auto horn =
        shapes::Bend({{kHalf, kChartTop + 0.4f, 0.3f}, 0.36f}, {{kHalf + 1.1f, kChartTop + 0.6f, 0.3f}, 0.3f},
                     {{kHalf + 0.7f, kChartTop + 1.8f, 0.3f}, 0.03f});
    return frame.AddMirrored(shapes::Tube(horn, surfaces::kBone, 10, 10));
}

/// An arrow on each side, pointing in.
MeshData BuildPointers()
{
    const std::vector<Vec2> arrow{{0, 0},        {0.55f, -0.45f}, {0.55f, -0.2f}, {1.05f, -0.2f},
                                  {1.05f, 0.2f}, {0.55f, 0.2f},   {0.55f, 0.45f}};
    return MeshData().AddMirrored(shapes::Prism(arrow, 0.25f, 0.06f, Glowing(kSoulLight, 0.7f)),
                                  {.Position = {kBoardWidth / 2 - 0.25f, 0, -0.5f}});
}

/// Answers the node that shows the board: the zone's trigger stays whole while the board is out of sight.
Node& AddZone(Node& chart, const Zone& zone, float height, StackDriveController& controller)
{
    Node& node = chart.AddChild("Zone", {.Position = kUp * height});
    node.Add<BoxCollider>(Vec3(kBoardWidth, kZoneHeight, 1)).IsTrigger = true;
    Node& shown = node.AddChild("Shown");

    const Mesh mesh = Mesh::Named("chart board", [] {
        return shapes::Box({kBoardWidth, kZoneHeight - 0.1f, 0.3f}, 0.12f, Glowing(kWhite, 0.6f));
    });
    Node& board = AddModel(shown, "Board", mesh, {}, {.Tint = Lerp(zone.Paint, surfaces::kDarkBasalt.Albedo, 0.4f)});
    auto& label = board.AddChild("Label", {.Position = {0, 0.03f, -0.2f}}).Add<TextRenderer>();
    label.Text = "x" + std::to_string(zone.Multiplier);
    label.Style = ui::CaptionStyle(colors::kHellInk, 0.95f);
    label.Box = {kBoardWidth, kZoneHeight};

    auto& paint = board.Get<MeshRenderer>();
    Clip reached(0.4f);
    reached.Scale(board, Keys<float>{{0, 1}, {0.1f, 1.3f, Ease::OutQuad}, {0.4f, 1, Ease::OutBack}})
        .Tint(paint, paint.Material.Tint, {{0, kWhite}, {0.4f, zone.Paint}});

    auto& trigger = node.Add<PointTrigger>();
    trigger.ScoreMultiplier = zone.Multiplier;
    trigger.Controller = controller;
    trigger.Haptic = zone.Haptic;
    trigger.Animator = node.Add<Animator>().AddState("Dark", Clip()).AddTriggeredState("Reached", reached);
    return shown;
}

/// The indicator node carries the trigger; the pointers that show it are a child, so that they can wait out of sight.
Node& AddIndicator(Node& chart, ChartReveal& reveal)
{
    Node& indicator = chart.AddChild("Indicator", {.Position = kUp * kIndicatorRest});
    Node& pointers =
        AddModel(indicator, "Pointers", Mesh::Named("chart pointers", BuildPointers), {}, {.Outline = 0.03f});
    reveal.Parts.emplace_back(pointers);
    AddKinematicBody(indicator);
    indicator.Add<SphereCollider>(kHeightPerLoad / 8).IsTrigger = true;
    indicator.Add<PointIndicatorTrigger>();
    for (const float side : {-1.0f, 1.0f}) {
        AddGlow(pointers, {side * (kBoardWidth / 2 + 0.3f), 0, -0.3f}, 2.4f, kSoulLight.WithAlpha(0.6f));
    }
    return indicator;
}

/// Imps on rocks who cheer the result, and the wages piled up ready.
void AddAudience(Node& chart, Node& looks, StackDriveController& controller)
{
    AddPile(looks, Money::Gem, PileSize::Large, {.Position = {0, kChartTop + 0.5f, 0.3f}});
    AddRays(looks, {0, kChartTop + 0.8f, 1.2f}, 9, colors::kLavaYellow.WithAlpha(0.45f));
    for (const Vec3& top : {Vec3(-3.1f, 3.4f, 1.4f), Vec3(3.1f, 2.5f, 1.2f)}) {
        AddRockIsle(looks, top, 0.8f, top.x < 0 ? 0 : 1);
        Figure& imp = AddFigure(looks, ImpLook(top.x < 0 ? 0 : 2), {top, {0, 180 + top.x * 6, 0}, Vec3(0.9f)});
        controller.Weighed.Add(&imp, [&imp] { imp.Play(Move::Cheer); });
    }
    controller.Weighed.Add(&controller, [&chart, indicator = controller.ChartIndicator] {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 place = indicator->Position() + Vec3(side * 2.6f, -0.8f, 0.5f);
            PlayEffect(chart, Effect::Confetti, place, {.Scale = 1.2f});
            PlayEffect(chart, Effect::Gems, place, {.Scale = 1.3f});
        }
    });
}

}  // namespace

void AddChart(Node& parent, StackDriveController& controller)
{
    Node& chart = parent.AddChild("Chart", {.Position = kChartPlace});
    auto& reveal = chart.Add<ChartReveal>();
    reveal.Camera = controller.Camera;
    Node& looks = chart.AddChild("Looks");
    AddModel(looks, "Frame", Mesh::Named("chart frame", BuildFrame));
    reveal.Parts.emplace_back(looks);
    float height = kFirstZoneBottom + kZoneHeight / 2;
    for (const Zone& zone : kZones) {
        reveal.Parts.emplace_back(AddZone(chart, zone, height, controller));
        height += kZoneHeight;
    }
    controller.ChartIndicator = AddIndicator(chart, reveal);
    AddAudience(chart, looks, controller);

    controller.Player->TubePickStartYValue = kEmptyHeight;
    controller.Player->TubePickRaiseYValue = kHeightPerLoad;
    // It swings round to face the camera, which shows off the driver.
    controller.TractorPos1 = parent.AddChild("TractorPos1", {kYard + Vec3(-1.2f, 0, -1.5f), {0, 70, 0}});
    controller.TractorPos2 = parent.AddChild("TractorPos2", {kYard + Vec3(-0.6f, 0, 1.9f), {0, 125, 0}});
    controller.CameraPos1 = parent.AddChild("CameraPos1", {kChartPlace + kChartView, {kChartViewPitch, 0, 0}});
}

}  // namespace game::harvester
