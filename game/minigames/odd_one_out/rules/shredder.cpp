/*
 * Pays for an odd rider on contact, then burns, hides and counts it through delayed callbacks. The
 * count drives the label, the listeners and the win.
 */
#include "game/minigames/odd_one_out/rules/shredder.h"

#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "game/minigames/odd_one_out/rules/pickable_object.h"

namespace game::odd_one_out {

void PickTheOddBurstBehaviour::StartBurst()
{
    if (_animator) {
        _animator->Play(kBurstState);
    }
}

void PickTheOddBurstBehaviour::OnTriggerEnter(engine::Collider& other)
{
    if (auto* pickable = other.Node().TryGet<PickableObject>()) {
        OnPickableObjectShredding(*pickable);
    }
}

void PickTheOddBurstBehaviour::OnPickableObjectShredding(PickableObject& pickable)
{
    if (pickable.IsShredding) {
        return;
    }
    // Set before the delays start, so a second contact neither pays nor counts again, and further
    // taps are ignored.
    pickable.IsShredding = true;
    Manager->GainScore(kReward, FeedbackType::SmallAndLargeFeedback);
    engine::Tween::After(Node(), kBurstDelay, [this] { StartBurst(); });
    engine::Tween::After(Node(), kCountDelay, [this, object = engine::Ref(pickable.Node())] {
        // The node may be gone after the delay; the rider still counts.
        if (object) {
            object->SetActive(false);
        }
        ++_numberOfRottens;
        NumberOfRottens->Text = std::to_string(_numberOfRottens) + "/" + std::to_string(kToShred);
        Counted.Raise(_numberOfRottens);
        // The level ends once; later riders still pay, and their counts still show.
        if (_numberOfRottens >= kToShred && !std::exchange(_isFinishing, true)) {
            // The win comes 1.5 seconds after the tenth rider's contact: 0.5 until it counts, then
            // 1 here.
            engine::Tween::After(Node(), kFinishDelay, [manager = Manager] { manager->FinishMiniGame(true); });
        }
    });
}

}  // namespace game::odd_one_out
