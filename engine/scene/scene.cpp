/*
 * Owns the root of the tree, drives the per-frame hooks and frees what was destroyed. Components
 * enrol when they begin running, and each pass starts the newcomers before it walks its roster.
 * Destroyed things wait in two queues until FreeDestroyed sends their last hook and releases them.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace engine {

Node& SceneRoot()
{
    return Application::Current().Scene().Root();
}

Scene::Scene() : _root(new Node("Scene")) {}

void Scene::Enrol(Component& component)
{
    // A component stopped before its first update is still unstarted, so it joins again on its
    // next run.
    if (!component._started) {
        _newcomers.Join(component);
    }
    if (component._wantsFixedUpdate) {
        _fixedUpdates.Join(component);
    }
    if (component._wantsUpdate) {
        _updates.Join(component);
    }
    if (component._wantsLateUpdate) {
        _lateUpdates.Join(component);
    }
}

void Scene::StartNewcomers()
{
    // A first-frame hook may bring further newcomers.
    while (!_newcomers.IsEmpty()) {
        _newcomers.Filter([](Component& component) {
            component.StartOnce();
            return false;
        });
    }
}

void Scene::FixedUpdate()
{
    RunPass(_fixedUpdates, &Component::OnFixedUpdate, &Component::_wantsFixedUpdate);
}

void Scene::Update()
{
    RunPass(_updates, &Component::OnUpdate, &Component::_wantsUpdate);
}

void Scene::LateUpdate()
{
    RunPass(_lateUpdates, &Component::OnLateUpdate, &Component::_wantsLateUpdate);
}

void Scene::RunPass(Roster<Component>& roster, void (Component::*hook)(), bool Component::*wantsMore)
{
    StartNewcomers();
    roster.Filter([=](Component& component) {
        Guarded([&] { (component.*hook)(); });
        // The base hook clears this flag, so a component without an override leaves after one
        // call. An override that throws leaves the flag alone and is called again next time.
        return component.*wantsMore;
    });
}

void Scene::FreeDestroyed()
{
    // A destruction hook may destroy more, and a doomed thing may already have gone with its ancestor.
    const auto freeAll = [](auto& doomed) {
        // The queue is emptied before the walk, so hooks can add to it without disturbing the
        // loop.
        for (const auto& victim : std::exchange(doomed, {})) {
            if (victim.Id().IsAllocated()) {
                Free(*victim);
            }
        }
    };
    while (!_doomedComponents.empty() || !_doomedNodes.empty()) {
        freeAll(_doomedComponents);
        freeAll(_doomedNodes);
    }
}

void Scene::Clear()
{
    // Each Destroy lowers the count of living children; the root itself stays.
    while (_root->ChildCount() > 0) {
        _root->Child(_root->ChildCount() - 1).Destroy();
    }
    FreeDestroyed();
}

void Scene::Free(Node& node)
{
    for (Component* component : node.ComponentsBelow(Search::IncludeInactive)) {
        NotifyDestroyed(*component);
    }
    // Dropping the returned pointer frees the whole subtree, so the hooks above must come first.
    node.Detach();
}

void Scene::Free(Component& component)
{
    NotifyDestroyed(component);
    std::erase_if(component.Node()._components, [&](const auto& owned) { return owned.get() == &component; });
}

void Scene::NotifyDestroyed(Component& component)
{
    // OnDestroy answers an OnCreate that ran, and clearing the flag first keeps it to one call.
    if (std::exchange(component._created, false)) {
        Guarded([&] { component.OnDestroy(); });
    }
}

}  // namespace engine
