/*
 * Produces repeatable random numbers from a 64-bit state. Each draw goes through NextBits, which
 * advances the state, so the number and order of draws decide all later results. Two generators
 * live in the application's state, one for rules and one for decoration, and SeedRandom replaces
 * both together.
 */
#include "engine/core/random.h"

#include <bit>

#include "engine/core/app_state.h"

namespace engine {
namespace {

// A 64-bit linear congruence whose output is scrambled by a shift and a rotation.
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// Must be odd, or the state would not run through all 2^64 values before repeating.
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
/// A float has 24 significant bits; with more, rounding could reach 1.
constexpr int kFloatBits = 24;

struct Generators {
    RandomGenerator Rules{1};
    RandomGenerator Decor{~std::uint64_t{1}};
};

}  // namespace

RandomGenerator::RandomGenerator(std::uint64_t seed) : _state(seed + kIncrement)
{
    // One discarded step multiplies the seed in, so neighbouring seeds do not start from
    // neighbouring states.
    NextBits();
}

std::uint32_t RandomGenerator::NextBits()
{
    // The output comes from the old state; the multiplication is meant to wrap at 64 bits.
    const std::uint64_t old = std::exchange(_state, _state * kMultiplier + kIncrement);
    // The top five bits choose the rotation, 0 to 31.
    return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

float RandomGenerator::Value()
{
    // The largest result is 16777215 / 16777216, just below 1.
    return static_cast<float>(NextBits() >> (32 - kFloatBits)) / (1 << kFloatBits);
}

int RandomGenerator::Range(int min, int max)
{
    // An empty range draws nothing, so the sequence does not move on.
    if (max <= min) {
        return min;
    }
    // Widened first, because max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 bits down to 0..span - 1: for -2 to 3 the span is 5, and bits of 2^31 give 2,
    // hence 0.
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() * span >> 32));
}

float RandomGenerator::Range(float min, float max)
{
    return min + (max - min) * Value();
}

Vec2 RandomGenerator::InsideUnitCircle()
{
    const float angle = Range(0.0f, 360.0f);
    // The square root spreads points evenly by area: a quarter of them fall within half the
    // radius.
    return Vec2(CosDegrees(angle), SinDegrees(angle)) * glm::sqrt(Value());
}

Vec3 RandomGenerator::InsideUnitSphere()
{
    const Vec3 direction = OnUnitSphere();
    // The cube root does the same by volume: 0.125 gives a radius of 0.5.
    return direction * glm::pow(Value(), 1.0f / 3);
}

Vec3 RandomGenerator::OnUnitSphere()
{
    // Equal slices of height cover equal areas of a sphere, so an even height gives an even
    // spread. At height 0.6 the ring's radius is 0.8.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 360.0f);
    const float radius = glm::sqrt(1 - height * height);
    return {CosDegrees(angle) * radius, height, SinDegrees(angle) * radius};
}

RandomGenerator& Random()
{
    return AppState<Generators>().Rules;
}

RandomGenerator& DecorRandom()
{
    return AppState<Generators>().Decor;
}

void SeedRandom(std::uint64_t seed)
{
    AppState<Generators>() = {RandomGenerator(seed), RandomGenerator(~seed)};
}

}  // namespace engine
