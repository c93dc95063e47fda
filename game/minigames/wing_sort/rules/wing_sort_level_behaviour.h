#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/motion/animator.h"
#include "engine/ui/canvas.h"
#include "game/face/easy_tutorial_handler.h"
#include "game/face/light_and_shadow_settings.h"

namespace game::wing_sort {

class WingSortHoseController;
class WingSortMiniGameManager;
class WingSortObjectsController;
class WingSortUIBehaviour;

/// A part of the table and the wings that lie on it.
struct LevelAreas {
    std::vector<engine::Ref<WingSortObjectsController>> _objectsList;
};

/// One table: its hose, its wings and its buttons, and the two counters of correct drops. It is won once more than
/// 94 % of its wings lie in their own bins.
class WingSortLevelBehaviour : public engine::Component {
public:
    static constexpr float kWinShare = 0.94f;
    static constexpr float kTutorialDelay = 2;
    static inline const std::string kLevelCompleted = "LevelCompleted";

    engine::Ref<WingSortHoseController> _hose;
    std::vector<LevelAreas> _areas;
    engine::Ref<WingSortUIBehaviour> ui;
    /// Has the state kLevelCompleted.
    engine::Ref<engine::Animator> _levelAnimator;
    bool isHeavenGame = true;
    engine::Ref<GenericTutorialBehaviour> _tutorial;
    /// Shown at the win.
    engine::Ref<engine::Node> _levelCompletedConfetti;
    engine::Ref<WingSortMiniGameManager> Manager;
    /// Its sky and sun, which the manager puts up when this table is played.
    LightAndShadowSettings Lighting;
    /// Hidden with the camera while a shop or the chest room has the screen.
    engine::Ref<engine::Canvas> Canvas;

    /// Raised whenever a counter changes, with the side and that side's count.
    engine::Event<bool, int> CountChanged;
    /// Raised once, as the table is sorted.
    engine::Event<> Won;

    void InitLevel();
    void AddOneMoreCorrectDrop(bool isLeft);
    void RemoveOneCorrectDrop(bool isLeft);
    void EndTutorial();
    void EndTutorial2();

    int LeftDrops() const { return _currentLeftDrop; }
    int RightDrops() const { return _currentRightDrop; }
    int MaximumCorrectDrop() const { return _maximumCorrectDrop; }
    /// The drops needed to win.
    int ToWin() const;
    bool IsCompleted() const { return _levelCompleted; }

private:
    /// When one side holds half of all wings, the hose turns to the other kind.
    void SwitchKindWhenFull();

    int _currentLeftDrop = 0;
    int _currentRightDrop = 0;
    int _maximumCorrectDrop = 0;
    bool _levelCompleted = false;
};

}  // namespace game::wing_sort
