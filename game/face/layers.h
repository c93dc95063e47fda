#pragma once

#include "engine/scene/layer.h"

namespace game {

/// The shops, the chest room and the saga map. Their cameras see nothing else, so the mini-game can stay where it is.
/// What floats in front of the level is on engine::kUiLayer, and the layers from 8 up belong to the running mini-game.
inline constexpr engine::Layer kMetaScreenLayer = 6;
/// A model while its picture is taken.
inline constexpr engine::Layer kPortraitLayer = 7;

/// The Order of every camera and canvas, from the back to the front. Adverts and alerts lie above all of these.
namespace draw_order {

inline constexpr int kMiniGameCamera = 0;
inline constexpr int kFreezeFrame = 5;
inline constexpr int kMiniGameCanvas = 10;
inline constexpr int kMetaScreenCamera = 20;
inline constexpr int kMetaScreenCanvas = 25;
inline constexpr int kFloatingOverlayCamera = 30;
inline constexpr int kHud = 40;
inline constexpr int kTransitions = 50;
inline constexpr int kPopups = 60;
/// Above the popups, so that the last money of a level is seen to arrive.
inline constexpr int kMoneyCounters = 65;
inline constexpr int kFeedbackText = 70;
inline constexpr int kLoadingScreen = 80;

}  // namespace draw_order

}  // namespace game
