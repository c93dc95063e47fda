#pragma once

#include <array>
#include <vector>

#include "engine/core/event.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/render/mesh_renderer.h"
#include "game/face/player_input_base.h"
#include "game/minigames/halo_stack/rules/ring_colors.h"

namespace game::halo_stack {

class RingController;
class RingStackMiniGameManager;

/// One golden pole and the halos stacked on it. A touch on it lifts its top halo, a slide carries the halo along the
/// row, and lifting the finger drops it on the pole below, or back home if that pole cannot take it.
class PolesController final : public PlayerInputBase {
public:
    /// The trigger of the animator at the win.
    static constexpr const char* kHeaven = "Heaven";
    /// The trigger of the animator when the pole is filled with one colour.
    static constexpr const char* kChime = "Chime";
    /// A carried halo rides this many pixels above the finger, so that the finger hides less of it.
    static constexpr float kFingerLift = 180;

    engine::Ref<RingStackMiniGameManager> Manager;
    /// The slots for halos, bottom first: slot i is where a halo lands on i others.
    std::vector<engine::Ref<engine::Node>> Transforms;
    /// Where a lifted halo hovers; its height is that of the plane it is carried in.
    engine::Ref<engine::Node> ControlTransform;
    engine::Ref<engine::Animator> PolesAnimator;
    engine::Ref<engine::Node> HolyParticle;
    /// Played when the pole is filled with one colour.
    engine::Ref<engine::Node> ChimeParticle;
    /// The halos on the pole at the start, bottom first.
    std::vector<engine::Ref<RingController>> RingsOnPole;
    engine::Ref<engine::MeshRenderer> GhostRing;
    /// The ghost's look for each colour, by the colour's value.
    std::array<engine::Material, kRingColorCount> GhostMaterials{};

    int MaxCapacity = 0;
    int CurrentCapacity = 0;
    bool IsFull = false;
    /// Of the top halo; kept when the pole empties, so test CurrentCapacity first.
    RingColors TopRingColor = RingColors::None;
    engine::Ref<engine::Node> PossibleTransform;

    /// Raised when the pole comes to hold a full set of one colour.
    engine::Event<> Completed;

    void Initialize();
    void UpdateValues();
    void CheckIfCompleted();
    void AddTheRing(RingController& ring);
    void RemoveTheRing();
    void SetGhostRing(bool on, RingColors color);
    void PlayCompleteAnimation();
    /// Glows and, after a moment, rises out of sight with its halos.
    void Rise();

    /// A pole that can have this halo dropped on it.
    bool Accepts(RingColors color) const;
    bool IsCleaned() const { return _cleaned; }
    bool IsSelected() const { return _selected; }
    engine::Ref<RingController> TopRing() const { return CurrentCapacity > 0 ? _topRing : nullptr; }
    const std::vector<engine::Ref<RingController>>& Stack() const { return _ringStack; }

protected:
    void OnObjectSelected(const engine::PointerEvent& pointer) override;
    void OnObjectDragged(const engine::PointerEvent& pointer) override;
    void OnObjectReleased(const engine::PointerEvent& pointer) override;

private:
    /// The bottom is the first.
    std::vector<engine::Ref<RingController>> _ringStack;
    engine::Ref<RingController> _topRing;
    bool _selected = false;
    bool _cleaned = false;
    engine::Tween _moveTween;
};

}  // namespace game::halo_stack
