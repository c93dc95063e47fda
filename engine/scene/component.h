#pragma once

#include <cstdint>

#include "engine/core/ref.h"

namespace engine {

class Node;

/// A behaviour attached to a node. Its public fields are set by the function that builds the scene.
///
/// The hooks run in this order: OnCreate when the node is first active, OnEnable, OnStart just before the first
/// update, the per-frame hooks, OnDisable, and OnDestroy at the end of the frame of its destruction. An exception in
/// a hook is logged and the frame goes on.
class Component : public Object {
public:
    /// The node this is attached to; not available in the constructor.
    engine::Node& Node() const { return *_node; }

    /// The component's own switch. A disabled component gets no per-frame hooks, but its event handlers still run.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active node.
    bool IsRunning() const { return _running; }
    /// Changes each time the component starts or stops running.
    std::uint32_t RunSerial() const { return _runSerial; }

    /// Takes this component off its node; the node lives on.
    void Remove();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Scene;

    // A component that does not override a per-frame hook leaves that hook's list at the first call. They are
    // private so that an override cannot opt out by accident through calling its base.
    virtual void OnFixedUpdate() { _wantsFixedUpdate = false; }
    virtual void OnUpdate() { _wantsUpdate = false; }
    virtual void OnLateUpdate() { _wantsLateUpdate = false; }

    /// Runs whichever of OnCreate, OnEnable and OnDisable the present state of the node calls for.
    void Refresh();
    void StartOnce();

    engine::Node* _node = nullptr;
    std::uint32_t _runSerial = 0;
    bool _enabled = true;
    bool _running = false;
    bool _created = false;
    bool _started = false;
    bool _wantsFixedUpdate = true;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
};

}  // namespace engine
