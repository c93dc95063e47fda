#pragma once

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "sdk/core/runtime/timer.h"

namespace game {

/// Covers the scene until the remote values have come, or have taken too long, and then destroys its node.
class LoadingScreenController : public engine::Component {
public:
    explicit LoadingScreenController(engine::Image& fillingBar) : _fillingBar(fillingBar) {}

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void OnFetchComplete();
    void StartRemoval();

    engine::Ref<engine::Image> _fillingBar;
    double _startTime = 0;
    bool _isLeaving = false;
    sdk::Timer _removal;
};

}  // namespace game
