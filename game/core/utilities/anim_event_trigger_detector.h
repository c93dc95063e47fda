#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

/// Lets rules hear the events of clips that only the scene knows: `clip.Event(0.5f, detector.Cue("Landed"))`.
class AnimEventTriggerDetector : public engine::Component {
public:
    engine::Event<const std::string&> AnimEventOccured;
    engine::Event<> AnimEventOccuredNonParam;

    void OnAnimEvent(const std::string& name) { AnimEventOccured.Raise(name); }
    void OnAnimEventNonParam() { AnimEventOccuredNonParam.Raise(); }

    /// The two calls above, as a clip takes them.
    engine::Action Cue(std::string name)
    {
        return [self = engine::Ref(this), name = std::move(name)] { self->OnAnimEvent(name); };
    }

    engine::Action Cue()
    {
        return [self = engine::Ref(this)] { self->OnAnimEventNonParam(); };
    }
};

}  // namespace game
