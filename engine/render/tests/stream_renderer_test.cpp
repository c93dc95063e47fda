/*
 * Pours a red stream from a spout, runs the app for a set time, and checks the spine, the landing,
 * the flow and the tube's mesh. The fixture supplies the app, an offscreen context, a renderer and
 * a camera, and Pour adds a spout with its stream. The tests then move the spout, change the
 * ground or stop the pour, and step on to see how the stream follows.
 */
#include "engine/render/stream_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/testing/test_app.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
constexpr float kPourSpeed = 1.2f;
constexpr float kRadius = 0.2f;
constexpr Vec3 kSideways{0, 90, 0};
constexpr Vec3 kDownwards{90, 0, 0};

class StreamTest : public testing::Test {
protected:
    StreamTest()
    {
        // With a plain blue backdrop, a pixel that misses the stream cannot come out red.
        _camera.Clear = Backdrop::SolidColor;
        _camera.BackgroundColor = kBlue;
    }

    StreamRenderer& Pour(Vec3 spoutEuler)
    {
        Node& spout = SceneRoot().AddChild("Spout", {.Position = {0, 2, 0}, .Euler = spoutEuler});
        StreamRenderer& stream = AddStream(SceneRoot(), spout);
        stream.Speed = kPourSpeed;
        stream.Radius = kRadius;
        stream.Material.Tint = kRed;
        return stream;
    }

    /// The widest that the tube is at the spout's height, measured from the spout's vertical.
    static float WidthAtSpout(const StreamRenderer& stream)
    {
        constexpr float kNear = 0.01f;
        float widest = 0;
        for (const Vertex& vertex : stream.Mesh.Data().Vertices) {
            if (std::abs(vertex.Position.y - stream.Spout->Position().y) < kNear) {
                // This is the distance from the y axis, so it holds only while the spout stands at
                // x = 0 and z = 0, where Pour puts it.
                widest = std::max(widest, glm::length(Vec2(vertex.Position.x, vertex.Position.z)));
            }
        }
        return widest;
    }

    // Members are built in this order and destroyed in reverse, so the app is there before the
    // camera is added to the scene, and the context outlives the renderer.
    TestApp _app;
    OffscreenContext _context{{180, 320}};
    Renderer _renderer;
    Camera& _camera = SceneRoot().AddChild("Camera", {.Position = {0, 1, -8}}).Add<Camera>();
};

TEST_F(StreamTest, FallsFromTheSpoutToTheGroundUnderItAndIsDrawn)
{
    struct Case {
        const char* Ground;
        std::function<float(Vec3)> Height;
        // Speed times falling time gives x: 1.2 * 0.639 = 0.766 on the floor and 1.2 * 0.452 =
        // 0.542 on the shelf, just past its edge.
        Vec3 Landing;
    };
    // Leaving at 1.2 a second from a height of 2, it lands after sqrt(2 * 2 / 9.81) s, or after sqrt(2 / 9.81) s on
    // a shelf of height 1 that begins at x = 0.5.
    const Case cases[] = {{"floor", {}, {0.766f, 0, 0}},
                          {"shelf", [](Vec3 point) { return point.x < 0.5f ? 0.0f : 1.0f; }, {0.542f, 1, 0}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Ground);
        StreamRenderer& stream = Pour(kSideways);
        stream.Ground = each.Height;
        _app.Run(1.5);
        ASSERT_TRUE(stream.Landing());
        EXPECT_NEAR(stream.Landing()->x, each.Landing.x, 0.02f);
        EXPECT_FLOAT_EQ(stream.Landing()->y, each.Landing.y);
        EXPECT_FLOAT_EQ(stream.Spine().front().y, 2);
        EXPECT_FLOAT_EQ(stream.Flow(), 1);

        const Vec3 middle = stream.Spine()[stream.Spine().size() / 2];
        _renderer.DrawFrame();
        const glm::ivec2 pixel(Vec2(_camera.WorldToViewport(middle)) * Vec2(Screen::Resolution()));
        EXPECT_EQ(_renderer.Capture().At(pixel.x, pixel.y), kRed);
        // The stream is still read after its node is destroyed, which relies on nodes being freed
        // only as a frame ends. The step after it finishes such a frame, so the next case starts
        // without this stream.
        stream.Node().Destroy();
        stream.Spout->Destroy();
        _app.Step();
    }
}

TEST_F(StreamTest, TrailsBehindASpoutThatMoves)
{
    StreamRenderer& stream = Pour(kDownwards);
    _app.Run(1);
    constexpr float kSpoutSpeed = 2;
    for (int frame = 0; frame < 60; ++frame) {
        stream.Spout->SetPosition(stream.Spout->Position() + kForward * (kSpoutSpeed / 60));
        _app.Step();
    }
    // What lands left the spout about half a second ago, when it stood a unit back, and took a little of its speed.
    const float spout = stream.Spout->Position().z;
    ASSERT_TRUE(stream.Landing());
    EXPECT_FLOAT_EQ(stream.Spine().front().z, spout);
    EXPECT_LT(stream.Landing()->z, spout - 0.5f);
    // Falling 2 units from a downward speed of 1.2 takes about 0.53 s, in which the spout moves
    // 1.06 units. The speed the liquid inherits can only shorten that lag.
    EXPECT_GT(stream.Landing()->z, spout - 1.1f);
    // The spine runs from the spout to the landing, so z may not grow along it beyond rounding.
    for (std::size_t i = 1; i < stream.Spine().size(); ++i) {
        ASSERT_LE(stream.Spine()[i].z, stream.Spine()[i - 1].z + 1e-4f) << "point " << i;
    }
}

TEST_F(StreamTest, ThinsAtTheSpoutWhenThePourStopsAndFallsAwayWhole)
{
    StreamRenderer& stream = Pour(kDownwards);
    _app.Run(1);
    EXPECT_NEAR(WidthAtSpout(stream), kRadius, 0.03f);

    stream.Speed = 0;
    _app.Run(stream.Swell / 2);
    EXPECT_LT(WidthAtSpout(stream), kRadius * 0.8f);
    EXPECT_TRUE(stream.Landing());

    // One and a half swells after the stop nothing more flows, and the top of the stream has left
    // the spout's height of 2.
    _app.Run(stream.Swell);
    EXPECT_FLOAT_EQ(stream.Flow(), 0);
    EXPECT_LT(stream.Spine().front().y, 2);
    _app.Run(1);
    EXPECT_TRUE(stream.Spine().empty());
    EXPECT_FALSE(stream.Landing());
    EXPECT_TRUE(stream.Mesh.Data().Vertices.empty());
}

}  // namespace
}  // namespace engine
