#include <string>

#include "engine/ui/image.h"
#include "game/art/palette.h"
#include "game/art/ui/brush.h"
#include "game/art/ui/skin.h"
#include "game/minigames/slap_duel/scene/pieces.h"

namespace game::slap_duel {
namespace {

using engine::Node;
using engine::Vec2;
namespace ui = art::ui;

constexpr Vec2 kDialSize{1000, 560};
/// The needle's hub, from the middle of the dial's sprite.
constexpr Vec2 kHub{0, -190};
constexpr float kZoneRadius = 370;
constexpr float kZoneWidth = 104;
constexpr float kRimWidth = 164;
/// Half the sweep, and a little more for the rim round the ends of the zones.
constexpr float kHalfSweep = kSweepDegrees / 2;
constexpr float kRimOverhang = 6;
constexpr float kHubRadius = 66;
/// On the bottom of the screen, clear of the banner.
constexpr engine::Placement kDialPlace{.At = engine::anchor::kBottom, .Offset = {0, 420}, .Size = kDialSize};

constexpr Vec2 kNeedleSize{170, 470};
constexpr float kNeedleFoot = 85;
constexpr float kNeedleLength = 350;
/// The needle starts at one end of its sweep, turned that far anticlockwise from upright.
constexpr float kNeedleStart = kHalfSweep;

/// A gold-rimmed violet, deep enough for the zones to shine against it and light enough that between swings the dial
/// is not the darkest, largest thing on the screen.
constexpr engine::Color kPlateTop = engine::Rgb(0x8C7AE8);
constexpr engine::Color kPlateBottom = engine::Rgb(0x4E3EAE);
constexpr engine::Color kPlateInside = engine::Rgb(0xFFFFFF, 0.3f);
/// How far the glow reaches out past the rim.
constexpr float kGlowReach = 45;
constexpr float kGlowSoftness = 40;
/// Room for the soft edge all round, the ends below the hub included.
constexpr Vec2 kGlowSize{1160, 760};
constexpr float kGlowResolution = 0.5f;
constexpr engine::Color kRedZone = engine::Rgb(0xFF4A5A);
constexpr engine::Color kYellowZone = engine::Rgb(0xFFD23A);
constexpr engine::Color kGreenZone = engine::Rgb(0x5EE05A);
/// A needle of its own for each gauge, so that a new gauge is seen to come.
constexpr ui::Hue kNeedleHues[] = {ui::Hue::Night, ui::Hue::Purple, ui::Hue::Red};

/// A stroke of the dial from one angle of the needle to another.
ui::Brush::Shape Zone(float from, float to, float width)
{
    return ui::Arc(kHub, kZoneRadius, width, (from + to) / 2 - kHalfSweep, (to - from) / 2);
}

/// The dial that stays on screen while the zones come and go.
engine::Sprite PlateSprite()
{
    constexpr float kInside = kZoneRadius - kRimWidth / 2;
    return ui::PaintedSprite("slap plate", kDialSize, [](ui::Brush& brush) {
        brush.Sticker(Zone(-kRimOverhang, kSweepDegrees + kRimOverhang, kRimWidth), ui::ColorsOf(ui::Hue::Gold))
            .Fill(Zone(-kRimOverhang, kSweepDegrees + kRimOverhang, kRimWidth - 2 * ui::Brush::kLineWidth), kPlateTop,
                  kPlateBottom)
            .Fill(ui::Arc(kHub, kInside / 2, kInside, 0, kHalfSweep + kRimOverhang), kPlateInside)
            .Sticker(ui::Disc(kHub, kHubRadius), ui::ColorsOf(ui::Hue::Gold));
    });
}

engine::Sprite DialSprite(const GaugeLayout& gauge)
{
    const std::string name = "slap dial " + std::to_string(gauge.Yellow0) + " " + std::to_string(gauge.Green) + " " +
                             std::to_string(gauge.Yellow1) + " " + std::to_string(gauge.Red1);
    return ui::PaintedSprite(name, kDialSize, [gauge](ui::Brush& brush) {
        brush.Fill(Zone(0, kSweepDegrees, kZoneWidth), kRedZone)
            .Fill(Zone(gauge.Yellow0, gauge.Red1, kZoneWidth), kYellowZone)
            .Fill(Zone(gauge.Green, gauge.Yellow1, kZoneWidth), engine::Rgb(0xB8FF8A), kGreenZone)
            .Fill(Zone(gauge.Green, gauge.Yellow1, kZoneWidth / 5), engine::kWhite.WithAlpha(0.45f));
    });
}

/// A soft halo round the dial, white so that it can take any zone's colour.
engine::Sprite GlowSprite()
{
    return ui::PaintedSprite(
        "slap glow", kGlowSize,
        [](ui::Brush& brush) {
            brush.Fill(Zone(-kRimOverhang, kSweepDegrees + kRimOverhang, kRimWidth + 2 * kGlowReach), engine::kWhite,
                       kGlowSoftness);
        },
        kGlowResolution);
}

engine::Sprite NeedleSprite(ui::Hue hue)
{
    const std::string name = "slap needle " + std::to_string(static_cast<int>(hue));
    const Vec2 foot{0, kNeedleFoot - kNeedleSize.y / 2};
    return ui::PaintedSprite(name, kNeedleSize, [foot, hue](ui::Brush& brush) {
        brush
            .Sticker(ui::Both(ui::Line(foot, foot + Vec2(0, kNeedleLength), 15), ui::Disc(foot, 40)), ui::ColorsOf(hue))
            .Sticker(ui::Disc(foot, kHubRadius - 14), ui::ColorsOf(ui::Hue::Gold))
            .Fill(ui::Disc(foot + Vec2(-12, 14), 14), engine::kWhite.WithAlpha(0.7f));
    });
}

}  // namespace

Indicator& AddGauge(Node& canvas)
{
    Node& dial = engine::AddElement(canvas, "Gauge", kDialPlace);
    auto& indicator = dial.Add<Indicator>();
    indicator.Dial = dial;
    const engine::Placement hub{.Offset = kHub};
    indicator.IndicatorStartPos = engine::AddElement(dial, "StartPos", hub);
    indicator.IndicatorStartPos->SetLocalEuler({0, 0, kNeedleStart});

    // The glow lies behind the plate, so that it shines round the dial rather than over its zones.
    const engine::Placement glow{.Size = kGlowSize};
    indicator.Glow = engine::AddImage(dial, "Glow", GlowSprite(), glow, engine::kTransparent);
    engine::AddImage(dial, "Plate", PlateSprite(), engine::kFillParent);
    std::vector<engine::Ref<engine::Node>> faces;
    for (const GaugeLayout& gauge : Gauges()) {
        faces.emplace_back(engine::AddImage(dial, "Face", DialSprite(gauge), engine::kFillParent).Node());
    }
    indicator.GreenGlow = kGreenZone;
    indicator.YellowGlow = kYellowZone;
    indicator.RedGlow = kRedZone;
    indicator.Needle = engine::AddElement(dial, "Needle", hub);
    indicator.Needle->SetLocalEuler({0, 0, kNeedleStart});

    const engine::Placement needle{.Size = kNeedleSize, .Pivot = {0.5f, kNeedleFoot / kNeedleSize.y}};
    for (std::size_t i = 0; i < Gauges().size(); ++i) {
        const GaugeLayout& gauge = Gauges()[i];
        Node& pointer = engine::AddImage(*indicator.Needle, "Pointer", NeedleSprite(kNeedleHues[i % 3]), needle).Node();
        indicator.IndicatorValuesList.push_back({.Yellow0 = gauge.Yellow0,
                                                 .Green = gauge.Green,
                                                 .Yellow1 = gauge.Yellow1,
                                                 .Red1 = gauge.Red1,
                                                 .IndicatorImage = faces[i],
                                                 .IndicatorNeedle = pointer});
        indicator.IndicatorValuesList.back().SetActiveIndicator(false);
    }
    return indicator;
}

}  // namespace game::slap_duel
