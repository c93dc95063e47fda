/*
 * Builds a chain of parabolas through scene nodes and answers where a flight is at a given time.
 * The constructor fixes which points belong and their order; RefreshTransforms then copies their
 * positions into arcs, so it has to run again after a point has moved.
 */
#include "game/minigames/throw_halo/rules/parabola_fly.h"

#include <algorithm>
#include <stdexcept>

namespace game::throw_halo {
namespace {

using engine::Node;
using engine::Ref;

// The parent itself is not collected, and an inactive child hides its whole branch.
void CollectActiveBelow(const Node& parent, std::vector<Ref<Node>>& found)
{
    parent.ForEachChild([&](Node& child) {
        if (child.IsActiveSelf()) {
            found.emplace_back(child);
            CollectActiveBelow(child, found);
        }
    });
}

}  // namespace

ParabolaFly::ParabolaFly(const Node& root)
{
    CollectActiveBelow(root, _points);
    // Zero is even too, so at least one point is certain afterwards, which GetPositionAtTime needs
    // for front().
    if (_points.size() % 2 == 0) {
        throw std::invalid_argument("ParabolaRoot needs odd number of points");
    }
    std::ranges::stable_sort(_points, {}, [](const Ref<Node>& point) { return point->Name(); });
    RefreshTransforms();
}

void ParabolaFly::RefreshTransforms()
{
    _parabolas.clear();
    _completeDuration = 0;
    // Neighbours share a point: five points give the arcs 0-1-2 and 2-3-4, while one point gives
    // none.
    for (std::size_t start = 0; start + 2 < _points.size(); start += 2) {
        _parabolas.emplace_back(_points[start]->Position(), _points[start + 1]->Position(),
                                _points[start + 2]->Position());
        _completeDuration += PartDuration(_parabolas.size() - 1);
    }
}

ParabolaFly::Moment ParabolaFly::GetParabolaIndexAtTime(float time) const
{
    Moment moment{0, time};
    // Arcs of 20 and 30 units last 2 and 3 seconds, so 2.5 seconds means arc 1 after 0.5. Time
    // past the end stays with the last arc.
    while (moment.Arc + 1 < _parabolas.size() && PartDuration(moment.Arc) < moment.Seconds) {
        moment.Seconds -= PartDuration(moment.Arc++);
    }
    return moment;
}

engine::Vec3 ParabolaFly::GetPositionAtTime(float time) const
{
    if (_parabolas.empty()) {
        return _points.front()->Position();
    }
    const Moment moment = GetParabolaIndexAtTime(time);
    return _parabolas[moment.Arc].GetPositionAtLength(moment.Seconds * kSpeed);
}

}  // namespace game::throw_halo
