#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/remembered_cast.h"

namespace engine {

/// Whether a search also looks below nodes whose own active flag is off. The node searched from always counts.
enum class Search { ActiveOnly, IncludeInactive };

/// Which pose a node keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// One object of the scene tree: a name, a transform, components and children. Setters chain.
class Node final : public Object {
public:
    ~Node() override;

    // The tree.

    /// Makes a new active child, on this node's layer.
    Node& AddChild(std::string name, const Pose& pose = {});
    /// Null for the scene's root.
    Node* Parent() const { return _parent; }
    /// Makes this the last child of another node.
    Node& SetParent(Node& parent, Keep keep = Keep::WorldPose);
    /// The living children, as a snapshot that is safe to iterate while the tree changes.
    std::vector<Ref<Node>> Children() const;
    int ChildCount() const;
    /// Throws std::out_of_range when there is no such child.
    Node& Child(int index) const;
    int SiblingIndex() const;
    Node& SetSiblingIndex(int index);
    /// The first descendant of that name, depth first, active or not; null if there is none.
    Node* Find(std::string_view name) const;
    /// True for the ancestor itself too.
    bool IsBelow(const Node& ancestor) const;

    /// Calls `visit(Node&)` for each living child. The visitor must leave the list of children alone.
    template <class Visitor>
    void ForEachChild(Visitor&& visit) const
    {
        for (const auto& child : _children) {
            if (child->IsAlive()) {
                visit(*child);
            }
        }
    }

    /// Deactivates the node and all below it and marks them dead at once; they are freed at the end of the frame.
    void Destroy();

    // Identity and state.

    /// Names need not be unique; Find takes the first.
    const std::string& Name() const { return _name; }
    Node& SetName(std::string name);
    /// A word that the game sorts nodes by; empty at first.
    const std::string& Tag() const { return _tag; }
    Node& SetTag(std::string tag);
    /// Cameras, pointers and physics choose nodes by it.
    engine::Layer Layer() const { return _layer; }
    /// Sets the layer of this node and of all below it.
    Node& SetLayer(engine::Layer layer);

    /// The node's own flag.
    bool IsActiveSelf() const { return _activeSelf; }
    /// The node's own flag and those of all its ancestors.
    bool IsActive() const { return _active; }
    Node& SetActive(bool active);
    /// Changes each time IsActive does.
    std::uint32_t ActivationSerial() const { return _activationSerial; }

    // Components. T may also be an interface that a component implements.

    /// Attaches a new component. On an active node its OnCreate and OnEnable have run when this returns.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component of that type, or null.
    template <class T>
    T* TryGet() const
    {
        for (const auto& component : _components) {
            if (T* match = Matching<T>(*component)) {
                return match;
            }
        }
        return nullptr;
    }

    /// The first component of that type; throws std::logic_error if there is none.
    template <class T>
    T& Get() const
    {
        T* match = TryGet<T>();
        if (match == nullptr) {
            ThrowMissing(typeid(T));
        }
        return *match;
    }

    /// The first such component here or on an ancestor, or null.
    template <class T>
    T* FindInParents() const
    {
        T* match = TryGet<T>();
        return match != nullptr || _parent == nullptr ? match : _parent->FindInParents<T>();
    }

    /// The first such component here or below, depth first, or null.
    template <class T>
    T* FindInChildren(Search search = Search::ActiveOnly) const
    {
        const std::vector<Ref<T>> all = FindAllInChildren<T>(search);
        return all.empty() ? nullptr : all.front().Get();
    }

    /// Every such component here or below, depth first.
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Search search = Search::ActiveOnly) const
    {
        std::vector<Ref<T>> found;
        for (Component* component : ComponentsBelow(search)) {
            if (T* match = Matching<T>(*component)) {
                found.push_back(Ref<T>::Through(*component, *match));
            }
        }
        return found;
    }

    /// Calls `visit(T&)` for each such component of this node. The visitor may add components and destroy nodes.
    template <class T, class Visitor>
    void ForEach(Visitor&& visit) const
    {
        for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
            if (T* match = Matching<T>(*_components[i])) {
                visit(*match);
            }
        }
    }

    // The transform, relative to the parent.

    /// The pose within the parent, in degrees where Euler angles are used.
    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    Vec3 LocalScale() const { return _scale; }
    /// Setters of the local pose; each moves all below the node along.
    Node& SetLocalPosition(Vec3 position);
    Node& SetLocalRotation(Quat rotation);
    Node& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(FromEuler(degrees)); }
    Node& SetLocalScale(Vec3 scale);
    Node& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }
    Node& SetLocalPose(const Pose& pose);
    /// Moves the point of the parent from which the local position is measured. UI anchors use it.
    void SetLocalOrigin(Vec3 origin);

    // The transform, in the world. For a UI node the world is the screen.

    /// The pose in the world.
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales up the tree; exact unless a rotated child sits under an uneven scale.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Node& SetPosition(Vec3 position);
    Node& SetRotation(Quat rotation);
    Node& SetEuler(Vec3 degrees) { return SetRotation(FromEuler(degrees)); }
    Node& Translate(Vec3 worldOffset) { return SetPosition(Position() + worldOffset); }
    /// Turns the node about its own axes.
    Node& Rotate(Vec3 degrees) { return SetLocalRotation(_rotation * FromEuler(degrees)); }
    Node& LookAt(Vec3 target, Vec3 up = kUp) { return SetRotation(LookRotation(target - Position(), up)); }

    /// The node's whole transform, from its own space to the world's, and the way back.
    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class Scene;

    explicit Node(std::string name) : _name(std::move(name)) {}

    /// A destroyed node still answers for its components until it is freed; a component removed by itself is gone.
    template <class T>
    T* Matching(Component& component) const
    {
        return component.IsAlive() || !IsAlive() ? RememberedCast<T>(component) : nullptr;
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Component*> ComponentsBelow(Search search) const;
    void CollectComponents(Search search, std::vector<Component*>& found) const;
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void UpdateActiveFlags(std::vector<Component*>& affected);
    void MarkTreeDead();
    void InvalidateWorld();

    std::string _name;
    std::string _tag;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _origin{0};
    Vec3 _position{0};
    Quat _rotation = kNoRotation;
    Vec3 _scale{1};
    mutable Mat4 _world{1};
    mutable bool _worldIsStale = true;

    engine::Layer _layer = kDefaultLayer;
    std::uint32_t _activationSerial = 0;
    bool _activeSelf = true;
    bool _active = true;
};

/// The root of the running application's scene.
Node& SceneRoot();

}  // namespace engine
