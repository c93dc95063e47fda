/*
 * Counts fruit into a crate, pulls them in with a magnet and drives the crate off once it is full.
 * Accepts allows for the places held by Reserve, and AddToList turns a held place into a counted
 * one. The arrival that fills the crate sets _isLeaving, which blocks further fruit and slides;
 * Depart and GoOut then follow as a chain of tweens that ends with the node destroyed. The magnet
 * runs beside this on physics steps, over the fruit that AddToList has listed.
 */
#include "game/minigames/matching_crates/rules/release_case.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/matching_crates/rules/moveable_object.h"

namespace game::matching_crates {
namespace {

using engine::Vec3;

constexpr float kSlideSeconds = 0.5f;
constexpr float kFullPause = 0.5f;
constexpr float kSidestepSeconds = 0.2f;
constexpr float kDriveOffSeconds = 0.5f;
constexpr float kRumbleSeconds = 1;
/// The magnet pulls on one physics step in this many frames.
constexpr long kMagnetFrames = 3;
constexpr float kNoDistance = 0.00001f;

}  // namespace

void ReleaseCase::Enable()
{
    // The realistic falloff divides by _outerRadius, so a radius of 0 or less turns that mode off
    // before the magnet starts.
    if (_realismMode && _outerRadius <= 0) {
        engine::Log::Error("A crate's realistic magnet needs an outer radius above 0, not {}; it pulls plainly",
                           _outerRadius);
        _realismMode = false;
    }
    _enable = true;
    ShowCount();
}

bool ReleaseCase::Accepts(int fruitIndex) const
{
    // With a capacity of 3, 2 fruit counted and 1 on its way, 2 + 1 < 3 fails and another is
    // refused.
    return !_isLeaving && fruitIndex == FruitIndex && _currentCount + _reserved < _allCount;
}

void ReleaseCase::SendHerIn(int slot, float z)
{
    // Stored even for a crate that is leaving, because GoOut reports this slot.
    _position = slot;
    if (_isLeaving) {
        return;
    }
    _moveTween.Cancel();
    const Vec3 local = Node().LocalPosition();
    _moveTween = engine::Tween::MoveLocal(Node(), {local.x, local.y, z}, kSlideSeconds).Eased(engine::Ease::InOutQuad);
}

void ReleaseCase::AddToList(MoveableObject& fruit)
{
    ++_currentCount;
    // The held place becomes a counted one; the clamp keeps the number at 0 if none was held.
    _reserved = std::max(0, _reserved - 1);
    ShowCount();
    _currentCollectibles.emplace_back(fruit);
    FruitIndex = fruit.FruitIndex;
    FruitCollected.Raise();
    fruit.Node().SetParent(Node());
    if (Body) {
        Body->SetTrigger("Fill");
    }
    if (_currentCount >= _allCount && !_isLeaving) {
        // Set before the pause, so that a further arrival during it cannot schedule a second
        // departure.
        _isLeaving = true;
        engine::Tween::After(Node(), kFullPause, [this] { Depart(); });
    }
}

void ReleaseCase::ShowCount()
{
    if (_caseText) {
        _caseText->Text = fmt::format("{}/{}", _currentCount, _allCount);
    }
}

void ReleaseCase::OnFixedUpdate()
{
    if (_enable && engine::Time::FrameCount() % kMagnetFrames == 0) {
        AttractOrRepel();
    }
}

void ReleaseCase::AttractOrRepel()
{
    const Vec3 center = Node().Position();
    // Empty references go first, because the next pass dereferences each one.
    std::erase_if(_currentCollectibles, [](const auto& fruit) { return !fruit; });
    std::erase_if(_currentCollectibles, [&](const engine::Ref<MoveableObject>& fruit) {
        engine::RigidBody& body = *fruit->Rigidbody;
        const Vec3 toCrate = center - body.Node().Position();
        const float distance = glm::length(toCrate);
        // This close, the fruit leaves the magnet's list for good but stays in the count.
        if (distance <= _innerRadius) {
            return true;
        }
        const Vec3 toward = distance <= kNoDistance ? Vec3(0) : toCrate / distance;
        const Vec3 lift = engine::kUp * (_magnetForce / 2);
        // The realistic magnet pulls hardest at its rim and fades towards the middle.
        const float falloff =
            _realismMode ? std::abs(distance - (2 * _innerRadius + _outerRadius)) / _outerRadius : 1.0f;
        const Vec3 pull = toward * (falloff * _magnetForce);
        // With a force of 260 the plain magnet adds 130 upwards and 260 towards the crate. When
        // repelling, it keeps the lift and reverses the pull, while the realistic mode reverses
        // both.
        body.AddForce(_attract ? lift + pull : (_realismMode ? -(lift + pull) : lift - pull));
        return false;
    });
}

void ReleaseCase::Depart()
{
    // Nothing cancels this move: once the crate is full it always leaves and is reported.
    _moveTween.Cancel();
    if (Body) {
        Body->SetTrigger("Full");
    }
    const float x = Node().LocalPosition().x + kSidestep;
    engine::Tween::MoveLocalX(Node(), x, kSidestepSeconds).Eased(engine::Ease::OutQuad).OnComplete([this] { GoOut(); });
}

void ReleaseCase::GoOut()
{
    CaseFinished.Raise(*this, _position);
    VibrationManager::TriggerVibration(HapticPreset::LightImpact, kRumbleSeconds);
    const float z = Node().LocalPosition().z + kDriveOff;
    engine::Tween::MoveLocalZ(Node(), z, kDriveOffSeconds).Eased(engine::Ease::InQuad).OnComplete([this] {
        VibrationManager::ReleaseVibration();
        // Comes last, since this component belongs to the node being destroyed.
        Node().Destroy();
    });
}

}  // namespace game::matching_crates
