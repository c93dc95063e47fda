#pragma once

#include "game/art/ui/skin.h"

/// Icons are about 140 pixels square, unless they say otherwise.
namespace game::art::ui {

/// Heaven money.
engine::Sprite CoinIcon();
/// Hell money.
engine::Sprite GemIcon();
engine::Sprite KeyIcon();
/// The key's flat white shape, for an empty slot.
engine::Sprite KeySilhouette();
engine::Sprite StarIcon(Hue hue = Hue::Gold);
engine::Sprite HeartIcon(Hue hue = Hue::Red);
/// Marks whatever costs a rewarded advert.
engine::Sprite VideoIcon();
/// Points right, 240 by 200; turn or mirror its node for the other ways.
engine::Sprite ArrowIcon(Hue hue);

// White signs, for the face of a button.

engine::Sprite RestartIcon();
engine::Sprite VibrationIcon(bool on);
engine::Sprite CheckIcon();
engine::Sprite CrossIcon();
engine::Sprite LockIcon();

/// 320 by 280.
engine::Sprite NoConnectionIcon();

/// A pointing glove, 280 by 300.
engine::Sprite Hand();
/// The pivot that puts its fingertip on a point.
inline constexpr engine::Vec2 kHandFingertip{0.293f, 0.78f};
/// The mark under the fingertip.
engine::Sprite TouchRing();

}  // namespace game::art::ui
