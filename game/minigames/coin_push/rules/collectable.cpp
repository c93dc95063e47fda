/*
 * Keeps a coin's starting layer and body so that Reset can restore the layer and unfreeze it;
 * OnInitialize must therefore come first.
 */
#include "game/minigames/coin_push/rules/collectable.h"

#include "engine/scene/node.h"

namespace game::coin_push {

void Collectable::OnInitialize()
{
    Layer = Node().Layer();
    Interactable = true;
    _rigidbody = Node().Get<engine::RigidBody>();
}

void Collectable::Reset()
{
    Node().SetLayer(Layer);
    Interactable = true;
    _rigidbody->FrozenPosition = glm::bvec3(false);
    _rigidbody->FrozenRotation = glm::bvec3(false);
}

}  // namespace game::coin_push
