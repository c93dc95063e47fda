#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/mesh_renderer.h"
#include "game/face/tween_wrapper.h"
#include "game/meta/shop/shop_types.h"

namespace game {

/// The clouds over a locked item, which are the children of its node.
class ShopMetaCloudParentBehaviour : public engine::Component {
public:
    static constexpr float kCloudScale = 5.5f;

    /// Closed clouds are gone.
    void Initialize(bool startClosed);
    void CloseClouds();
    /// Stops them where they are.
    void Close();

private:
    std::vector<TweenWrapper> _myClouds;
};

/// One thing for sale, in the landscape. The animator on its node has the triggers "Enable", "Evolve1" and "Evolve2".
class ShopMetaItemBehaviour : public engine::Component {
public:
    engine::Event<> EvolveAnimComplete;

    game::Tier Tier = game::Tier::Tier1;
    engine::Ref<engine::Node> NormalObject;
    engine::Ref<engine::Node> EpicObject;
    engine::Ref<ShopMetaCloudParentBehaviour> CloudParent;
    /// For each of these renderers, its material before the purchase and after it.
    std::vector<engine::Ref<engine::MeshRenderer>> MaterialsToBeChanged;
    std::vector<engine::Material> LockedMaterials;
    std::vector<engine::Material> UnlockedMaterials;

    /// The look last applied.
    ObjectState State() const { return _ojectState; }

    void Initialize(UICardState state);
    /// Plays the change to the look that goes with this state of the card.
    void UpdateObject(UICardState state);
    void Close() const { CloudParent->Close(); }

    // The evolutions call these: where the epic model takes over, and at their end.
    void WaitForEvolve2Break() const;
    void EvolveAnimEnd() const { EvolveAnimComplete.Raise(); }

private:
    void Reveal(const char* trigger) const;
    void Wear(const std::vector<engine::Material>& materials) const;

    ObjectState _ojectState = ObjectState::Locked;
};

}  // namespace game
