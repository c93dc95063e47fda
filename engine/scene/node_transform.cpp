/*
 * Stores each node's pose relative to its parent and derives the world pose on demand. A setter
 * marks the cached matrices of the node and its descendants stale, and WorldMatrix rebuilds them
 * from the top down when asked. World rotation and scale are multiplied up the chain instead of
 * being taken from the matrix.
 */
#include "engine/scene/node.h"

namespace engine {

Node& Node::SetLocalPosition(Vec3 position)
{
    _position = position;
    InvalidateWorld();
    return *this;
}

Node& Node::SetLocalRotation(Quat rotation)
{
    // SetRotation and ToLocal use the conjugate as the inverse, which holds only at unit length.
    _rotation = glm::normalize(rotation);
    InvalidateWorld();
    return *this;
}

Node& Node::SetLocalScale(Vec3 scale)
{
    _scale = scale;
    InvalidateWorld();
    return *this;
}

Node& Node::SetLocalPose(const Pose& pose)
{
    return SetLocalPosition(pose.Position).SetLocalEuler(pose.Euler).SetLocalScale(pose.Scale);
}

void Node::SetLocalOrigin(Vec3 origin)
{
    _origin = origin;
    InvalidateWorld();
}

Quat Node::Rotation() const
{
    return _parent != nullptr ? _parent->Rotation() * _rotation : _rotation;
}

Vec3 Node::WorldScale() const
{
    return _parent != nullptr ? _parent->WorldScale() * _scale : _scale;
}

Node& Node::SetPosition(Vec3 position)
{
    // WorldMatrix adds the origin back: a target of 10 within the parent and an origin of 4 store
    // 6.
    return SetLocalPosition((_parent != nullptr ? _parent->ToLocal(position) : position) - _origin);
}

Node& Node::SetRotation(Quat rotation)
{
    return SetLocalRotation(_parent != nullptr ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

const Mat4& Node::WorldMatrix() const
{
    if (_worldIsStale) {
        const Mat4 local = Compose(_origin + _position, _rotation, _scale);
        // Asking the parent first freshens every ancestor, so a fresh node never sits below a
        // stale one.
        _world = _parent != nullptr ? _parent->WorldMatrix() * local : local;
        _worldIsStale = false;
    }
    return _world;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const
{
    // Undone level by level rather than by an inverse matrix, which a scale of 0 does not have.
    const Vec3 inParent = _parent != nullptr ? _parent->ToLocal(worldPoint) : worldPoint;
    Vec3 local = glm::conjugate(_rotation) * (inParent - _origin - _position);
    for (int axis = 0; axis < 3; ++axis) {
        // A scale of 0 flattens the axis, so its original coordinate is lost and 0 stands in.
        local[axis] = _scale[axis] != 0 ? local[axis] / _scale[axis] : 0;
    }
    return local;
}

void Node::InvalidateWorld()
{
    // Everything below a stale node is stale already.
    if (!std::exchange(_worldIsStale, true)) {
        for (const auto& child : _children) {
            child->InvalidateWorld();
        }
    }
}

}  // namespace engine
