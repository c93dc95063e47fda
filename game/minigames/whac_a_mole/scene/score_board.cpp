/*
 * Builds the hit counter from a dark pill, a coloured pill laid over it that fills from the left,
 * a label and an icon. The bar and the label are handed to the manager, while the swell on each
 * hit is played here, by listening to HitCounted.
 */
#include "engine/motion/tween.h"
#include "game/art/ui/icons.h"
#include "game/art/ui/skin.h"
#include "game/art/ui/text_styles.h"
#include "game/minigames/whac_a_mole/scene/pieces.h"

namespace game::whac_a_mole {
namespace {

using engine::Vec2;

/// Just below the HUD's band.
constexpr engine::Placement kBoardPlace{.At = engine::anchor::kTop, .Offset = {0, -440}, .Size = {560, 110}};
constexpr Vec2 kBarSize{560, 110};
constexpr Vec2 kIconOffset{-300, 4};
constexpr float kIconScale = 0.75f;
constexpr float kPulse = 1.12f;
constexpr float kPulseSeconds = 0.12f;

}  // namespace

void AddScoreBoard(engine::Node& canvas, WhacAMoleManager& manager, const Twin& twin)
{
    namespace ui = art::ui;
    engine::Node& board = AddElement(canvas, "ScoreBoard", kBoardPlace);
    AddImage(board, "Track", ui::Pill(ui::Hue::Night), {.Size = kBarSize});
    engine::Image& bar =
        AddImage(board, "Bar", ui::Pill(twin.IsHeaven ? ui::Hue::Gold : ui::Hue::Red), {.Size = kBarSize});
    bar.Fill = engine::FillMode::LeftToRight;
    bar.FillAmount = 0;
    manager.Bar = bar;
    // The starting text is written out, so its ten has to change along with
    // WhacAMoleManager::kHitsToWin.
    manager.ScoreText = AddLabel(board, "ScoreText", "0/10", ui::CaptionStyle(ui::InkOf(twin.IsHeaven), 70),
                                 {.Offset = {0, 4}, .Size = {300, 100}});
    ui::AddPicture(board, "Icon", twin.IsHeaven ? ui::CoinIcon() : ui::GemIcon(), kIconOffset, kIconScale);

    // The board swells a little with each hit, so that the eye goes to the count.
    manager.HitCounted.Add(&board, [&board](int /*hits*/) {
        // Set outright and not multiplied, so quick hits do not pile up: each one starts again
        // from 1.12 and eases towards 1 over 0.12 seconds.
        board.SetLocalScale(kPulse);
        engine::Tween::Scale(board, engine::Vec3(1), kPulseSeconds).Eased(engine::Ease::OutQuad);
    });
}

}  // namespace game::whac_a_mole
