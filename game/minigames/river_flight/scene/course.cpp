/*
 * Lays a course out along the river: pickups, hazards, two trigger lines across the water and a
 * hidden celebration. Trigger boxes sit on outer nodes and the looks on children, so that
 * shrinking the looks leaves the boxes alone. PlayerTrigger recognises what was touched by the
 * components added here. The celebration waits, inactive, for the first of the two lines.
 */
#include "game/art/effects/glow.h"
#include "game/minigames/river_flight/rules/triggers.h"
#include "game/minigames/river_flight/scene/pieces.h"
#include "game/minigames/shared/effect_on_enable.h"

namespace game::river_flight {
namespace {

using namespace engine;

/// Far larger than the pickup: height is hard to judge from behind.
constexpr Vec3 kPickupReach{1.3f, 1.6f, 0.9f};
constexpr float kPickupScale = 1.15f;
/// It swings rather than spins, so that a coin is never seen edge-on.
constexpr float kSwingDegrees = 80;
constexpr float kSwingSeconds = 0.8f;
constexpr float kCollectSeconds = 0.22f;
constexpr Vec3 kAcrossTheRiver{14, 14, 3};
constexpr float kCelebrationLead = 12;
/// An obstacle this far behind the character gets out of the camera's way.
constexpr float kPassedDistance = 1.6f;
constexpr float kVanishSeconds = 0.22f;

/// Shrinks its node away once the character is past, before it can fill the picture.
class GivesWay : public Component {
public:
    explicit GivesWay(engine::Node& flyer) : _flyer(flyer) {}

private:
    void OnUpdate() override
    {
        // In this node's frame the flyer's z grows as it flies past.
        if (Node().ToLocal(_flyer->Position()).z > kPassedDistance) {
            Tween::Scale(Node(), Vec3(0), kVanishSeconds).Eased(Ease::InQuad);
            // Left enabled, this would start another tween in every frame.
            SetEnabled(false);
        }
    }

