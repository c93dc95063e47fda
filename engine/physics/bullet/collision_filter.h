/*
 * Decides whether two colliders may meet, from a mask of ignored layers for each layer and a list
 * of ignored pairs. Both hold regardless of the order in which the two are named, and either one
 * is enough to keep them apart.
 */
#pragma once

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// Knows which layers, and which particular colliders, pass through each other.
class CollisionFilter {
public:
    void SetLayersCollide(Layer a, Layer b, bool collide)
    {
        // Written for both layers, so that Allows needs to look up only one of them.
        for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
            LayerMask& ignored = _ignoredLayers.at(layer);
            ignored = collide ? ignored & ~MaskOf(other) : ignored | MaskOf(other);
        }
    }

    void Ignore(const Collider& a, const Collider& b, bool ignore)
    {
        // Removing the pair before adding it keeps it from being listed twice, and is all that
        // ending an ignore takes. Pairs with a dead collider are dropped along the way.
        std::erase_if(_ignoredPairs, [&](const Pair& pair) { return pair.IsStale() || pair.Is(a, b); });
        if (ignore) {
            _ignoredPairs.push_back({a.Id(), b.Id()});
        }
    }

    bool Allows(const Collider& a, const Collider& b) const
    {
        return (_ignoredLayers.at(a.Node().Layer()) & MaskOf(b.Node().Layer())) == 0 &&
               std::ranges::none_of(_ignoredPairs, [&](const Pair& pair) { return pair.Is(a, b); });
    }

private:
    struct Pair {
        ObjectId First;
        ObjectId Second;

        bool IsStale() const { return !First.IsAlive() || !Second.IsAlive(); }
        bool Is(const Collider& a, const Collider& b) const
        {
            return (First == a.Id() && Second == b.Id()) || (First == b.Id() && Second == a.Id());
        }
    };

    std::array<LayerMask, kLayerCount> _ignoredLayers{};
    std::vector<Pair> _ignoredPairs;
};

}  // namespace engine
