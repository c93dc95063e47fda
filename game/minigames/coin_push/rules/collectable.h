#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/layer.h"

namespace game::coin_push {

/// Which money a coin pays.
enum class CollectableType { Heaven = 0, Hell = 1 };

/// The layer of a coin that is inside the hole: the magnet lets it be.
inline constexpr engine::Layer kInHoleLayer = 10;

/// One coin on the table, a body with a collider of its own.
class Collectable : public engine::Component {
public:
    CollectableType Type = CollectableType::Heaven;
    /// The coin's own layer, as it was when the level started.
    engine::Layer Layer = engine::kDefaultLayer;
    /// False while the coin is inside the hole.
    bool Interactable = true;

    engine::Node& Transform() const { return Node(); }
    engine::RigidBody& Rigidbody() const { return *_rigidbody; }

    /// Remembers the layer and finds the body, when the level starts.
    void OnInitialize();
    /// Makes a coin that has been put back on the table a coin like any other again.
    void Reset();

private:
    engine::Ref<engine::RigidBody> _rigidbody;
};

}  // namespace game::coin_push
