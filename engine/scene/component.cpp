/*
 * Refresh compares whether the component should run with whether it does and calls hooks only for
 * the difference, so every change of the switch, the node or the lifetime can simply end in a call
 * to it.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    if (_node != nullptr) {
        Refresh();
    }
}

void Component::Remove()
{
    SetEnabled(false);
    if (IsAlive()) {
        MarkDead();
        Application::Current().Scene()._doomedComponents.emplace_back(this);
    }
}

void Component::Refresh()
{
    if (!_created && IsAlive() && _node->IsActive()) {
        _created = true;
        Guarded([this] { OnCreate(); });
    }

    // Worked out after OnCreate, which may itself have disabled or removed the component.
    const bool shouldRun = _enabled && IsAlive() && _node->IsActive();
    if (shouldRun == _running) {
        return;
    }
    _running = shouldRun;
    // Roster entries of an earlier run go stale by this, and Enrol records the new number, so it
    // must change first.
    ++_runSerial;
    if (_running) {
        Application::Current().Scene().Enrol(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

void Component::StartOnce()
{
    if (!std::exchange(_started, true)) {
        Guarded([this] { OnStart(); });
    }
}

}  // namespace engine
