#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game::demon_wing_shoot {

/// The count of wings shot down, as "2/5" and as a bar that fills towards it.
class WingShootUIHandler : public engine::Component {
public:
    engine::Ref<engine::Image> FilledImage;
    engine::Ref<engine::Label> WingLeftText;

    void Initialize(int max);
    void AWingHit(int current);

private:
    void OnUpdate() override;
    void ShowCount();

    float _currentHitWing = 0;
    float _levelMaxWingNumber = 1;
    /// Seconds of the bar's move so far, and how long it lasts.
    float _fillSeconds = 0;
    bool _isFilling = false;
};

}  // namespace game::demon_wing_shoot
