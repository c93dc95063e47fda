/*
 * RecipeOf turns an effect into a list of particle layers, built afresh on each call. Single,
 * Scatter, Fountain and Rising lay down how particles are born and move; the other helpers take
 * such a style by value, overwrite some fields and hand it on. The outermost call therefore wins
 * where two set the same field. Each layer's braces hold its style, its height and whether it
 * takes a tint, and layers drawn further back come first.
 */
#include "game/art/effects/recipes.h"

#include "engine/render/shapes.h"
#include "game/art/effects/pictures.h"
#include "game/art/palette.h"
#include "game/art/props/treasure.h"

namespace game::art {

using namespace engine;

namespace {

using Recipe = std::vector<EffectLayer>;

// Points pair a share of the particle's life with a factor. Here a particle starts at 0.35 of its
// size, is full at a fifth of its life and ends at nothing.
const Curve kPopAndShrink{{0, 0.35f}, {0.2f, 1}, {1, 0}};
const Curve kHoldAndShrink{{0, 0.5f}, {0.1f, 1}, {0.7f, 1}, {1, 0}};
const Curve kSpreadOut{{0, 0.15f}, {0.3f, 0.7f}, {1, 1}};
const Curve kFadeOut{{0, 1}, {0.3f, 0.85f}, {1, 0}};
const Curve kFadeInAndOut{{0, 0}, {0.15f, 1}, {0.65f, 1}, {1, 0}};
// Used for alpha where the size curve already ends at 0, so that particles vanish by shrinking and
// not by fading.
const Curve kSteady{{0, 1}, {1, 1}};

/// A style in these two colours.
ParticleStyle In(Color a, Color b, ParticleStyle style)
{
    // Overwrites whatever colours the style had; pass the same colour twice for a single one, as
    // Single does.
    style.ColorA = a;
    style.ColorB = b;
    return style;
}

/// Turns a burst into a steady stream.
ParticleStyle Endless(float perSecond, ParticleStyle style)
{
    style.Loops = true;
    // Clears a burst set earlier, such as the 1 that Single gives to the glow in Fire.
    style.Burst = 0;
    style.PerSecond = perSecond;
    return style;
}

/// One picture that stays where it is.
ParticleStyle Single(Texture picture, float size, float seconds, Color color, const Curve& growth, const Curve& alpha)
{
    // A burst of one with no speed; spreads whose two ends are equal leave no room for chance in
    // size or lifetime.
    return In(color, color,
              {.Duration = 0,
               .Burst = 1,
               .Speed = {0, 0},
               .Lifetime = {seconds, seconds},
               .FollowsNode = true,
               .Size = {size, size},
               .SizeOverLife = growth,
               .AlphaOverLife = alpha,
               .Picture = std::move(picture)});
}

ParticleStyle Flash(float size, Color color)
{
    return Single(pictures::Glow(), size, 0.3f, color, kSpreadOut, kFadeOut);
}

ParticleStyle Ripple(float size, float seconds, Color color)
{
    ParticleStyle ring = Single(pictures::Ring(), size, seconds, color, kSpreadOut, kFadeOut);
    ring.LiesFlat = true;
    return ring;
}

/// Pictures thrown every way, which slow down and shrink to nothing.
ParticleStyle Scatter(Texture picture, int count, Spread speed, Spread size, Spread lifetime, float lift = 0)
{
    // Sets no colours, so callers wrap it in In or a helper that calls it. A negative lift makes
    // the pieces fall, as the stars of Hit do with -4.
    return {.Duration = 0,
            .Burst = count,
            .BirthBox = Vec3(0.2f),
            .Speed = speed,
            .Lifetime = lifetime,
            .Acceleration = kUp * lift,
            .Drag = 4.5f,
            .Size = size,
            .Angle = {-20, 20},
            .Spin = {-50, 50},
            .SizeOverLife = kPopAndShrink,
            .AlphaOverLife = kSteady,
            .Picture = std::move(picture)};
}

ParticleStyle Glints(int count, Spread speed)
{
    return In(colors::kGold, Rgb(0xFFFBD8), Scatter(pictures::Sparkle(), count, speed, {0.35f, 0.75f}, {0.5f, 0.95f}));
}

ParticleStyle Sparks(int count, Spread speed, float lift)
{
    return In(colors::kLavaOrange, colors::kLavaYellow,
              Scatter(pictures::Spark(), count, speed, {0.18f, 0.34f}, {0.6f, 1.1f}, lift));
}

/// Things thrown upwards that fall back.
ParticleStyle Fountain(int count, Spread speed, Spread size, Spread lifetime)
{
    // Sets neither a picture nor a model, so the caller must add one: Splash sets Picture, while
    // Treasure and Confetti go through Tumbling. Leaving drag aside, a piece thrown straight up at
    // 8 against the pull of 16 climbs for half a second, to a height of 2.
    return {.Duration = 0,
            .Burst = count,
            .BirthBox = {0.3f, 0, 0.3f},
            .ConeDegrees = 28,
            .Speed = speed,
            .Lifetime = lifetime,
            .Acceleration = {0, -16, 0},
            .Size = size,
            .SizeOverLife = kHoldAndShrink,
            .AlphaOverLife = kSteady};
}

ParticleStyle Tumbling(Mesh model, ParticleStyle style)
{
    // Must wrap the finished style, since it replaces any Angle and Spin set before.
    style.Model = std::move(model);
    style.Angle = {0, 360};
    style.Spin = {300, 700};
    return style;
}

/// Pictures that float up from a patch of the floor.
ParticleStyle Rising(Texture picture, Spread speed, Spread size, Spread lifetime, float patch)
{
    // Sets neither Burst nor PerSecond: the caller chooses the rate, through Endless or, like the
    // motes of HolyBeam, by setting PerSecond itself.
    return {.Duration = 0,
            .BirthBox = {patch, 0.1f, patch},
            .ConeDegrees = 10,
            .Speed = speed,
            .Lifetime = lifetime,
            .Size = size,
            .Angle = {-10, 10},
            .SizeOverLife = kPopAndShrink,
            .AlphaOverLife = kSteady,
            .Picture = std::move(picture)};
}

Recipe Treasure(Money money)
{
    // The money refuses the tint so that the coins or gems keep the colours of their own mesh; the
    // flash and the glints take it.
    return {{Flash(2.6f, Rgb(0xFFF0A0, 0.8f))},
            {Tumbling(MoneyMesh(money), Fountain(14, {5, 8.5f}, {0.5f, 0.7f}, {0.8f, 1.1f})), 0, false},
            {Glints(8, {3, 6}), 0.5f}};
}

Recipe Confetti()
{
    const Mesh scrap = Mesh::Named("effect confetti", [] {
        // The second face is the first turned half round, so a tumbling scrap shows from both
        // sides.
        const MeshData face = shapes::Quad({0.24f, 0.14f}, Glowing(kWhite, 0.65f));
        return MeshData(face).Add(face, {.Euler = {0, 180, 0}});
    });
    ParticleStyle style = Tumbling(scrap, Fountain(16, {6, 15}, {0.7f, 1.2f}, {1.6f, 2.4f}));
    // These replace Fountain's values: a wider cone, with drag and a weaker pull, keeps light
    // paper in the air for longer than coins.
    style.ConeDegrees = 36;
    style.Drag = 2.6f;
    style.Acceleration = {0, -5.5f, 0};
    Recipe recipe;
    // One layer for each colour, each with its own copy of the style: six times 16 makes 96
    // scraps.
    for (const Color color :
         {colors::kRuby, colors::kLemon, colors::kMint, colors::kAqua, colors::kViolet, colors::kOrange}) {
        recipe.push_back({In(color, color, style)});
    }
    return recipe;
}

ParticleStyle Soot(ParticleStyle style)
{
    // Replaces the size and alpha curves of the style it is given: smoke swells until 0.45 of its
    // life, then shrinks to half while it fades.
    style.SizeOverLife = {{0, 0.3f}, {0.45f, 1}, {1, 0.5f}};
    style.AlphaOverLife = kFadeInAndOut;
    return In(Rgb(0x54466E, 0.9f), Rgb(0x8A7CA4, 0.9f), std::move(style));
}

ParticleStyle OuterFlames(ParticleStyle style)
{
    style.EndTint = Rgb(0xF04860);
    return In(Rgb(0xFF5A14), Rgb(0xFF8A14), std::move(style));
}

ParticleStyle InnerFlames(ParticleStyle style)
{
    style.EndTint = Rgb(0xFFA030);
    // Raised here while OuterFlames leaves it alone, to set the bright core apart from the flames
    // around it.
    style.Order = 1;
    return In(Rgb(0xFFD232), Rgb(0xFFF08A), std::move(style));
}

Recipe FireBurst()
{
    // The soot comes first because it belongs behind the fire. It and the inner flames keep their
    // colours when the effect is tinted.
    return {{Soot(Scatter(pictures::Puff(), 6, {1.5f, 3}, {0.8f, 1.2f}, {0.7f, 1}, 7)), 0, false},
            {Flash(4.5f, Rgb(0xFFA020, 0.9f))},
            {OuterFlames(Scatter(pictures::Flame(), 16, {2.5f, 5.5f}, {1, 1.5f}, {0.45f, 0.75f}, 9))},
            {InnerFlames(Scatter(pictures::Flame(), 10, {1, 3.2f}, {0.7f, 1.1f}, {0.35f, 0.6f}, 8)), 0, false},
            {Sparks(14, {5, 10}, 2)}};
}

Recipe Fire()
{
    // Makes any style part of a lasting fire that moves with its node. Endless is applied last, so
    // the rate given here replaces any burst.
    const auto burning = [](float perSecond, ParticleStyle style) {
        style.Prewarms = true;
        style.FollowsNode = true;
        return Endless(perSecond, std::move(style));
    };
    // Four glows a second that live 0.6 seconds overlap by two or three, and each rises and falls
    // in alpha, so the light flickers softly without gaps.
    ParticleStyle glow =
        Single(pictures::Glow(), 2.6f, 0.6f, Rgb(0xFF8A20, 0.4f), kSteady, {{0, 0}, {0.5f, 1}, {1, 0}});
    glow.Blend = Blending::Screen;
    ParticleStyle outer = OuterFlames(Rising(pictures::Flame(), {0.9f, 1.6f}, {0.7f, 1.05f}, {0.55f, 0.8f}, 0.42f));
    ParticleStyle inner = InnerFlames(Rising(pictures::Flame(), {0.6f, 1.1f}, {0.45f, 0.65f}, {0.4f, 0.6f}, 0.22f));
    outer.Tallness = inner.Tallness = 1.25f;
    // At 20 a second and about 0.7 seconds of life, some 14 outer flames burn at once. The sparks
    // are made with a count of 0, as their rate comes from burning.
    return {{burning(4, glow), 0.55f},
            {burning(20, outer), 0.26f},
            {burning(14, inner), 0.2f, false},
            {burning(4, Sparks(0, {0.5f, 2}, 7)), 0.7f}};
}

Recipe Splash(Color deep, Color pale)
{
    ParticleStyle drops = In(deep, pale, Fountain(24, {3.5f, 7}, {0.12f, 0.34f}, {0.5f, 0.85f}));
    // Fountain leaves the picture open, so it is filled in here.
    drops.Picture = pictures::Drop();
    return {{Ripple(3, 0.7f, pale), 0.05f},
            {In(deep, pale, Scatter(pictures::Puff(), 7, {1.5f, 3}, {0.45f, 0.7f}, {0.3f, 0.5f})), 0.25f},
            {drops}};
}

Recipe HolyBeam()
{
    constexpr float kSeconds = 1.4f;
    constexpr float kHeight = 8;
    const auto shaft = [](float width, Color color) {
        ParticleStyle style = Single(pictures::Beam(), width, kSeconds, color, kSteady, kFadeInAndOut);
        // Width times Tallness is kHeight, so the wide and the narrow shaft are equally high: 8 /
        // 2.3 is about 3.5.
        style.Tallness = kHeight / width;
        style.StandsUpright = true;
        return style;
    };
    ParticleStyle motes =
        In(colors::kGold, kWhite, Rising(pictures::Sparkle(), {2, 4.5f}, {0.3f, 0.6f}, {0.7f, 1.1f}, 1.5f));
    // Motes are born for 0.84 seconds, about 25 in all; the last can live 1.1 seconds more and so
    // outlast the shafts by about half a second.
    motes.Duration = kSeconds * 0.6f;
    motes.PerSecond = 30;
    motes.Order = 1;
    // The shafts are centred at 3.76, a little under half their height of 8, which sinks the
    // curved foot of the picture slightly into the floor. The inner one keeps its pale colour
    // under a tint.
    return {{Ripple(3.4f, 0.8f, colors::kHolyLight), 0.05f},
            {shaft(2.3f, colors::kHolyLight.WithAlpha(0.6f)), kHeight * 0.47f},
            {shaft(1.2f, Rgb(0xFFFCE6, 0.7f)), kHeight * 0.47f, false},
            {motes, 0.2f}};
}

}  // namespace

std::vector<EffectLayer> RecipeOf(Effect effect)
{
    // There is no default label, so a compiler can warn when an effect has no case.
    switch (effect) {
        case Effect::Puff: return {{Scatter(pictures::Puff(), 12, {2, 4.5f}, {0.6f, 1.1f}, {0.45f, 0.75f}, 2)}};
        case Effect::Sparkles: return {{Flash(2.6f, Rgb(0xFFF0A0, 0.8f))}, {Glints(18, {3, 7})}};
        case Effect::Hit:
            return {{Single(pictures::Rays(), 3, 0.25f, kWhite, kSpreadOut, kFadeOut), 0, false},
                    {In(colors::kGold, colors::kLemon,
                        Scatter(pictures::Star(), 8, {5, 8}, {0.4f, 0.65f}, {0.45f, 0.7f}, -4))}};
        case Effect::Hearts:
            return {{In(colors::kRuby, colors::kPink,
                        Scatter(pictures::Heart(), 9, {2, 4.5f}, {0.4f, 0.7f}, {0.9f, 1.3f}, 6))}};
        case Effect::Confetti: return Confetti();
        case Effect::Coins: return Treasure(Money::Coin);
        case Effect::Gems: return Treasure(Money::Gem);
        case Effect::FireBurst: return FireBurst();
        case Effect::Smoke: return {{Soot(Scatter(pictures::Puff(), 11, {1, 3}, {0.7f, 1.2f}, {0.8f, 1.3f}, 6))}};
        case Effect::Splash: return Splash(colors::kAqua, Rgb(0xE6FBFF));
        case Effect::LavaSplash: return Splash(Rgb(0xFF6A14), colors::kLavaYellow);
        case Effect::HolyBeam: return HolyBeam();
        case Effect::Shockwave:
            // Slightly different heights keep the two flat rings out of the same plane.
            return {{Ripple(5, 0.55f, kWhite), 0.05f}, {Ripple(3.2f, 0.7f, colors::kPaleGold), 0.06f}};
        case Effect::Fire: return Fire();
        case Effect::RisingSmoke:
            return {{Endless(6, Soot(Rising(pictures::Puff(), {0.9f, 1.4f}, {0.6f, 1}, {1.3f, 1.9f}, 0.3f)))}};
        case Effect::SparkleTrail: return {{Endless(16, Glints(0, {0.8f, 2.4f}))}};
        case Effect::FireTrail:
            return {
                {Endless(36, OuterFlames(Rising(pictures::Flame(), {0.4f, 1}, {0.55f, 0.85f}, {0.35f, 0.55f}, 0.2f)))},
                {Endless(26, InnerFlames(Rising(pictures::Flame(), {0.3f, 0.7f}, {0.35f, 0.5f}, {0.25f, 0.35f}, 0.1f))),
                 0, false}};
    }
    // Reached when the value matches no case; the caller then gets a list without layers.
    return {};
}

}  // namespace game::art
