#pragma once

#include <set>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace game::hell_temperature {

/// The knob's touch area. Any number of fingers may be on it.
class HellTemperatureInputController : public engine::Component,
                                       public engine::IPressHandler,
                                       public engine::IDragHandler {
public:
    engine::Event<> PointerDown;
    engine::Event<> Drag;
    /// The last finger has left.
    engine::Event<> Release;

    void OnPointerDown(const engine::PointerEvent& pointer) override;
    void OnDrag(const engine::PointerEvent& pointer) override;
    void OnPointerUp(const engine::PointerEvent& pointer) override;

protected:
    /// A hidden area hears no release, so it lets go of its fingers itself.
    void OnDisable() override { _touchIdList.clear(); }

private:
    std::set<int> _touchIdList;
};

}  // namespace game::hell_temperature
