#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "game/art/palette.h"
#include "game/art/ui/decor.h"
#include "game/art/ui/icons.h"
#include "game/face/layers.h"
#include "game/minigames/judge_the_soul/rules/swipe_hint.h"
#include "game/minigames/judge_the_soul/rules/swipe_input_system.h"
#include "game/minigames/judge_the_soul/scene/pieces.h"

namespace game::judge_the_soul {
namespace {

using art::ui::Hue;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

/// One way to swipe: where its arrow lies from the middle of the screen, and where it points.
struct Arrow {
    Vec2 Offset{0};
    float Degrees = 0;
    bool ToHeaven = true;
};

// Beside the soul, not at the screen's edge: the verdict is the thing to touch, so its arrows are the largest thing
// on the screen after the soul, and glow.
constexpr Arrow kUp{{330, 270}, 90, true};
constexpr Arrow kDown{{330, -170}, -90, false};
constexpr Arrow kLeft{{-330, -430}, 180, true};
constexpr Arrow kRight{{330, -430}, 0, false};
// With all four ways shown, up and down stand higher, clear of the arrow to the right.
constexpr Arrow kHighUp{{330, 360}, 90, true};
constexpr Arrow kHighDown{{330, -50}, -90, false};
constexpr float kArrowScale = 1.45f;
constexpr float kIconScale = 0.7f;
constexpr float kGlowScale = 2.6f;
constexpr float kGlowAlpha = 0.75f;
constexpr float kNudgePixels = 22;
constexpr float kNudgeSeconds = 0.6f;
constexpr float kPulse = 1.1f;

// The tutorial hand's way, from the judgement spot.
constexpr Vec3 kHandLow{0.75f, 0.2f, 0};
constexpr Vec3 kHandHigh{0.75f, 2, 0};
constexpr Vec3 kHandLeft{-1, 0.4f, 0};
constexpr Vec3 kHandRight{1, 0.4f, 0};
constexpr float kHandSeconds = 1;

/// The arrow carries the money that its verdict pays, and keeps nudging its way.
void AddArrow(Node& parent, const Arrow& arrow)
{
    Node& sign = AddElement(parent, "Arrow", {.Offset = arrow.Offset});
    const engine::Color glow = arrow.ToHeaven ? art::colors::kLemon : art::colors::kOrange;
    art::ui::AddPicture(sign, "Glow", art::ui::Glow(), {}, kGlowScale, glow.WithAlpha(kGlowAlpha));
    Node& shape =
        art::ui::AddPicture(sign, "Shape", art::ui::ArrowIcon(arrow.ToHeaven ? Hue::Blue : Hue::Red), {}, kArrowScale)
            .Node()
            .SetLocalEuler({0, 0, arrow.Degrees});
    engine::Tween::Scale(shape, shape.LocalScale() * kPulse, kNudgeSeconds).Eased(engine::Ease::InOutSine).PingPong();
    art::ui::AddPicture(sign, "Money", arrow.ToHeaven ? art::ui::CoinIcon() : art::ui::GemIcon(), {}, kIconScale);

    const Vec3 nudge = engine::AngleAxis(arrow.Degrees, engine::kForward) * engine::kRight * kNudgePixels;
    engine::Tween::MoveLocal(sign, sign.LocalPosition() + nudge, kNudgeSeconds)
        .Eased(engine::Ease::InOutSine)
        .PingPong();
}

template <class Handler>
Handler& AddHandler(Node& canvas, std::string name, std::initializer_list<Arrow> arrows)
{
    Node& area = AddTouchArea(canvas, std::move(name)).Node().SetActive(false);
    for (const Arrow& arrow : arrows) {
        AddArrow(area, arrow);
    }
    return area.Add<Handler>();
}

SwipeHint& AddHint(Node& parent, engine::Camera& camera)
{
    Node& root = parent.AddChild("Hint", {.Position = kJudgementSpot});
    const auto gesture = [&](Vec3 from, Vec3 to, LoopTypes loop) {
        return HandMovementDataWithTransforms{camera,
                                              HandActionTypes::Drag,
                                              root.AddChild("From", {.Position = from}),
                                              root.AddChild("To", {.Position = to}),
                                              loop,
                                              kHandSeconds};
    };

    SwipeHint& hint = root.Add<SwipeHint>();
    hint.EasyTutorialHandler = root.Add<EasyTutorialHandler>();
    // In the order of SwipeHint::Phase.
    hint.EasyTutorialHandler->TutorialPhases = {
        gesture(kHandRight, kHandLeft, LoopTypes::PingPong),
        gesture(kHandLow, kHandHigh, LoopTypes::PingPong),
        gesture(kHandLow, kHandHigh, LoopTypes::PingPong),
        gesture(kHandRight, kHandLeft, LoopTypes::None),
    };
    return hint;
}

}  // namespace

void AddControls(Node& parent, JudgeController& controller)
{
    controller.Canvas = AddCanvas(parent, "Canvas", draw_order::kMiniGameCanvas);
    Node& canvas = controller.Canvas->Node();
    controller.VerticalInputHandler = AddHandler<VerticalInputHandler>(canvas, "Vertical", {kUp, kDown});
    controller.HorizontalInputHandler = AddHandler<HorizontalInputHandler>(canvas, "Horizontal", {kLeft, kRight});
    // Either way counts, so all four ways are shown.
    controller.DoubleInputHandler =
        AddHandler<DoubleInputHandler>(canvas, "Double", {kHighUp, kHighDown, kLeft, kRight});
    controller.Hint = AddHint(parent, *controller.Camera);
}

}  // namespace game::judge_the_soul
