/*
 * Builds the match box, the match in the demon's hand and the one that flies, and gives the box an
 * animator with clips for every match number. The clips share one bundle of node references; each
 * sets which spares still stand in the box, so any state can be entered without replaying the
 * earlier ones. Clip events also trigger the demon's moves and start the flight to the hoard. The
 * mini-game manager plays these states by name and takes its next step when a clip's length has
 * run out.
 */
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/motion/tween.h"
#include "engine/render/mesh_renderer.h"
#include "game/art/effects/effects.h"
#include "game/minigames/throw_match/scene/match_meshes.h"
#include "game/minigames/throw_match/scene/pieces.h"

namespace game::throw_match {
namespace {

using engine::Clip;
using engine::Ease;
using engine::Node;
using engine::Vec3;

constexpr float kSunk = -1.3f;
constexpr float kRiseSeconds = 0.9f;
constexpr float kBoxUpAt = 0.45f;
constexpr float kTakenAt = 0.5f;
/// The match stands up from the foot that the demon holds.
constexpr engine::Pose kInHand{.Position = {0, -0.12f, 0}, .Euler = {0, 0, -8}};
constexpr float kFlameScale = 0.3f;
constexpr float kSpareSpacing = 0.2f;
constexpr float kSpareSink = 0.42f;

// A struck match flares, is tossed over to the hoard and lands in it.
constexpr float kLightsAt = 0.3f;
constexpr float kTossAt = 0.5f;
// The demon's toss reaches its forward swing 0.32 seconds after its trigger, so the match leaves
// the hand at about that point.
constexpr float kLeavesHandAt = kTossAt + 0.3f;
constexpr float kFlightSeconds = 0.5f;
// The clip ends as the match lands, at 0.5 + 0.3 + 0.5 = 1.3 seconds, so the burning that follows
// it starts on the impact.
constexpr float kSuccessSeconds = kLeavesHandAt + kFlightSeconds;
constexpr float kFlightArc = 0.6f;
constexpr float kFlightTurns = 1.5f;

// A missed one snaps at the head, which droops and falls off, and the rest is dropped.
constexpr float kSnapsAt = 0.3f;
constexpr float kFailSeconds = 1.3f;
constexpr float kDroopDegrees = 115;
constexpr float kDropsAt = 1.0f;

constexpr float kMatchRiseSeconds = 0.55f;

/// The parts of every match clip, and a clip's view of which spares are still in the box.
struct MatchParts {
    Node& Box;
    Node& Held;
    Node& Tip;
    Node& Flame;
    Node& Thrown;
    std::vector<engine::Ref<Node>> Spares;
    art::Figure& Demon;

    /// The spares that stand in the box while the match of this number, from 1, is in hand.
    Clip& WithSpares(Clip& clip, int match) const
    {
        // Spares[0] is match 2, hence the offset of 2. With four matches and the third in hand,
        // the tests are 2 > 3, 3 > 3 and 4 > 3, so only the spare for match 4 is shown.
        for (std::size_t i = 0; i < Spares.size(); ++i) {
            clip.Active(*Spares[i], {{0, static_cast<int>(i) + 2 > match}});
        }
        return clip;
    }

    /// A whole match in the hand, unlit.
    Clip& Whole(Clip& clip) const { return clip.Turn(Tip, {{0, Vec3(0)}}).Offset(Tip, {{0, Vec3(0)}}); }

