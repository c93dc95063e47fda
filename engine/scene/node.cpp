/*
 * Keeps the scene tree, in which a parent owns its children and each child points back without
 * owning. Activity is cached in every node: a change first settles the flags down the tree, then
 * lets the affected components run their hooks. Destruction has two steps: here a tree is switched
 * off, marked dead and queued with the scene, which detaches and frees it later. Until then dead
 * children stay in the lists, so lookups that count or name children skip them.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/type_name.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"

namespace engine {

Node::~Node() = default;

Node& Node::AddChild(std::string name, const Pose& pose)
{
    Node& child = *_children.emplace_back(new Node(std::move(name)));
    child._parent = this;
    child._layer = _layer;
    // The parent's cached flag is right for the child too, whose own flag starts on. It has no
    // components yet, so no hooks are due.
    child._active = _active;
    if (!IsAlive()) {
        child.MarkDead();
    }
    return child.SetLocalPose(pose);
}

Node& Node::SetParent(Node& parent, Keep keep)
{
    // IsBelow also holds for the node itself, so making a node its own parent is refused here as
    // well.
    if (parent.IsBelow(*this)) {
        throw std::logic_error("Cannot put the node " + _name + " below itself");
    }
    // The dead parent will be freed with all it owns, so the node is destroyed in the usual way,
    // with its disable hooks, rather than moved.
    if (!parent.IsAlive()) {
        Destroy();
    }
    if (!IsAlive()) {
        return *this;
    }

    // The world pose depends on the chain of parents, so it is read before _parent changes.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // Detach runs before the insertion, so naming the present parent again just moves the node to
    // the end of the list.
    parent._children.push_back(Detach());
    _parent = &parent;
    InvalidateWorld();
    if (keep == Keep::WorldPose) {
        const Vec3 inherited = parent.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under an inherited 2 becomes a local 3. Under an inherited 0 no
            // local scale could restore it, so the old local value stays.
            _scale[axis] = inherited[axis] != 0 ? scale[axis] / inherited[axis] : _scale[axis];
        }
        SetPosition(position).SetRotation(rotation);
    }
    // Left until the pose is final, because the new parent may switch the node on or off and so
    // run hooks that read it.
    RefreshActivity();
    return *this;
}

// Takes the node out of its parent's list and hands over ownership; dropping the result frees the
// node and all below it. The node must have a parent, and _parent stays set, which SetSiblingIndex
// relies on to put it back.
std::unique_ptr<Node> Node::Detach()
{
    auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

std::vector<Ref<Node>> Node::Children() const
{
    std::vector<Ref<Node>> living;
    ForEachChild([&](Node& child) { living.emplace_back(child); });
    return living;
}

int Node::ChildCount() const
{
    return static_cast<int>(std::ranges::count_if(_children, &Node::IsAlive));
}

Node& Node::Child(int index) const
{
    int remaining = index;
    for (const auto& child : _children) {
        // Only living children use up the count: with a dead child, A and B in the list, index 1
        // gives B. A negative index never reaches 0 and ends in the exception.
        if (child->IsAlive() && remaining-- == 0) {
            return *child;
        }
    }
    throw std::out_of_range("The node " + _name + " has no child " + std::to_string(index));
}

int Node::SiblingIndex() const
{
    if (_parent == nullptr) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    return static_cast<int>(std::ranges::count_if(siblings.begin(), place, &Node::IsAlive));
}

Node& Node::SetSiblingIndex(int index)
{
    if (_parent != nullptr) {
        std::unique_ptr<Node> self = Detach();
        auto& siblings = _parent->_children;
        // The index counts living siblings without this node. For A, B, C and index 1, A lowers it
        // to 0 and B matches, so the node lands before B. An index past the end appends, and a
        // negative one acts as 0.
        const auto place =
            std::ranges::find_if(siblings, [&](const auto& other) { return other->IsAlive() && index-- <= 0; });
        siblings.insert(place, std::move(self));
    }
    return *this;
}

Node* Node::Find(std::string_view name) const
{
    for (const auto& child : _children) {
        if (!child->IsAlive()) {
            continue;
        }
        if (Node* match = child->_name == name ? child.get() : child->Find(name)) {
            return match;
        }
    }
    return nullptr;
}

bool Node::IsBelow(const Node& ancestor) const
{
    return this == &ancestor || (_parent != nullptr && _parent->IsBelow(ancestor));
}

void Node::Destroy()
{
    if (_parent == nullptr) {
        throw std::logic_error("The scene's root cannot be destroyed");
    }
    // Deactivated first, so that the disable hooks still see a living scene. They may destroy this node themselves.
    SetActive(false);
    if (IsAlive()) {
        MarkTreeDead();
        // A disable hook may have switched the node on again, and SetActive ignores dead nodes, so
        // the flag is cleared directly.
        _activeSelf = false;
        RefreshActivity();
        // Only the top of the tree is queued, since everything below is freed along with it.
        Application::Current().Scene()._doomedNodes.emplace_back(this);
    }
}

void Node::MarkTreeDead()
{
    MarkDead();
    for (const auto& component : _components) {
        component->MarkDead();
    }
    for (const auto& child : _children) {
        child->MarkTreeDead();
    }
}

Node& Node::SetName(std::string name)
{
    _name = std::move(name);
    return *this;
}

Node& Node::SetTag(std::string tag)
{
    _tag = std::move(tag);
    return *this;
}

Node& Node::SetLayer(engine::Layer layer)
{
    if (layer < 0 || layer >= kLayerCount) {
        throw std::out_of_range("There is no layer " + std::to_string(layer));
    }
    _layer = layer;
    ForEachChild([layer](Node& child) { child.SetLayer(layer); });
    return *this;
}

Node& Node::SetActive(bool active)
{
    if (IsAlive() && active != _activeSelf) {
        _activeSelf = active;
        RefreshActivity();
    }
    return *this;
}

void Node::RefreshActivity()
{
    // All flags are settled before any hook runs, since a hook may look at, or change, any part of the tree.
    std::vector<Component*> affected;
    UpdateActiveFlags(affected);
    // Destroy and Remove only queue their victims, so these pointers stay valid when a hook calls
    // either.
    for (Component* component : affected) {
        component->Refresh();
    }
}

void Node::UpdateActiveFlags(std::vector<Component*>& affected)
{
    const bool active = _activeSelf && (_parent == nullptr || _parent->_active);
    // A child's flag depends on the tree above only through this one, so an unchanged flag ends
    // the descent. Switching off a node under an inactive parent therefore runs no hooks.
    if (active == _active) {
        return;
    }
    _active = active;
    ++_activationSerial;
    for (const auto& component : _components) {
        affected.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->UpdateActiveFlags(affected);
    }
}

Component& Node::Attach(std::unique_ptr<Component> component)
{
    Component& attached = *_components.emplace_back(std::move(component));
    // Set before Refresh, whose hooks may ask for the node. On a dead node the component is marked
    // dead too, and Refresh then runs nothing.
    attached._node = this;
    if (!IsAlive()) {
        attached.MarkDead();
    }
    attached.Refresh();
    return attached;
}

std::vector<Component*> Node::ComponentsBelow(Search search) const
{
    std::vector<Component*> found;
    CollectComponents(search, found);
    return found;
}

// Gathers dead components as well: the searches filter them through Matching, while the scene
// needs them to send OnDestroy. A node's own components come before those of its children.
void Node::CollectComponents(Search search, std::vector<Component*>& found) const
{
    for (const auto& component : _components) {
        found.push_back(component.get());
    }
    for (const auto& child : _children) {
        if (search == Search::IncludeInactive || child->_activeSelf) {
            child->CollectComponents(search, found);
        }
    }
}

void Node::ThrowMissing(const std::type_info& type) const
{
    throw std::logic_error("The node " + _name + " has no " + Demangle(type.name()));
}

}  // namespace engine
