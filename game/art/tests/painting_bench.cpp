#include <benchmark/benchmark.h>

#include "engine/render/assets.h"
#include "engine/testing/test_app.h"
#include "game/art/ui/decor.h"
#include "game/art/ui/mascots.h"

namespace game::art::ui {
namespace {

/// The pictures that hold up the first frame longest: painted on one thread each, they set how soon it can be drawn.
void Paint(benchmark::State& state, const engine::Sprite& sprite)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(sprite.Picture.Asset()->Paint());
    }
}

void PaintMascotFace(benchmark::State& state)
{
    const engine::TestApp app;
    Paint(state, MascotFace(true, Mood::Glad));
}
BENCHMARK(PaintMascotFace)->Unit(benchmark::kMillisecond);

void PaintMascotWing(benchmark::State& state)
{
    const engine::TestApp app;
    Paint(state, MascotWing(true));
}
BENCHMARK(PaintMascotWing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game::art::ui
