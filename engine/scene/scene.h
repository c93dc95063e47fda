#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/roster.h"

namespace engine {

/// The tree of nodes, and the bookkeeping that runs its hooks. Only the frame loop and the nodes themselves use it.
class Scene {
public:
    /// A scene with only its root.
    Scene();

    /// The node that all others hang below.
    Node& Root() const { return *_root; }

    /// Runs the first-frame hook of every component that is waiting for it.
    void StartNewcomers();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    /// Runs the destruction hooks of everything marked, and frees it.
    void FreeDestroyed();
    /// Destroys and frees every node but the root.
    void Clear();

private:
    friend class Component;
    friend class Node;

    void Enrol(Component& component);
    void RunPass(Roster<Component>& roster, void (Component::*hook)(), bool Component::*wantsMore);
    static void Free(Node& node);
    static void Free(Component& component);
    static void NotifyDestroyed(Component& component);

    std::unique_ptr<Node> _root;
    Roster<Component> _newcomers;
    Roster<Component> _fixedUpdates;
    Roster<Component> _updates;
    Roster<Component> _lateUpdates;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace engine
