#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace game::slap_duel {

/// Hears clicks over the whole screen, but passes on only the first finger's, and only while a slap may be made.
class InputField : public engine::Component, public engine::IPressHandler {
public:
    engine::Event<const engine::PointerEvent&> PointerClick;
    bool InputAllowed = false;

    void OnPointerClick(const engine::PointerEvent& pointer) override
    {
        if (pointer.PointerId == 0 && InputAllowed) {
            PointerClick.Raise(pointer);
        }
    }
};

}  // namespace game::slap_duel
