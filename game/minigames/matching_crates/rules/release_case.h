#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/component.h"
#include "game/face/tween_wrapper.h"

namespace engine {
class Animator;
}

namespace game::matching_crates {

class MoveableObject;

/// A crate on wheels that takes one kind of fruit up to its capacity, pulls what it receives in with a magnet, and
/// drives off once it is full.
class ReleaseCase : public engine::Component {
public:
    /// Slots run along the crate's parent's z; this is where a crate sidesteps out of the row, and how far it drives.
    static constexpr float kSidestep = -1.5f;
    static constexpr float kDriveOff = -4;

    /// A fruit has arrived.
    engine::Event<> FruitCollected;
    /// The crate has left its slot for good: it and that slot.
    engine::Event<ReleaseCase&, int> CaseFinished;

    /// The kind of fruit it takes.
    int FruitIndex = -1;

    // Set by the scene.

    engine::Ref<engine::TextRenderer> _caseText;
    /// Its capacity.
    int _allCount = 1;
    float _magnetForce = 50;
    bool _enable = false;
    bool _attract = true;
    float _innerRadius = 1;
    float _outerRadius = 3.5f;
    bool _realismMode = false;
    /// Squashes and hops as the crate fills; optional.
    engine::Ref<engine::Animator> Body;

    /// Readies the magnet and the caption for play. A realistic magnet needs an outer radius to fall off over.
    void Enable();
    /// Whether one more fruit of this kind may be sent: room is kept for those already on their way.
    bool Accepts(int fruitIndex) const;
    /// Keeps room for a fruit that is on its way.
    void Reserve() { ++_reserved; }
    /// Moves the crate along its row to slot s in half a second. A crate that is already leaving goes on leaving.
    void SendHerIn(int slot, float z);
    /// A fruit has arrived: it is counted, shown and taken along; the last one starts the departure.
    void AddToList(MoveableObject& fruit);

    int CurrentCount() const { return _currentCount; }
    int Position() const { return _position; }
    /// From being filled until it is gone.
    bool IsLeaving() const { return _isLeaving; }

private:
    void OnFixedUpdate() override;
    void AttractOrRepel();
    void Depart();
    void GoOut();
    void ShowCount();

    std::vector<engine::Ref<MoveableObject>> _currentCollectibles;
    int _currentCount = 0;
    int _reserved = 0;
    int _position = 0;
    bool _isLeaving = false;
    TweenWrapper _moveTween;
};

}  // namespace game::matching_crates
