/*
 * Gives the level its tutorial hand, its confetti and the animator that makes the bins jump at the
 * win. It all hangs on the table's root and is stored in the level, with the win clip waiting for
 * the kLevelCompleted trigger.
 */
#include "engine/motion/animator.h"
#include "game/art/effects/effects.h"
#include "game/face/easy_tutorial_handler.h"
#include "game/minigames/shared/effect_on_enable.h"
#include "game/minigames/wing_sort/scene/pieces.h"

namespace game::wing_sort {
namespace {

using namespace engine;

/// The hand holds down on the heap and carries its finger over to the heaven bin.
constexpr Vec3 kHandFrom{0, 0.2f, -0.8f};
// Level with the start in height and depth, so the finger moves straight across by 1.32.
constexpr Vec3 kHandTo{kBinX, 0.2f, kBinZ};
constexpr float kHandSeconds = 1.6f;
constexpr Vec3 kConfettiPlace{0, 1.2f, -0.6f};
constexpr float kConfettiScale = 2.2f;
constexpr float kBounceSeconds = 0.6f;
constexpr float kBounce = 1.12f;

}  // namespace

void AddTutorialAndWin(const Table& table)
{
    Node& root = table.Root;
    table.Level._tutorial =
        AddTutorial(root, {{table.Camera, HandActionTypes::Drag, root.AddChild("HandFrom", {.Position = kHandFrom}),
                            root.AddChild("HandTo", {.Position = kHandTo}), LoopTypes::Normal, kHandSeconds}});

    table.Level._levelCompletedConfetti =
        AddEffectOnEnable(root, art::Effect::Confetti, kConfettiPlace, {.Scale = kConfettiScale});

    // At the win both bins jump, with a sparkle each.
    Clip won(kBounceSeconds);
    // The result of Find is used unchecked, so both bins must already exist under exactly these
    // names.
    for (const char* name : {"HeavenBin", "HellBin"}) {
        Node& bin = *root.Find(name);
        // Swells to 1.12 in the first 0.24 seconds and settles back over the other 0.36.
        won.Scale(bin, {{0, 1}, {kBounceSeconds * 0.4f, kBounce}, {kBounceSeconds, 1}});
        won.Event(0, [&root, &bin] { art::PlayEffect(root, art::Effect::Sparkles, bin.Position() + kUp * 0.5f); });
    }
    auto& animator = root.Add<Animator>();
    animator.AddState("Idle", Clip()).AddTriggeredState(WingSortLevelBehaviour::kLevelCompleted, won, "Idle");
    table.Level._levelAnimator = animator;
}

}  // namespace game::wing_sort
