/*
 * Counts the living particles of one system while the app is stepped, to check emission, stopping
 * and placement. Each count makes a new ParticleSimulation, so it cannot lean on the simulation
 * object of the count before.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_simulation.h"
#include "engine/testing/test_app.h"

namespace engine {
namespace {

class ParticleTest : public testing::Test {
protected:
    std::size_t Living() { return ParticleSimulation(_system).Advance().size(); }

    // Declared first so that the app exists when the initialiser of _system asks for the scene.
    TestApp _app;
    ParticleSystem& _system = SceneRoot().AddChild("Effect").Add<ParticleSystem>();
};

TEST_F(ParticleTest, EmitsTheSameHoweverSeldomItIsDrawn)
{
    _system.Style = {.Duration = 0.95f, .Burst = 5, .PerSecond = 10, .Lifetime = {3, 3}};
    // Each step divides 84, so the rounds all end on the same frame; 5 from the burst and 10 at
    // the steady rate make 15.
    for (const int framesBetweenDrawings : {1, 7, 84}) {
        _system.Node().SetActive(false).SetActive(true);
        _system.Play();
        for (int frame = 0; frame < 84; frame += framesBetweenDrawings) {
            Living();
            _app.Step(framesBetweenDrawings);
        }
        EXPECT_EQ(Living(), 15U) << framesBetweenDrawings;
    }
}

TEST_F(ParticleTest, AStoppedLoopPlaysOutOnItsOwnTime)
{
    _system.Style = {.Loops = true, .Prewarms = true, .PerSecond = 20};
    _system.PlaysOnEnable = true;
    _app.Step();
    EXPECT_NEAR(static_cast<double>(Living()), 20, 1);

    _system.Stop();
    Time::SetScale(0);
    _app.Run(2);
    EXPECT_TRUE(_system.IsPlaying());

    Time::SetScale(1);
    _app.Run(0.5);
    // About 20 alive at 20 a second means lives of about a second: half are left after 0.5 s, none
    // after 1.1 s.
    EXPECT_NEAR(static_cast<double>(Living()), 10, 1);
    _app.Run(0.6);
    EXPECT_FALSE(_system.IsPlaying());
}

TEST_F(ParticleTest, EachHandfulStaysWhereItWasEmitted)
{
    _system.Style.Speed = {0, 0};
    _system.Emit(1);
    // Nothing is simulated between the two calls, so the first particle must keep the place from
    // before the move.
    _system.Node().SetPosition({5, 0, 0});
    _system.Emit(1);

    const std::vector<ParticleLook> particles = ParticleSimulation(_system).Advance();
    ASSERT_EQ(particles.size(), 2U);
    EXPECT_FLOAT_EQ(particles[1].Position.x - particles[0].Position.x, 5);
    _system.Clear();
    EXPECT_EQ(Living(), 0U);
}

}  // namespace
}  // namespace engine
