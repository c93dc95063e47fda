#pragma once

#include "engine/motion/clip.h"
#include "game/art/props/treasure.h"

namespace game::art {

/// A golden chest is the great prize among plain ones.
enum class ChestGrade { Plain, Golden };

/// A treasure chest that stands on its root with the lock towards +z. Give its clips to an animator of your own:
///
///     const Chest chest = AddChest(room, Money::Coin);
///     animator.AddState("Shut", chest.WaitingClip());
///     animator.AddTriggeredState("Open", chest.OpeningClip().Event(Chest::kOpenAt, payOut));
struct Chest {
    static constexpr engine::Vec3 kSize{1.5f, 1.25f, 1};
    /// When, in the opening clip, the lid has flown open.
    static constexpr float kOpenAt = 0.55f;
    /// The lid's local Euler angles when it is open.
    static constexpr engine::Vec3 kOpenLid{-108, 0, 0};

    /// The game's to move; the clips animate only what is below it.
    engine::Node& Root;
    engine::Node& Body;
    engine::Node& Lid;
    /// The money inside.
    engine::Node& Hoard;

    /// Shut, with a rattle now and then that asks to be tapped.
    engine::Clip WaitingClip() const;
    /// Crouches, jumps and throws its lid open, and stays so.
    engine::Clip OpeningClip() const;
    /// For a chest that is small on screen: the box and the lid cast their shadow from plain blocks within the
    /// planks, a few faces instead of hundreds, without the shadows that the bands and the lock throw on the planks.
    void CastPlainShadows() const;
};

/// Heaven's chest, blue and gold with wings, holds coins; hell's, dark and horned, holds gems.
Chest AddChest(engine::Node& parent, Money money, const engine::Pose& pose = {}, ChestGrade grade = ChestGrade::Plain);

}  // namespace game::art
