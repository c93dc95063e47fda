#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/render/camera.h"
#include "engine/testing/gestures.h"
#include "game/minigames/coin_push/rules/coin_push_manager.h"
#include "game/minigames/coin_push/scene/pieces.h"
#include "game/testing/scripted_player.h"

namespace game::coin_push {
namespace {

using engine::Vec2;
using engine::Vec3;

/// Coins this near the hole are the magnet's business.
constexpr float kMagnetReach = kMagnetRadius + kCoinRadius;
/// A coin this near the rim cannot be got behind; the sweeps leave it to be shoved free by the others.
constexpr float kAgainstTheRim = 0.45f;
/// A coin higher than this over the top is in the air, or on the pusher.
constexpr float kLyingHeight = 0.4f;
/// The pusher keeps this far from the rim.
constexpr float kMargin = kPusherRadius + 0.1f;
/// It sets off this far beyond the farthest coin, and stops with its front this far from the hole's middle.
constexpr float kRunUp = 0.7f;
constexpr float kShortestRunUp = 2.2f;
constexpr float kStopAt = kPusherRadius + 0.45f;
/// Its way round the hole goes by steps of at most this many degrees.
constexpr float kArcStep = 30;
constexpr int kSectors = 8;
/// World units a second: a brisk but human sweep.
constexpr float kSweepSpeed = 7;
constexpr float kShortestSlide = 0.08f;

/// Where the coins lie thickest, seen from the hole.
struct Target {
    float Degrees = 0;
    /// How far from the hole the farthest of them lies.
    float Reach = 0;
};

struct Table {
    const CoinPushManager& Manager;
    /// The middle of the top, on which the table's sizes are measured.
    Vec3 Origin;

    Vec3 Hole() const { return Origin + Vec3(kHole.x, 0, kHole.y); }
    Vec2 OnScreen(Vec3 point) const { return Vec2(Manager.Camera->WorldToScreen(point)); }
    Vec3 AroundHole(float degrees, float distance) const
    {
        return Within(Hole() + distance * Vec3(engine::CosDegrees(degrees), 0, engine::SinDegrees(degrees)));
    }

    /// Keeps a point where the whole pusher fits on the top.
    Vec3 Within(Vec3 point) const
    {
        const Vec3 local = point - Origin;
        return Origin + Vec3(glm::clamp(local.x, -kHalfWidth + kMargin, kHalfWidth - kMargin), 0,
                             glm::clamp(local.z, kNearEdge + kMargin, kFarEdge - kMargin));
    }

    bool IsAgainstTheRim(Vec3 point) const
    {
        const Vec3 local = point - Origin;
        return std::abs(local.x) > kHalfWidth - kAgainstTheRim || local.z < kNearEdge + kAgainstTheRim ||
               local.z > kFarEdge - kAgainstTheRim;
    }

    std::optional<Target> Thickest() const
    {
        std::array<int, kSectors> counts{};
        std::array<float, kSectors> farthest{};
        for (const engine::Ref<Collectable>& coin : Manager.Collectables()) {
            const Vec3 place = coin->Transform().Position();
            const Vec2 fromHole(place.x - Hole().x, place.z - Hole().z);
            const float reach = glm::length(fromHole);
            if (!coin->Interactable || place.y - Origin.y > kLyingHeight || reach < kMagnetReach ||
                IsAgainstTheRim(place)) {
                continue;
            }
            const float degrees = glm::degrees(std::atan2(fromHole.y, fromHole.x)) + 360;
            const auto sector = static_cast<std::size_t>(degrees / (360.0f / kSectors)) % kSectors;
            ++counts.at(sector);
            farthest.at(sector) = std::max(farthest.at(sector), reach);
        }
        const auto best = static_cast<std::size_t>(std::ranges::max_element(counts) - counts.begin());
        if (counts.at(best) == 0) {
            return std::nullopt;
        }
        return Target{(static_cast<float>(best) + 0.5f) * 360.0f / kSectors, farthest.at(best)};
    }
};

/// Slides the finger, which is down, over the top from one point to another at the pace of a sweep.
engine::Routine Sweep(const Table& table, Vec3 from, Vec3 to)
{
    const float seconds = std::max(glm::distance(from, to) / kSweepSpeed, kShortestSlide);
    co_await engine::gestures::Slide(table.OnScreen(from), table.OnScreen(to), seconds);
}

/// Takes the pusher out and round the hole to beyond where the coins lie thickest, and sweeps them in towards it.
engine::Routine Push(engine::Ref<MiniGameManager> miniGame, Goal /*goal*/)
{
    const auto* manager = miniGame->Node().TryGet<CoinPushManager>();
    if (manager == nullptr || manager->GameFinished || !manager->Collector) {
        co_return;
    }
    const Table table{*manager, manager->Collector->Node().Parent()->Position()};
    const std::optional<Target> target = table.Thickest();
    if (!target) {
        co_await engine::Seconds(0.2f);
        co_return;
    }
    Vec3 at = manager->Collector->Node().Position();
    const Vec3 fromHole = at - table.Hole();
    float degrees = glm::degrees(std::atan2(fromHole.z, fromHole.x));
    const float wayRound = std::remainder(target->Degrees - degrees, 360.0f);
    const float distance = std::max(target->Reach + kRunUp, kShortestRunUp);

    // Pressed on the pusher, the finger holds it from its middle.
    engine::TouchFeed::Press(engine::gestures::kThumb, table.OnScreen(at));
    co_await engine::NextFrame();
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(wayRound) / kArcStep)));
    for (int step = 0; step <= steps; ++step) {
        const Vec3 next = table.AroundHole(degrees + wayRound * static_cast<float>(step) / steps, distance);
        co_await Sweep(table, at, next);
        at = next;
    }
    const Vec3 end = table.AroundHole(target->Degrees, kStopAt);
    co_await Sweep(table, at, end);
    engine::TouchFeed::Release(engine::gestures::kThumb);
    co_await engine::NextFrame();
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::BonusGameHeaven, Push}, {MiniGameTypes::BonusGameHell, Push}};
}

}  // namespace game::coin_push
