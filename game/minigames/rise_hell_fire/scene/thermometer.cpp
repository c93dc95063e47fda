/*
 * Paints the thermometer in two layers, the glass with its ticks and the mercury over it, and puts
 * them on the canvas. Both sprites have the same size and inner outline, so the mercury stays in
 * line with the glass while its fill amount changes.
 */
#include "game/art/palette.h"
#include "game/art/ui/brush.h"
#include "game/art/ui/icons.h"
#include "game/art/ui/skin.h"
#include "game/minigames/rise_hell_fire/scene/pieces.h"

namespace game::rise_hell_fire {
namespace {

using engine::Node;
using engine::Vec2;
namespace colors = art::colors;
namespace ui = art::ui;

constexpr Vec2 kSize{180, 780};
constexpr engine::Placement kPlace{.At = engine::anchor::kRight, .Offset = {-120, 40}};
constexpr Vec2 kBulb{0, -300};
constexpr float kBulbRadius = 74;
constexpr float kTubeTop = 330;
constexpr float kTubeRadius = 40;
/// The inside is this much narrower than the glass.
constexpr float kWall = 15;
constexpr int kTicks = 9;
/// The mercury starts by filling the bulb, up to the foot of the tube.
constexpr float kStartFill = 0.24f;
constexpr Vec2 kGemOffset{0, 430};
constexpr float kGemScale = 0.8f;

ui::Brush::Shape Glass(float inset)
{
    return ui::Both(ui::Disc(kBulb, kBulbRadius - inset), ui::Line(kBulb, {0, kTubeTop}, kTubeRadius - inset));
}

engine::Sprite GlassSprite()
{
    return ui::PaintedSprite("hell fire/thermometer", kSize, [](ui::Brush& brush) {
        brush.Sticker(Glass(0), ui::ColorsOf(ui::Hue::Gold)).Fill(Glass(kWall), engine::Rgb(0x2E1640));
        for (int tick = 1; tick <= kTicks; ++tick) {
            // The ticks cut the tube above the bulb into ten equal parts: from -226 to 330 is 556,
            // so they stand 55.6 apart, the first at -170.4 and the last at 274.4.
            const float y = kBulb.y + kBulbRadius + (kTubeTop - kBulb.y - kBulbRadius) * tick / (kTicks + 1);
            // Even ticks are longer; both lengths stay within the tube's inner radius of 25.
            const float half = tick % 2 == 0 ? 20 : 12;
            brush.Fill(ui::Line({-half, y}, {half, y}, 3), engine::kWhite.WithAlpha(0.35f));
        }
    });
}

engine::Sprite MercurySprite()
{
    return ui::PaintedSprite("hell fire/thermometer inside", kSize, [](ui::Brush& brush) {
        brush.Fill(Glass(kWall), colors::kLavaYellow, colors::kLavaRed)
            .Fill(ui::Line({-12, kBulb.y + 20}, {-12, kTubeTop - 8}, 5), engine::kWhite.WithAlpha(0.55f))
            .Fill(ui::Disc(kBulb + Vec2(-24, 22), 14), engine::kWhite.WithAlpha(0.6f));
    });
}

}  // namespace

HellThermometerBehaviour& AddThermometer(Node& canvas)
{
    Node& glass = engine::AddImage(canvas, "Thermometer", GlassSprite(), kPlace).Node();
    auto& thermometer = glass.Add<HellThermometerBehaviour>();
    thermometer.ThermometerInside = engine::AddImage(glass, "Inside", MercurySprite());
    thermometer.ThermometerInside->Fill = engine::FillMode::BottomToTop;
    // The behaviour takes this as its base when it initializes. Of 780 pixels, 0.24 is about 187;
    // counted from -390 that ends near -203, just above the bulb's top at -226.
    thermometer.ThermometerInside->FillAmount = kStartFill;
    ui::AddPicture(glass, "Gem", ui::GemIcon(), kGemOffset, kGemScale);
    return thermometer;
}

}  // namespace game::rise_hell_fire
