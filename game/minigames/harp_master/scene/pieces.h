#pragma once

#include "game/art/scenery/stage_camera.h"
#include "game/minigames/harp_master/layouts.h"

// The pieces that the concert is put together from. The harp's foot is at the origin.
namespace game::harp_master {

inline constexpr art::Shot kShot{.Target = {0, 2.35f, 0}, .Distance = 15.6f, .Pitch = 11};
/// The slots are on this layer, so that they never take a touch that is meant for a pin.
inline constexpr engine::Layer kSlotLayer = 8;

/// The frame, with the plain strings that it has kept.
engine::Node& AddHarp(engine::Node& parent);
/// The point on the front of the sound box where a string ends, and the one on the neck that it hangs from.
engine::Vec3 SlotPlace(float along);
engine::Vec3 PegPlace(float along);

/// The two ends of one string's way.
struct HarpString {
    RopeController& Pin;
    HarpSlot& Slot;
};

/// A peg, a rope, its pin and its slot.
HarpString AddString(engine::Node& parent, const StringLayout& layout);
/// Sends musical notes up from a point of the world.
void PlayNotes(engine::Node& owner, engine::Vec3 position, engine::Color color, int count);

/// The harpist and the audience, who follow the manager's ropes.
void AddListeners(engine::Node& parent, HarpMasterMinigameManager& manager);
/// A cherub who flies where a drag on the empty sky steers it.
void AddCherub(engine::Node& parent);

}  // namespace game::harp_master
