/*
 * Flies a key into a slot, and sets the slots from the count of held keys on opening. The two
 * overlay versions of PlaceKey differ only in where the flight starts; both end in Fly, which
 * shows the one shared MovingKey and hands it to the slot's own tween.
 */
#include "game/meta/bubbles/key_slots.h"

#include <cmath>

#include "game/core/data/game_data_manager.h"
#include "game/meta/bubbles/floating_3d_item_overlay_uis_handler.h"

namespace game {

using namespace engine;

void KeySlotRect3DOverlayUIElement::PlaceKey(engine::Node& flyingKey, Action onComplete)
{
    _moveTween.Cancel(true);
    // The root keeps long flights from dragging: 0.04 units take 0.2 seconds, and 0.25 units take
    // 0.5.
    const float seconds = std::sqrt(glm::distance(flyingKey.Position(), Node().Position()));
    _moveTween = Tween::Move(flyingKey, Node().Position(), seconds)
                     .Eased(Ease::InBack)
                     .Unscaled()
                     .OnComplete(std::move(onComplete))
                     .OnComplete([this] { ActivateKey(); });
}

void KeySlotsRect3DOverlayUI::PlaceKey(int slot, const engine::Node& keyObject, Action onComplete)
{
    MovingKey->SetPosition(keyObject.Position()).SetRotation(keyObject.Rotation());
    Fly(slot, std::move(onComplete));
}

void KeySlotsRect3DOverlayUI::PlaceKey(int slot, Vec2 screenPosition, Action onComplete)
{
    MovingKey->SetPosition(Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(screenPosition));
    Fly(slot, std::move(onComplete));
}

void KeySlotsRect3DOverlayUI::Fly(int slot, Action onComplete)
{
    MovingKey->SetActive(true);
    KeySlots.at(slot)->PlaceKey(*MovingKey, [this, onComplete = std::move(onComplete)] {
        MovingKey->SetActive(false);
        // Both overloads let the callback be left out.
        if (onComplete) {
            onComplete();
        }
    });
}

void KeySlotsRect3DOverlayUI::OnBeforeOpen(const std::any& data)
{
    // The base pins the slots to the screen, which this override would otherwise skip.
    Rect3DOverlayUI::OnBeforeOpen(data);
    for (int slot = 0; slot < std::ssize(KeySlots); ++slot) {
        // With two keys held, slots 0 and 1 show theirs and the rest stay empty.
        if (slot < GameDataManager::KeyCount()) {
            KeySlots[slot]->ActivateKey();
        } else {
            KeySlots[slot]->DeActivateKey();
        }
    }
}

}  // namespace game
