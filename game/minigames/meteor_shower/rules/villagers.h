#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game::art {
class Figure;
}

namespace game::meteor_shower {

/// The angel family whose village the meteors fall on. They look up, duck at every landing, cheer each meteor broken,
/// and cheer under confetti or weep at the end.
class Villagers : public engine::Component {
public:
    std::vector<engine::Ref<art::Figure>> Family;

    /// One of them cheers a meteor broken.
    void Applaud();
    /// All of them duck.
    void Flinch();
    void Celebrate();
    void Mourn();

private:
    int _nextToApplaud = 0;
    bool _isOver = false;
};

}  // namespace game::meteor_shower
