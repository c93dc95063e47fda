#include "game/art/characters/vanish.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/testing/test_app.h"

namespace game::art {
namespace {

using engine::Vec3;

/// A figure ten units before a camera at the origin that looks along +z, where its top is high on the screen from a
/// height of about zero.
struct Flight {
    const char* Name;
    float From = 0;
    float To = 0;
    bool Goes = false;
};

TEST(VanishBeforeBand, AFigureGoesOnlyWhenItRisesTowardsTheTopBand)
{
    const Flight flights[] = {
        {.Name = "a hop of a figure that stands high on the screen", .From = 0.5f, .To = 0.65f},
        {.Name = "a rise that stays low on the screen", .From = -4, .To = -3},
        {.Name = "a flight up out of the play", .From = -2, .To = 8, .Goes = true},
    };
    for (const Flight& flight : flights) {
        SCOPED_TRACE(flight.Name);
        engine::TestApp app;
        engine::Screen::SetResolution({540, 960});
        engine::SceneRoot().AddChild("Camera").Add<engine::Camera>();
        engine::Node& figure = engine::SceneRoot().AddChild("Figure", {.Position = {0, flight.From, 10}});
        figure.Add<VanishBeforeBand>();
        app.Step();

        figure.SetPosition({0, flight.To, 10});
        app.Run(0.5);
        EXPECT_EQ(figure.LocalScale().x < 0.01f, flight.Goes);
        EXPECT_EQ(figure.Parent()->Children().size() > 2, flight.Goes) << "the sparkles play beside it";
    }
}

}  // namespace
}  // namespace game::art
