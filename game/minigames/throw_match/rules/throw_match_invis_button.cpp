/*
 * Passes every selection on to the bar, wherever the pointer is; the bar itself ignores untimely
 * taps.
 */
#include "game/minigames/throw_match/rules/throw_match_invis_button.h"

#include "game/minigames/throw_match/rules/flick_match_bar.h"

namespace game::throw_match {

void ThrowMatchInvisButton::OnObjectSelected(const engine::PointerEvent& /*pointer*/)
{
    FlickMatchBar->OnClick();
}

}  // namespace game::throw_match
