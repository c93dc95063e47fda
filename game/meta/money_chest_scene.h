#pragma once

#include "game/art/props/chest.h"

namespace game {

class MoneyChest;

/// Builds all that belongs to a chest below its node, which must be inactive: the model, with its lock towards -z, a
/// collider, the amount and the animations. A golden one wears the badge of the advert that it costs. Answers the
/// model.
art::Chest StageMoneyChest(MoneyChest& chest, art::Money money, art::ChestGrade grade);

}  // namespace game
