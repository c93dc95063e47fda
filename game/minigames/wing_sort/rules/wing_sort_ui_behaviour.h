#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game::wing_sort {

class WingSortHoseController;
class WingSortLevelBehaviour;

/// The two buttons that choose which kind of wing the hose takes: button i chooses kind i + 1. The chosen one's
/// highlight is lit, the other's closed.
class WingSortUIBehaviour : public engine::Component {
public:
    static inline const std::string kPressed = "Pressed";
    static inline const std::string kClosed = "Closed";

    std::vector<engine::Ref<engine::Button>> _buttons;
    /// Their colours are the kinds' colours, which the hose's cap takes.
    std::vector<engine::Ref<engine::Image>> _capColors;
    /// One highlight a button, with the triggers kPressed and kClosed.
    std::vector<engine::Ref<engine::Animator>> _greenCircles;
    engine::Ref<WingSortHoseController> Hose;
    engine::Ref<WingSortLevelBehaviour> Level;

    /// Raised with the index of each choice.
    engine::Event<int> Chosen;

    int CurrentIndex() const { return _currentIndex; }

    /// Hands each button its click.
    void Init();
    void ButtonPressed(int index);
    /// Presses the button that is not chosen.
    void ClickOtherButton();

private:
    int _currentIndex = 0;
    bool _isWired = false;
};

}  // namespace game::wing_sort
