/*
 * Builds the hoard on its altar and the animator that shows it waiting, falling and burning. The
 * notes hang on a node of their own below the hoard, so the clips can squash them to nothing while
 * the cinders, the fire and the effects beside them keep their size. The state names are those the
 * mini-game manager plays, and it waits out the length of each clip before its next step.
 */
#include "engine/render/mesh_renderer.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/scenery/rocks.h"
#include "game/minigames/throw_match/scene/match_meshes.h"
#include "game/minigames/throw_match/scene/pieces.h"

namespace game::throw_match {
namespace {

using engine::Clip;
using engine::Node;
using engine::Vec3;

constexpr float kHoardScale = 1.4f;
constexpr float kAltarRadius = 1.2f;
constexpr int kAltarVariant = 4;
constexpr float kFireScale = 1.5f;
constexpr Vec3 kGlowPlace{0, 0.5f, 0.5f};
constexpr float kGlowSize = 3.4f;
constexpr Vec3 kTwinklesPlace{0, 0.6f, -0.2f};
constexpr Vec3 kTwinklesBox{1.8f, 1.1f, 0.8f};
constexpr int kTwinkles = 8;

// The hoard drops onto its altar from a little above, growing as it comes, so that it never rises into the HUD.
constexpr float kDropHeight = 1.4f;
// The drop, the squash and the landing effects share this moment, so they stay together when it is
// changed.
constexpr float kLandsAt = 0.45f;
// The match box starts to rise only when this time is over, which leaves 0.35 seconds after the
// landing for the notes to settle.
constexpr float kFallSeconds = 0.8f;

// It burns for a while, shrinks to a glowing heap, and smokes.
constexpr float kBurnSeconds = 2.4f;
constexpr float kCheersAt = 0.35f;
constexpr float kPaysAt = 0.3f;
constexpr float kCindersAt = 1.5f;
constexpr float kSmokesAt = 1.9f;
constexpr Vec3 kAboveHoard{0, 1.6f, -0.4f};

Clip Fall(Node& notes, Node& hoard)
{
    // The notes hit the altar at 0.45 seconds wide and flat (1.18 by 0.78), spring up a little too
    // tall at 0.6, and are back at their full size at 0.8.
    return Clip(kFallSeconds)
        .Offset(notes, {{0, {0, kDropHeight, 0}}, {kLandsAt, Vec3(0), engine::Ease::InQuad}})
        .Stretch(notes, {{0, Vec3(0.3f)},
                         {kLandsAt * 0.8f, Vec3(0.95f)},
                         {kLandsAt, Vec3(1.18f, 0.78f, 1.18f)},
                         {kLandsAt + 0.15f, Vec3(0.95f, 1.06f, 0.95f)},
                         {kFallSeconds, Vec3(1)}})
        .Event(kLandsAt, [&hoard] {
            art::PlayEffect(hoard, art::Effect::Puff, hoard.Position(), {.Scale = 1.6f});
            art::PlayEffect(hoard, art::Effect::Shockwave, hoard.Position());
        });
}

Clip Burn(Node& notes, Node& cinders, Node& fire, Node& hoard, art::Figure& demon)
{
    // Cinders and notes overlap on purpose of the timing: the cinders appear at 1.5 seconds and
    // grow until 2.0, while the notes sink to no height by 1.9, so the altar does not stand empty
    // in between. The events keep references to the hoard and the demon, which therefore have to
    // outlive the animator.
    return Clip(kBurnSeconds)
        .Active(fire, {{0, true}})
        .Active(cinders, {{0, false}, {kCindersAt, true}})
        .Stretch(cinders, {{kCindersAt, Vec3(0.2f)}, {kCindersAt + 0.5f, Vec3(1), engine::Ease::OutBack}})
        .Stretch(notes, {{0, Vec3(1)},
                         {0.2f, Vec3(1.08f, 0.94f, 1.08f)},
                         {kCindersAt, Vec3(0.9f, 0.45f, 0.9f)},
                         {kCindersAt + 0.4f, Vec3(0.5f, 0, 0.5f)}})
        .Event(0, [&hoard] { art::PlayEffect(hoard, art::Effect::FireBurst, kHoardTop, {.Scale = 1.8f}); })
        .Event(kPaysAt, [&hoard] { art::PlayEffect(hoard, art::Effect::Gems, kHoardSpot + kAboveHoard); })
        .Event(kCheersAt, [&demon] { demon.Animator->SetTrigger(demon_moves::kCheer); })
        .Event(kSmokesAt,
               [&hoard] { art::PlayEffect(hoard, art::Effect::Smoke, kHoardTop, {.Scale = 0.9f, .Tint = kSmoke}); });
}

}  // namespace

engine::Animator& AddHoard(Node& parent, art::Figure& demon)
{
    art::AddRock(parent, kHoardSpot, kAltarRadius, kAltarVariant);
    Node& hoard = parent.AddChild("MoneyStack", {.Position = kHoardSpot});
    Node& notes = hoard.AddChild("Notes", {.Scale = Vec3(kHoardScale)});
    engine::AddModel(notes, "Hoard", engine::Mesh::Named("flick match/hoard", Hoard));
    // Treasure shines, and goes out with the notes as they burn.
    art::AddGlow(notes, kGlowPlace, kGlowSize, art::colors::kPaleGold.WithAlpha(0.45f));
    art::AddTwinkles(notes, kTwinklesPlace, kTwinklesBox, kTwinkles);
    Node& cinders = engine::AddModel(hoard, "Cinders", engine::Mesh::Named("flick match/cinders", Cinders));
    // Cinders and fire stay off until the burn clip switches them on, the fire at its start and
    // the cinders at 1.5 seconds.
    cinders.SetActive(false);
    Node& fire = art::AddEffect(hoard, art::Effect::Fire, {0, 0.3f, 0}, {.Scale = kFireScale}).Node();
    fire.SetActive(false);

    auto& animator = hoard.Add<engine::Animator>();
    // Holds the notes at zero size, so the altar is bare until the fall begins.
    animator.AddState("Waiting", Clip().Stretch(notes, {{0, Vec3(0)}}))
        .AddState("MoneyStack_Fall", Fall(notes, hoard))
        .AddState("MoneyStack_Burn", Burn(notes, cinders, fire, hoard, demon));
    return animator;
}

}  // namespace game::throw_match
