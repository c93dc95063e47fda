/*
 * Builds the count of downed wings on the canvas: a board with a dark track, a purple fill over
 * it, a label and a star. The fill and the label go to a WingShootUIHandler, which the manager
 * then holds, so that the rules can update the count without knowing the board. The spawner's
 * wings are read here, so AddWings must have run first.
 */
#include "engine/motion/tween.h"
#include "game/art/ui/icons.h"
#include "game/art/ui/skin.h"
#include "game/art/ui/text_styles.h"
#include "game/minigames/demon_wing_shoot/rules/demon_wing_shoot_mini_game_manager.h"
#include "game/minigames/demon_wing_shoot/rules/wing_behaviour.h"
#include "game/minigames/demon_wing_shoot/rules/wing_shoot_ui_handler.h"
#include "game/minigames/demon_wing_shoot/rules/wing_spawner.h"
#include "game/minigames/demon_wing_shoot/scene/pieces.h"

namespace game::demon_wing_shoot {
namespace {

using engine::Vec2;
namespace ui = art::ui;

/// Just below the HUD's band.
constexpr engine::Placement kBoardPlace{.At = engine::anchor::kTop, .Offset = {0, -440}, .Size = {520, 104}};
constexpr Vec2 kBarSize{520, 104};
constexpr Vec2 kIconOffset{-280, 4};
constexpr float kIconScale = 0.8f;
constexpr float kPulse = 1.14f;
constexpr float kPulseSeconds = 0.15f;

}  // namespace

void AddCounter(engine::Node& canvas, DemonWingShootMiniGameManager& manager)
{
    engine::Node& board = AddElement(canvas, "WingCounter", kBoardPlace);
    AddImage(board, "Track", ui::Pill(ui::Hue::Night), {.Size = kBarSize});
    engine::Image& bar = AddImage(board, "Fill", ui::Pill(ui::Hue::Purple), {.Size = kBarSize});
    // The fill is as large as the track beneath it and is cut off from the right, so the track
    // shows wherever the fill stops.
    bar.Fill = engine::FillMode::LeftToRight;
    auto& counter = board.Add<WingShootUIHandler>();
    counter.FilledImage = bar;
    counter.WingLeftText = AddLabel(board, "WingsLeft", "0/5", ui::CaptionStyle(ui::InkOf(true), 68),
                                    {.Offset = {0, 4}, .Size = {300, 100}});
    ui::AddPicture(board, "Target", ui::StarIcon(ui::Hue::Purple), kIconOffset, kIconScale);
    manager.UiHandler = counter;

    // The board swells with each wing shot down, so that the eye goes to the count.
    for (const engine::Ref<WingBehaviour>& wing : manager.Spawner->Wings) {
        // Bonus wings make the board swell too, though they don't move the count. The scale jumps
        // to 1.14 first, so the tween has something to ease back from.
        wing->WingDown.Add(&board, [&board](bool /*isBonus*/) {
            board.SetLocalScale(kPulse);
            engine::Tween::Scale(board, engine::Vec3(1), kPulseSeconds).Eased(engine::Ease::OutQuad);
        });
    }
}

}  // namespace game::demon_wing_shoot