    // The tip's origin lies at the break, so the head is only the remaining length above it. It is
    // worked out when called and so follows the moving hand.
    Vec3 HeadPosition() const { return Tip.ToWorld({0, kMatchLength - kMatchBreak, 0}); }
};

void Trigger(art::Figure& demon, const char* move)
{
    demon.Animator->SetTrigger(move);
}

/// From the demon's hand to the hoard in an arc, spinning.
void Fly(const MatchParts& parts)
{
    Node& thrown = parts.Thrown;
    // The start is read once, so later movements of the hand do not bend the path.
    const Vec3 from = parts.Held.Position();
    thrown.SetActive(true).SetPosition(from);
    engine::Tween::Value(thrown, 0.0f, 1.0f, kFlightSeconds, [&thrown, from](float t) {
        // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so the arc adds its full 0.6 at t
        // = 0.5 and nothing at the hand or the hoard.
        thrown.SetPosition(engine::Lerp(from, kHoardTop, t) + engine::kUp * (4 * kFlightArc * t * (1 - t)));
        thrown.SetLocalEuler({0, 0, -360 * kFlightTurns * t});
    }).OnComplete([&thrown] {
        thrown.SetActive(false);
        // The burst is played on the parent, since the thrown match itself has just been switched
        // off.
        art::PlayEffect(*thrown.Parent(), art::Effect::FireBurst, kHoardTop);
    });
}

Clip BoxRise(const MatchParts& parts)
{
    Clip clip(kRiseSeconds);
    // The box is up at 0.45 seconds and the match grows in the hand only from 0.5, so it seems to
    // be taken from the box.
    clip.Offset(parts.Box, {{0, {0, kSunk, 0}}, {kBoxUpAt, Vec3(0), Ease::OutBack}})
        .Stretch(parts.Held, {{kTakenAt, Vec3(0)}, {kRiseSeconds, Vec3(1), Ease::OutBack}})
        .Event(kBoxUpAt, [&box = parts.Box] {
            art::PlayEffect(box, art::Effect::LavaSplash, box.Position());
            art::PlayEffect(box, art::Effect::Puff, box.Position() + Vec3(0, kBoxHeight, 0), {.Scale = 0.7f});
        });
    // Both helpers return the local clip by reference; the return by value copies it out before it
    // goes.
    return parts.Whole(parts.WithSpares(clip, 1));
}

Clip Idle(const MatchParts& parts)
{
    // Played on a restart: the box stays where it is, the spares come back, and the first match
    // grows in the hand from 0.3 of its size.
    Clip clip(kMatchRiseSeconds);
    clip.Stretch(parts.Held, {{0, Vec3(0.3f)}, {kMatchRiseSeconds, Vec3(1), Ease::OutBack}});
    return parts.Whole(parts.WithSpares(clip, 1));
}

Clip Rise(const MatchParts& parts, int match)
{
    Clip clip(kMatchRiseSeconds);
    clip.Stretch(parts.Held, {{0, Vec3(0)}, {kMatchRiseSeconds, Vec3(1), Ease::OutBack}})
        .Offset(parts.Held, {{0, {0, -0.3f, 0}}, {kMatchRiseSeconds, Vec3(0), Ease::OutQuad}});
    // For match 1 the unsigned subtraction wraps to a huge number, which fails the test below, so
    // no sparkles appear; match 3 gives 1, the second spare.
    const std::size_t spare = static_cast<std::size_t>(match) - 2;
    if (spare < parts.Spares.size()) {
        clip.Event(0, [&box = parts.Box, place = parts.Spares[spare]] {
            art::PlayEffect(box, art::Effect::Sparkles, place->Position() + Vec3(0, 0.6f, 0), {.Scale = 0.6f});
        });
    }
    return parts.Whole(parts.WithSpares(clip, match));
}

Clip Success(const MatchParts& parts, int match)
{
    // The strike is over at 0.5 seconds, just when the toss is triggered. At 0.8 the flying match
    // appears at the hand, and the held one vanishes within 0.01 seconds, so the two look like
    // one.
    Clip clip(kSuccessSeconds);
    clip.Active(parts.Flame, {{0, false}, {kLightsAt, true}})
        .Stretch(parts.Held, {{0, Vec3(1)}, {kLeavesHandAt, Vec3(1)}, {kLeavesHandAt + 0.01f, Vec3(0)}})
        .Event(0, [&demon = parts.Demon] { Trigger(demon, demon_moves::kStrike); })
        .Event(kLightsAt,
               [parts] {
                   art::PlayEffect(parts.Box, art::Effect::Sparkles, parts.HeadPosition(), {.Scale = 0.7f});
                   art::PlayEffect(parts.Box, art::Effect::FireBurst, parts.HeadPosition(), {.Scale = 0.35f});
               })
        .Event(kTossAt, [&demon = parts.Demon] { Trigger(demon, demon_moves::kToss); })
        .Event(kLeavesHandAt, [parts] { Fly(parts); });
    return parts.Whole(parts.WithSpares(clip, match));
}

Clip Fail(const MatchParts& parts, int match)
{
    Clip clip(kFailSeconds);
    // The head bends to 115 degrees between 0.3 and 0.55 seconds, hangs until 0.6, then falls and
    // shrinks away by 1.0; only then does the rest shrink, because the tip is its child and would
    // shrink with it.
    clip.Turn(parts.Tip, {{0, Vec3(0)}, {kSnapsAt, Vec3(0)}, {kSnapsAt + 0.25f, {0, 0, kDroopDegrees}, Ease::OutBack}})
        .Offset(parts.Tip, {{0, Vec3(0)}, {kSnapsAt + 0.3f, Vec3(0)}, {kDropsAt, {0, -0.9f, 0}, Ease::InQuad}})
        .Stretch(parts.Tip, {{kDropsAt - 0.1f, Vec3(1)}, {kDropsAt, Vec3(0)}})
        .Stretch(parts.Held, {{0, Vec3(1)}, {kDropsAt, Vec3(1)}, {kFailSeconds, Vec3(0)}})
        .Event(0, [&demon = parts.Demon] { Trigger(demon, demon_moves::kStrike); })
        .Event(kSnapsAt, [parts] {
            art::PlayEffect(parts.Box, art::Effect::Smoke, parts.HeadPosition(), {.Scale = 0.6f, .Tint = kSmoke});
            art::PlayEffect(parts.Box, art::Effect::Hit, parts.HeadPosition(), {.Scale = 0.5f});
            Trigger(parts.Demon, demon_moves::kFlinch);
        });
    // Whole is left out here, as it would add keys at zero for the turn and offset of the tip that
    // this clip animates itself.
    return parts.WithSpares(clip, match);
}

}  // namespace

engine::Animator& AddMatchBox(Node& parent, art::Figure& demon, int matchCount)
{
    Node& box = engine::AddModel(parent, "MatchBox", engine::Mesh::Named("flick match/box", MatchBox),
                                 {.Position = kBoxSpot, .Euler = {0, -12, 0}});
    const engine::Mesh whole = engine::Mesh::Named("flick match/match", WholeMatch);
    std::vector<engine::Ref<Node>> spares;
    for (int i = 1; i < matchCount; ++i) {
        // Centres the row: three matches leave two spares, at -0.1 and 0.1. Depth alternates, and
        // the tilt runs through 0, 6 and -6 degrees. With one match or none, the loop adds no
        // spare.
        const float x = kSpareSpacing * (static_cast<float>(i) - static_cast<float>(matchCount) / 2);
        spares.emplace_back(engine::AddModel(box, "Spare", whole,
                                             {.Position = {x, kBoxHeight - kSpareSink, 0.05f * (i % 2)},
                                              .Euler = {0, 0, 6.0f * static_cast<float>(i % 3 - 1)}}));
    }

    Node& held = demon.LeftHand->AddChild("Match", kInHand);
    engine::AddModel(held, "Foot", engine::Mesh::Named("flick match/match foot", MatchFoot));
    Node& tip = held.AddChild("Tip", {.Position = {0, kMatchBreak, 0}});
    engine::AddModel(tip, "Top", engine::Mesh::Named("flick match/match top", MatchTop));
    Node& flame =
        art::AddEffect(tip, art::Effect::Fire, {0, kMatchLength - kMatchBreak, 0}, {.Scale = kFlameScale}).Node();
    flame.SetActive(false);
    // The flying match belongs to the scene and not to the hand, so the arm's swing does not carry
    // it along.
    Node& thrown = engine::AddModel(parent, "TossedMatch", whole);
    art::AddEffect(thrown, art::Effect::Fire, {0, kMatchLength, 0}, {.Scale = kFlameScale});
    thrown.SetActive(false);

    // This bundle is local, so events that need all of it copy it; the nodes and the demon it
    // refers to have to outlive the animator.
    const MatchParts parts{box, held, tip, flame, thrown, spares, demon};
    auto& animator = box.Add<engine::Animator>();
    animator
        .AddState("Hidden", parts.WithSpares(Clip().Offset(box, {{0, {0, kSunk, 0}}}).Stretch(held, {{0, Vec3(0)}}), 1))
        .AddState("MatchBox_Rise", BoxRise(parts))
        .AddState("Match1_Idle", Idle(parts));
    // Numbers run from 1, as in the names the manager builds from its index plus one.
    for (int match = 1; match <= matchCount; ++match) {
        animator.AddState(fmt::format("Match{}_Rise", match), Rise(parts, match))
            .AddState(fmt::format("Match{}_Success", match), Success(parts, match))
            .AddState(fmt::format("Match{}_Fail", match), Fail(parts, match));
    }
    return animator;
}

}  // namespace game::throw_match
