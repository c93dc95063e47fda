#include "engine/motion/rope_contacts.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/motion/rope.h"
#include "engine/scene/application.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

/// Shorter than this, a link counts as a point.
constexpr float kPointLength = 1e-8f;
/// Ropes that touch have parted only once they are this many times their reach apart, so that two which graze each
/// other as they swing do not touch afresh in every other frame.
constexpr float kPartingReach = 2;

/// The least distance between a point of one segment and a point of the other.
float SegmentGap(Vec3 from, Vec3 to, Vec3 otherFrom, Vec3 otherTo)
{
    const Vec3 along = to - from;
    const Vec3 otherAlong = otherTo - otherFrom;
    const Vec3 apart = from - otherFrom;
    const float length = glm::dot(along, along);
    const float otherLength = glm::dot(otherAlong, otherAlong);
    const float onOther = glm::dot(otherAlong, apart);
    float share = 0;
    float otherShare = 0;
    if (length <= kPointLength) {
        otherShare = otherLength <= kPointLength ? 0 : Clamp01(onOther / otherLength);
    } else if (otherLength <= kPointLength) {
        share = Clamp01(-glm::dot(along, apart) / length);
    } else {
        // The nearest points of the two lines, each then held to its own segment in turn.
        const float onSelf = glm::dot(along, apart);
        const float across = glm::dot(along, otherAlong);
        const float skew = length * otherLength - across * across;
        share = skew > 0 ? Clamp01((across * onOther - onSelf * otherLength) / skew) : 0;
        otherShare = (across * share + onOther) / otherLength;
        if (otherShare < 0 || otherShare > 1) {
            otherShare = Clamp01(otherShare);
            share = Clamp01((across * otherShare - onSelf) / length);
        }
    }
    return glm::distance(from + along * share, otherFrom + otherAlong * otherShare);
}

Bounds BoundsOf(const std::vector<Vec3>& points, float margin)
{
    Bounds bounds{points.front(), points.front()};
    for (const Vec3& point : points) {
        bounds.Min = glm::min(bounds.Min, point);
        bounds.Max = glm::max(bounds.Max, point);
    }
    return {bounds.Min - Vec3(margin), bounds.Max + Vec3(margin)};
}

bool Overlap(const Bounds& a, const Bounds& b)
{
    return glm::all(glm::lessThanEqual(a.Min, b.Max)) && glm::all(glm::lessThanEqual(b.Min, a.Max));
}

bool AreWithin(const Rope& a, const Rope& b, float reach)
{
    const std::vector<Vec3>& points = a.Points();
    const std::vector<Vec3>& others = b.Points();
    if (!Overlap(BoundsOf(points, reach), BoundsOf(others, 0))) {
        return false;
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        for (std::size_t j = 0; j + 1 < others.size(); ++j) {
            if (SegmentGap(points[i], points[i + 1], others[j], others[j + 1]) <= reach) {
                return true;
            }
        }
    }
    return false;
}

/// Finds the pairs of ropes that touch once every rope has moved, so that both of a pair hear of it in the same frame.
class RopeContacts : public Object {
public:
    using Pair = std::pair<Ref<Rope>, Ref<Rope>>;

    RopeContacts() { Application::Current().Schedule(FrameStage::Effects, {this, &RopeContacts::Notice}); }

    Roster<Rope> Ropes;

private:
    void Notice()
    {
        std::vector<Ref<Rope>> reaching;
        Ropes.ForEach([&reaching](Rope& rope) {
            if (rope.Reach > 0) {
                reaching.emplace_back(rope);
            }
        });
        std::vector<Pair> touching;
        for (std::size_t i = 0; i < reaching.size(); ++i) {
            for (std::size_t j = i + 1; j < reaching.size(); ++j) {
                const Pair pair{reaching[i], reaching[j]};
                const float reach = (pair.first->Reach + pair.second->Reach) * (WasTouching(pair) ? kPartingReach : 1);
                if (AreWithin(*pair.first, *pair.second, reach)) {
                    touching.push_back(pair);
                }
            }
        }
        std::vector<Pair> entered;
        std::ranges::copy_if(touching, std::back_inserter(entered),
                             [this](const Pair& pair) { return !WasTouching(pair); });
        _touching = std::move(touching);
        // A handler may end either rope, or move it so that the pair parts, but the news of this frame still goes out.
        for (const auto& [a, b] : entered) {
            if (a && b) {
                a->ContactEntered.Raise(*b);
            }
            if (a && b) {
                b->ContactEntered.Raise(*a);
            }
        }
    }

    bool WasTouching(const Pair& pair) const
    {
        return std::ranges::any_of(_touching, [&pair](const Pair& before) {
            return (before.first == pair.first && before.second == pair.second) ||
                   (before.first == pair.second && before.second == pair.first);
        });
    }

    std::vector<Pair> _touching;
};

}  // namespace

void JoinRopeContacts(Rope& rope)
{
    AppState<RopeContacts>().Ropes.Join(rope);
}

}  // namespace engine
