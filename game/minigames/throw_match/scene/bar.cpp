#include <cmath>

#include "engine/core/screen.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "game/art/palette.h"
#include "game/art/ui/brush.h"
#include "game/art/ui/skin.h"
#include "game/face/input_event_handler.h"
#include "game/minigames/throw_match/rules/throw_match_invis_button.h"
#include "game/minigames/throw_match/scene/pieces.h"

namespace game::throw_match {
namespace {

using engine::Keys;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
namespace ui = art::ui;

constexpr Vec2 kBarSize{1010, 280};
/// In the lower half of the screen, clear of the banner below it.
constexpr engine::Placement kBarPlace{.At = engine::anchor::kBottom, .Offset = {0, 400}, .Size = kBarSize};
/// Screen pixels for each unit of the sweep, whose ends lie at the default ±5.8.
constexpr float kPixelsPerUnit = 70;
constexpr float kHalfSweep = 5.8f;
constexpr float kGreenMaxWidth = 12.51799f;
constexpr Vec2 kTrackSize{940, 144};
constexpr float kGreenHeight = 132;

constexpr Vec2 kIndicatorSize{110, 270};
constexpr float kIndicatorFoot = -100;
constexpr float kIndicatorHead = 84;

constexpr float kOpenSeconds = 0.4f;
constexpr float kCloseSeconds = 0.3f;
constexpr float kPunch = 1.35f;
constexpr float kPunchSeconds = 0.3f;
constexpr float kShakePixels = 26;
constexpr float kShakeSeconds = 0.4f;
constexpr float kShakeTurns = 4;
constexpr engine::Color kMissed = engine::Rgb(0xFF6A6A);
constexpr engine::Color kHit = engine::Rgb(0xFFF6A0);

/// In front of everything of the scene.
constexpr float kHandDepth = 5;

constexpr engine::Color kTrackTop = engine::Rgb(0xB0243A);
constexpr engine::Color kTrackBottom = engine::Rgb(0x5C0E2A);
constexpr engine::Color kPlateTop = engine::Rgb(0x4C2A6E);
constexpr engine::Color kPlateBottom = engine::Rgb(0x2A1440);

/// A golden frame with a dark plate in it, and the red track that the green zone lies on.
engine::Sprite FrameSprite()
{
    return ui::PaintedSprite("flick match/bar", kBarSize, [](ui::Brush& brush) {
        const Vec2 half = kBarSize / 2.0f - Vec2(18);
        brush.Sticker(ui::Slab({0, 0}, half, 60), ui::ColorsOf(ui::Hue::Gold))
            .Fill(ui::Slab({0, 2}, half - Vec2(14), 48), kPlateTop, kPlateBottom)
            .Fill(ui::Slab({0, 0}, kTrackSize / 2.0f, 44), kTrackTop, kTrackBottom)
            .Fill(ui::Slab({0, kTrackSize.y / 2 - 18}, {kTrackSize.x / 2 - 40, 8}, 8), engine::kWhite.WithAlpha(0.18f));
        // Ticks at every tenth of the sweep, so that the eye can follow the indicator.
        for (int tick = -5; tick <= 5; ++tick) {
            const float x = kHalfSweep * kPixelsPerUnit * static_cast<float>(tick) / 5;
            const float length = tick % 5 == 0 ? 24.0f : 14.0f;
            brush.Fill(ui::Line({x, -kTrackSize.y / 2 - 4}, {x, -kTrackSize.y / 2 - 4 - length}, 3),
                       art::colors::kPaleGold.WithAlpha(0.7f));
        }
    });
}

/// A big match: a wooden stick with a red head, and a golden pointer at its foot.
engine::Sprite IndicatorSprite()
{
    return ui::PaintedSprite("flick match/indicator", kIndicatorSize, [](ui::Brush& brush) {
        const ui::StickerColors wood{engine::Rgb(0x5A2A1A), engine::Rgb(0xA0582E), engine::Rgb(0xF0B070),
                                     engine::Rgb(0xD08850)};
        brush.Sticker(ui::Line({0, kIndicatorFoot}, {0, kIndicatorHead - 10}, 13), wood)
            .Sticker(ui::Oval({0, kIndicatorHead}, {32, 42}), ui::ColorsOf(ui::Hue::Red))
            .Fill(ui::Oval({-9, kIndicatorHead + 12}, {8, 11}), engine::kWhite.WithAlpha(0.7f))
            .Sticker(ui::Disc({0, kIndicatorFoot - 6}, 18), ui::ColorsOf(ui::Hue::Gold));
    });
}

engine::Sprite SparkSprite()
{
    return ui::PaintedSprite("flick match/spark", {160, 160}, [](ui::Brush& brush) {
        brush.Fill(ui::Disc({0, 0}, 70), art::colors::kLavaYellow.WithAlpha(0.55f), 30)
            .Fill(ui::StarShape({0, 0}, 52), art::colors::kPaleGold)
            .Fill(ui::Glint({0, 0}, 72), engine::kWhite);
    });
}

void AddOpenAndClose(Node& bar)
{
    auto& animator = bar.Add<engine::Animator>();
    const Keys<Vec3> open{{0, Vec3(0.3f, 0.1f, 1)},
                          {kOpenSeconds * 0.6f, Vec3(1.06f, 1.1f, 1), engine::Ease::OutQuad},
                          {kOpenSeconds, Vec3(1)}};
    const Keys<Vec3> close{{0, Vec3(1)}, {kCloseSeconds * 0.35f, Vec3(1.05f)}, {kCloseSeconds, Vec3(0.2f, 0, 1)}};
    animator.AddState("Shown", engine::Clip())
        .AddState("On_Enable", engine::Clip(kOpenSeconds).Scale(bar, open))
        .AddState("On_Disable", engine::Clip(kCloseSeconds).Scale(bar, close));
}

/// The zone swells at a hit and the spark flashes at the match's head; at a miss the bar shakes and the match reddens.
void AddAnswers(FlickMatchBar& bar, engine::Image& indicator, Node& spark)
{
    bar.Judged.Add(&bar, [&bar, &indicator, &spark](bool isInGreen) {
        if (isInGreen) {
            Node& green = bar.GreenBar->Node();
            green.SetLocalScale(Vec3(1, kPunch, 1));
            engine::Tween::Scale(green, Vec3(1), kPunchSeconds).Eased(engine::Ease::OutBack);
            indicator.Tint = kHit;
            spark.SetActive(true).SetLocalScale(0.4f);
            engine::Tween::Scale(spark, Vec3(1.3f), kPunchSeconds).Eased(engine::Ease::OutBack).OnComplete([&spark] {
                spark.SetActive(false);
            });
            return;
        }
        indicator.Tint = kMissed;
        Node& frame = bar.Node();
        const Vec3 rest = frame.LocalPosition();
        engine::Tween::Value(frame, 0.0f, 1.0f, kShakeSeconds, [&frame, rest](float t) {
            const float offset = kShakePixels * (1 - t) * std::sin(t * kShakeTurns * 2 * engine::kPi);
            frame.SetLocalPosition(rest + Vec3(offset, 0, 0));
        });
    });
}

}  // namespace

FlickMatchBar& AddBar(Node& root, Node& canvas, engine::Camera& camera)
{
    auto& input = AddInputSurface(canvas).Node().Add<ThrowMatchInvisButton>();

    engine::Image& frame = engine::AddImage(canvas, "FlickMatchBar", FrameSprite(), kBarPlace);
    Node& bar = frame.Node();
    auto& flick = bar.Add<FlickMatchBar>();
    flick.IndicatorLeftX = -kHalfSweep * kPixelsPerUnit;
    flick.IndicatorRightX = kHalfSweep * kPixelsPerUnit;
    flick.GreenBarMaxWidth = kGreenMaxWidth * kPixelsPerUnit;
    flick.GreenBar = engine::AddImage(bar, "GreenBar", ui::Pill(ui::Hue::Green), {.Size = {0, kGreenHeight}})
                         .Node()
                         .Get<engine::RectTransform>();
    engine::Image& indicator = engine::AddImage(bar, "Indicator", IndicatorSprite(), {.Offset = {0, 14}});
    flick.Indicator = indicator.Node();
    Node& spark = engine::AddImage(indicator.Node(), "Spark", SparkSprite(), {.Offset = {0, kIndicatorHead}}).Node();
    spark.SetActive(false);
    input.FlickMatchBar = flick;
    AddOpenAndClose(bar);
    AddAnswers(flick, indicator, spark);
    // Each new match starts with its indicator unmarked.
    flick.Shown.Add(&bar, [&indicator] { indicator.Tint = engine::kWhite; });

    // The hand taps the middle of the bar, where the zone is.
    const Vec3 onBar = camera.ScreenToWorld(Vec3(kBarPlace.Offset + Vec2(engine::Screen::Size().x / 2, 0), kHandDepth));
    Node& point = root.AddChild("HandPoint", {.Position = onBar});
    flick.Tutorial = AddTutorial(root, {{camera, HandActionTypes::Click, point, point}});
    return flick;
}

}  // namespace game::throw_match