    Ref<engine::Node> _flyer;
};

// Has to match the scale and height of the player's root in AddFlyer, or the offsets of a layout
// would miss the places that steering reaches.
Vec2 InWorld(Vec2 steering)
{
    return steering * kFlightScale + Vec2(0, kFlightHeight);
}

BoxCollider& AddTriggerBox(Node& node, Vec3 size, Vec3 center = Vec3(0))
{
    auto& box = node.Add<BoxCollider>(size, center);
    box.IsTrigger = true;
    return box;
}

void AddPickup(Node& level, float distance, Vec2 offset, const Twin& twin, Node& flyer)
{
    Node& node = AddRiverside(level, "Pickup", distance, InWorld(offset));
    // Three nodes are nested because three motions act on them: Shine gives way, Prize jumps when
    // collected, and the money swings.
    Node& shine = node.AddChild("Shine");
    shine.Add<GivesWay>(flyer);
    Node& prize = shine.AddChild("Prize");
    art::AddGlow(prize, kForward * 0.4f, 1.9f, twin.PickupGlow);
    Node& money = art::AddMoney(prize, twin.Pickup, {.Euler = {0, -kSwingDegrees / 2, 0}, .Scale = Vec3(kPickupScale)});
    // Starting at -40 degrees, the money swings to 40 and back. Neighbours in a strand lie 2.2
    // apart and so swing 0.22 seconds out of step, which makes a wave; the wrap keeps the delay
    // below one swing.
    Tween::RotateAround(money, kUp, kSwingDegrees, kSwingSeconds)
        .Eased(Ease::InOutSine)
        .PingPong()
        .Delayed(Wrap(distance / 10, kSwingSeconds));

    const auto burst = [&flyer, &node] {
        art::PlayEffect(flyer, art::Effect::Sparkles, node.ToWorld({0, 0.6f, 1.5f}), {.Scale = 0.9f});
    };
    Clip collected(kCollectSeconds);
    collected.Offset(prize, {{0, {}}, {kCollectSeconds, {0, 1.5f, 2}, Ease::OutQuad}})
        .Scale(prize, Keys<float>{{0, 1}, {kCollectSeconds / 3, 1.4f}, {kCollectSeconds, 0}})
        .Event(0, burst);

    auto& pickup = node.Add<ScoreTrigger>();
    pickup.Collider = AddTriggerBox(node, kPickupReach);
    pickup.Animator = node.Add<Animator>().AddState("Waiting", Clip()).AddTriggeredState("Collected", collected);
}

void AddHazard(Node& level, const Hazard& hazard, const Twin& twin, Node& flyer)
{
    const bool floats = hazard.Kind == HazardKind::Floater;
    const Vec3 size = floats ? kFloaterSize : hazard.Kind == HazardKind::Tower ? kTowerSize : kFenceSize;
    const Vec2 place = InWorld(hazard.Offset);
    Node& node = AddRiverside(level, "Obstacle", hazard.Distance, {place.x, floats ? place.y : 0});
    node.Add<ObstacleTrigger>();
    // A floater is centred on its node, while a tower or a fence stands on it, so their box is
    // raised by half its height.
    AddTriggerBox(node, size, floats ? Vec3(0) : kUp * size.y / 2.0f);

    Node& looks = node.AddChild("Looks");
    looks.Add<GivesWay>(flyer);
    twin.DressHazard(looks, hazard.Kind);
}

template <class Trigger>
void AddLine(Node& level, std::string name, float distance)
{
    // Moved on by half the depth, so that the near face lies at the distance itself: the finish
    // box reaches from 222 to 225.
    Node& line = AddRiverside(level, std::move(name), distance + kAcrossTheRiver.z / 2, {0, kFlightHeight});
    line.Add<Trigger>();
    AddTriggerBox(line, kAcrossTheRiver);
}

}  // namespace

RiverLevel& BuildCourse(Node& root, const CourseLayout& layout, const Twin& twin, Node& flyer)
{
    for (const Strand& strand : layout.Strands) {
        for (int i = 0; i < kPickupsPerStrand; ++i) {
            const auto index = static_cast<float>(i);
            // Dividing by 4 puts the first pickup at From and the fifth at To.
            const Vec2 offset = Lerp(strand.From, strand.To, index / (kPickupsPerStrand - 1));
            AddPickup(root, strand.Distance + index * kPickupSpacing, offset, twin, flyer);
        }
    }
    for (const Hazard& hazard : layout.Hazards) {
        AddHazard(root, hazard, twin, flyer);
    }
    AddLine<FinishParticleTrigger>(root, "AlmostThere", kFinishDistance - kCelebrationLead);
    AddLine<FinishLineTrigger>(root, "FinishLine", kFinishDistance);

    auto& level = root.Add<RiverLevel>();
    level.PlayerSpeed = layout.PlayerSpeed;
    // One payment for five pickups, counted across strands, so they need not come from the same
    // one.
    level.ScoreMod = kPickupsPerStrand;
    return level;
}

Node& AddFinishParticle(Node& parent, const Twin& twin)
{
    Node& celebration = AddRiverside(parent, "FinishParticle", kFinishDistance + 2, {0, 0}).SetActive(false);
    const art::Effect money = twin.Pickup == art::Money::Coin ? art::Effect::Coins : art::Effect::Gems;
    // The children are active under an inactive parent, so their effects start when the parent is
    // switched on.
    for (const float x : {-2.0f, 2.0f}) {
        AddEffectOnEnable(celebration, art::Effect::Confetti, {x, 1.5f, 0}, {.Scale = 1.05f}).SetActive(true);
        AddEffectOnEnable(celebration, money, {x, 1, 0}, {.Scale = 1.2f}).SetActive(true);
    }
    return celebration;
}

}  // namespace game::river_flight
