/*
 * Lays out the one curve that the flight follows and dresses the water along it. The same bend
 * points feed a shared spline, by which riverside things are posed, and the path component of the
 * flight; both must go on coming from Bends(), or the banks would part from the path. The foam
 * streaks hang from a follower instead of lying along the river, and one looping clip drives them.
 */
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/effects/pictures.h"
#include "game/minigames/river_flight/scene/pieces.h"

namespace game::river_flight {
namespace {

using namespace engine;

constexpr int kStreakCount = 26;
/// The streaks run from this far ahead to just behind the camera, in this time while the river is calm.
constexpr Vec2 kStreakRun{16, -6};
constexpr float kStreakSeconds = 9;
constexpr float kStreakSpread = 2.9f;

/// Long, lazy bends: the bank ahead keeps changing, but the way is always in sight.
std::vector<Vec3> Bends()
{
    return {{0, 0, 0},    {0, 0, 30},     {4, 0, 60},  {1, 0, 90},  {-6, 0, 120},
            {-3, 0, 150}, {2.5f, 0, 180}, {3, 0, 210}, {3, 0, 240}, {3, 0, 270}};
}

}  // namespace

const Spline& RiverLine()
{
    static const Spline line(Bends());
    return line;
}

SplinePath& AddFlightPath(Node& parent)
{
    auto& path = parent.AddChild("Path", {.Position = kUp * kFlightHeight}).Add<SplinePath>();
    path.Points = Bends();
    return path;
}

Node& AddRiverside(Node& parent, std::string name, float distance, Vec2 offset)
{
    return parent.AddChild(std::move(name), RiverLine().PoseAt(distance, Vec3(offset, 0)));
}

Animator& AddCurrent(Node& follower, Color foam)
{
    // The follower flies at kFlightHeight, so subtracting it brings the streaks down to the river,
    // 0.03 above its level.
    Node& current = follower.AddChild("Current", {.Position = kUp * (kRiverLevel - kFlightHeight + 0.03f)});
    RandomGenerator random(4);
    Clip flow(kStreakSeconds);
    for (int i = 0; i < kStreakCount; ++i) {
        auto& streak = current.AddChild("Streak", {.Euler = {90, 0, 0}}).Add<SpriteRenderer>();
        streak.Picture = art::pictures::Spark();
        streak.Blend = Blending::Screen;
        streak.Size = {random.Range(0.15f, 0.3f), random.Range(1.6f, 3.2f)};
        const float x = random.Range(-kStreakSpread, kStreakSpread);
        const float headStart = static_cast<float>(i) / kStreakCount;
        const auto place = [&streak, foam, x, headStart](float phase) {
            // At phase 0.75 a streak with a head start of 0.5 reaches 1.25, wraps to 0.25 and lies
            // 10.5 ahead. Its alpha is zero at both ends of the run, which hides the jump back to
            // the far end.
            const float along = Wrap(phase + headStart, 1);
            streak.Node().SetLocalPosition({x, 0, Lerp(kStreakRun.x, kStreakRun.y, along)});
            streak.Tint = foam.WithAlpha(foam.a * SinDegrees(180 * along));
        };
        // Phase 1 puts a streak where phase 0 did, so the loop has no seam.
        flow.Float(streak, "Phase", 0, place, {{0, 0}, {kStreakSeconds, 1, Ease::Linear}});
    }
    return current.Add<Animator>().AddState("Flow", flow.Loop());
}

}  // namespace game::river_flight
