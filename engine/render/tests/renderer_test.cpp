/*
 * Draws small scenes through an offscreen GL context and checks the pixels that come back, or the
 * triangles and draw calls that a frame reports. The fixture starts the app, the context and the
 * renderer in that order and sets one camera at z = -20 before a blue backdrop, looking towards
 * larger z. Seen draws a new frame on each call, so a change to the scene shows in the next
 * reading. Flat content goes through Sketch, whose function runs while a frame is drawn and may
 * read the test's variables at that moment.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <fmt/core.h>
#include <atomic>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/screen_layer.h"
#include "engine/render/shapes.h"
#include "engine/testing/test_app.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Layer kOtherLayer = 9;

/// A screen layer that draws whatever it is told to.
class Sketch : public ScreenLayer {
public:
    explicit Sketch(std::function<void(DrawList&)> draw) : _draw(std::move(draw)) {}
    void Draw(DrawList& list) override { _draw(list); }

private:
    std::function<void(DrawList&)> _draw;
};

void Cover(DrawList& list, const Texture& texture, Color tint)
{
    // A corner's uv also gives its place, so the texture's (0, 0) falls on the screen's origin and
    // its (1, 1) on the opposite corner. An empty texture leaves the plain tint.
    const auto corner = [tint](Vec2 uv) { return FlatVertex{uv * Screen::Size(), uv, tint}; };
    list.AddQuad(texture, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

Mesh Ball()
{
    // A named mesh is built once for all that ask for the name, so within a test one name must
    // stand for one shape.
    return Mesh::Named("ball", [] { return shapes::Sphere(1, {}); });
}

Material Plain(Color color)
{
    // Unlit, so that a pixel shows the tint itself and can be compared exactly.
    return {.Shade = Shading::Unlit, .Tint = color};
}

class RendererTest : public testing::Test {
protected:
    static Camera& AddCamera(Backdrop clear, Layer layer = kDefaultLayer)
    {
        // Cameras made here all stand in the same place, so a point found through _camera lies at
        // the same share of another camera's picture if the proportions are equal.
        auto& camera = SceneRoot().AddChild("Camera", {.Position = {0, 0, -20}}).Add<Camera>();
        camera.Clear = clear;
        camera.BackgroundColor = kBlue;
        camera.CullingMask = MaskOf(layer);
        return camera;
    }

    /// What a new frame shows at a point of the world.
    Color Seen(Vec3 point)
    {
        _renderer.DrawFrame();
        // The viewport runs from 0 to 1 with y upwards, as the bitmap's rows do: a point on the
        // camera's axis gives (0.5, 0.5), which is pixel (90, 160) of 180 by 320. The place is
        // worked out with _camera, whichever camera drew there.
        const glm::ivec2 pixel(Vec2(_camera.WorldToViewport(point)) * Vec2(Screen::Resolution()));
        return _renderer.Capture().At(pixel.x, pixel.y);
    }

    // Members are made from top to bottom and destroyed from bottom to top, so the app and the
    // context are there for the renderer's whole life, its destructor included.
    TestApp _app;
    OffscreenContext _context{{180, 320}};
    Renderer _renderer;
    Camera& _camera = AddCamera(Backdrop::SolidColor);
};

TEST_F(RendererTest, NearThingsHideFarOnesEvenWhenMirroredOrFlattened)
{
    // The line of sight through (2, 3, 0) goes on into this ball, so green shows as soon as the
    // quad does not cover it.
    AddModel(SceneRoot(), "Far", Ball(), {.Position = {2, 3, 4}, .Scale = Vec3(2)}, Plain(kGreen));
    Node& near = AddModel(SceneRoot(), "Near",
                          Mesh::Named("quad",
                                      [] {
                                          return shapes::Quad({2, 2}, {});
                                      }),
                          {.Position = {2, 3, 0}}, Plain(kRed));
    // Mirroring reverses the winding of the quad's triangles, and flattening gives it a matrix
    // without an inverse; neither may make it vanish.
    for (const Vec3& scale : {Vec3(1), Vec3(-1, 1, 1), Vec3(1, 1, 0)}) {
        near.SetLocalScale(scale);
        EXPECT_EQ(Seen({2, 3, 0}), kRed);
    }
    EXPECT_EQ(Seen({-2, 3, 0}), kBlue);

    // Half a turn about y shows the quad's back, which is left out until the material is
    // double-sided.
    near.SetLocalScale(1).SetLocalEuler({0, 180, 0});
    EXPECT_EQ(Seen({2, 3, 0}), kGreen);
    near.Get<MeshRenderer>().Material.IsDoubleSided = true;
    EXPECT_EQ(Seen({2, 3, 0}), kRed);
}

// The writer marks pixels with its mask value and puts no colour there. A model drawn inside shows
// only at pixels that carry its own value, even with another model in front.
TEST_F(RendererTest, AMaskWindowShowsWhatIsDrawnInsideItThroughWhatStandsInFrontAndNothingElsewhere)
{
    constexpr std::uint8_t kLens = 1;
    const Material writer{.Shade = Shading::Unlit, .Masking = Masking::Writes, .Mask = kLens};
    Material inside = Plain(kRed);
    inside.Masking = Masking::DrawnInside;
    inside.Mask = kLens;
    Material otherWindow = inside;
    // No model writes the value 2, so whatever has this material is without a window and must not
    // show.
    otherWindow.Mask = kLens + 1;

    AddModel(SceneRoot(), "Body", Ball(), {.Position = {0, 0, 0}, .Scale = Vec3(1.5f)}, Plain(kGreen));
    AddModel(SceneRoot(), "Bones", Ball(), {.Position = {0, 0, 2}, .Scale = Vec3(3)}, inside);
    Material marrow = inside;
    marrow.Tint = kWhite;
    // Its centre, at z = 1, is nearer to the camera than that of the bones at z = 2, and its white
    // is what the lens must show on the axis.
    AddModel(SceneRoot(), "Marrow", Ball(), {.Position = {0, 0, 1}, .Scale = Vec3(0.3f)}, marrow);
    AddModel(SceneRoot(), "Elsewhere", Ball(), {.Position = {0, 0, 2}, .Scale = Vec3(3)}, otherWindow);
    AddModel(SceneRoot(), "Lens", Ball(), {.Position = {0, 0, -2}, .Scale = Vec3(0.6f)}, writer);
    AddModel(SceneRoot(), "EmptyLens", Ball(), {.Position = {0, 5, -2}, .Scale = Vec3(0.6f)}, writer);

    EXPECT_EQ(Seen({0, 0, -2}), kWhite) << "inside the window, the nearer of the two drawn inside it";
    // 0.45 is within the lens's radius of 0.6 but beyond the marrow's 0.3, which leaves the bones
    // to be seen.
    EXPECT_EQ(Seen({0.45f, 0, -2}), kRed) << "inside the window, through the body in front";
    EXPECT_EQ(Seen({1.2f, 0, 0}), kGreen) << "outside it, the body hides the bones";
    // The bones, of radius 3, reach this point and the body, of radius 1.5, does not, so red here
    // would mean that they were drawn outside their window.
    EXPECT_EQ(Seen({2.6f, 0, 2}), kBlue) << "outside it, the bones are not drawn at all";
    EXPECT_EQ(Seen({0, 5, -2}), kBlue) << "a window draws nothing of its own";
}

TEST_F(RendererTest, TheSunCastsShadowsAndALampLightsThem)
{
    SceneRoot().AddChild("Sun", {.Euler = {45, 0, 0}}).Add<Light>().Type = Light::Kind::Sun;
    AddModel(SceneRoot(), "Wall", Mesh::Named("wall", [] { return shapes::Quad({20, 20}, {}); }));
    // Turned by 45 degrees, the sun shines downwards and away from the camera in equal parts: from
    // (0, 3, -3) the shadow falls 3 lower and 3 further on, at the wall's origin. The point at y =
    // -4 stays lit for comparison.
    AddModel(SceneRoot(), "Ball", Ball(), {.Position = {0, 3, -3}});
    const float shaded = Seen(Vec3(0)).r;
    EXPECT_LT(shaded, Seen({0, -4, 0}).r - 0.1f);

    // The lamp hangs two units in front of the shadowed point, and the sun's shadow must not take
    // away its light.
    SceneRoot().AddChild("Lamp", {.Position = {0, 0, -2}}).Add<Light>().Intensity = 25;
    EXPECT_GT(Seen(Vec3(0)).r, shaded + 0.1f);
}

TEST_F(RendererTest, ALampLightsAStretchedAndTurnedMeshAsFarAsItsLightReaches)
{
    SceneRoot().AddChild("Sun", {.Euler = {45, 0, 0}}).Add<Light>().Type = Light::Kind::Sun;
    // Upright, and five times longer than the mesh it is made from, so that only its stretched ends lie near the lamp.
    const Mesh square = Mesh::Named("square", [] { return shapes::Quad({2, 2}, {}); });
    // The quad of 2 by 2 becomes 10 tall and 2 wide and reaches from y = -5 to 5. Its dark tint
    // leaves room for the lamp to brighten it.
    AddModel(SceneRoot(), "Pillar", square, {.Euler = {0, 0, 90}, .Scale = {5, 1, 1}}, {.Tint = {0.3f, 0.3f, 0.3f}});
    const Vec3 end{0, 4, 0};
    const float dark = Seen(end).r;
    // Taken before the lamp is added, as the measure for a place that its light must not reach.
    const float middle = Seen(Vec3(0)).r;

    Light& lamp = SceneRoot().AddChild("Lamp", {.Position = {0, 4, -1}}).Add<Light>();
    lamp.Intensity = 25;
    // One unit in front of the pillar, a range of 2 lights a circle of radius 1.73, the root of 4
    // - 1, around y = 4. The middle is about 4.1 away from the lamp and so out of reach.
    lamp.Range = 2;
    EXPECT_GT(Seen(end).r, dark + 0.1f);
    // Lit at each pixel now, since the lamp reaches its box, rather than at its corners.
    EXPECT_NEAR(Seen(Vec3(0)).r, middle, 2.0f / 255);
}

TEST_F(RendererTest, AShadowStandInCastsTheShadowInTheMeshsPlace)
{
    SceneRoot().AddChild("Sun", {.Euler = {45, 0, 0}}).Add<Light>().Type = Light::Kind::Sun;
    AddModel(SceneRoot(), "Wall", Mesh::Named("wall", [] { return shapes::Quad({20, 20}, {}); }));
    auto& ball = AddModel(SceneRoot(), "Ball", Ball(), {.Position = {0, 3, -3}}).Get<MeshRenderer>();
    // At first the ball's own shadow falls on the origin, so this lower point is in the light.
    const float lit = Seen({0, -4, 0}).r;

    ball.ShadowMesh = Mesh::Named("lower ball", [] { return MeshData().Add(shapes::Sphere(1, {}), {{0, -4, 0}}); });
    EXPECT_LT(Seen({0, -4, 0}).r, lit - 0.1f);
    // The origin is bright again only if the ball's visible mesh no longer casts a shadow.
    EXPECT_NEAR(Seen(Vec3(0)).r, lit, 0.05f);
}

TEST_F(RendererTest, ACasterCostsShadowWorkOnlyWhereItsShadowMayShow)
{
    SceneRoot().AddChild("Sun", {.Euler = {45, 0, 0}}).Add<Light>().Type = Light::Kind::Sun;
    AddModel(SceneRoot(), "Wall", Mesh::Named("wall", [] { return shapes::Quad({20, 20}, {}); }));
    const float lit = Seen({0, 3, 0}).r;
    Node& ball = AddModel(SceneRoot(), "Ball", Ball());
    // Draws the ball at a place first without and then with its shadow and returns the difference,
    // so the triangles of the ball itself cancel out. The ball is left at that place, casting.
    const auto shadowWork = [&](Vec3 place) {
        ball.SetLocalPosition(place);
        ball.Get<MeshRenderer>().Material.CastsShadow = false;
        const int without = _renderer.DrawFrame().Triangles;
        ball.Get<MeshRenderer>().Material.CastsShadow = true;
        return _renderer.DrawFrame().Triangles - without;
    };

    // Out of sight below, with the shadow falling further below.
    EXPECT_EQ(shadowWork({0, -9, -6}), 0);
    // In sight beyond the distance up to which shadows are drawn, with the shadow falling further away.
    EXPECT_EQ(shadowWork({0, 8, 12}), 0);
    // Out of sight above, with the shadow falling on the wall in sight.
    EXPECT_GT(shadowWork({0, 9, -6}), 0);
    // The ball still stands where the last call put it, at (0, 9, -6): 6 lower and 6 further on,
    // its shadow falls on (0, 3, 0). Another call in between would move it.
    EXPECT_LT(Seen({0, 3, 0}).r, lit - 0.1f);
}

TEST_F(RendererTest, FogHidesFarThingsInItsColourAndSparesNearOnes)
{
    // The camera is 20 away from z = 0 and 80 from z = 60. With linear fog from 30 to 70, the near
    // ball therefore has none and the far one is lost in it.
    const Vec3 near(0, -4, 0);
    const Vec3 far(0, 0, 60);
    AddModel(SceneRoot(), "Near", Ball(), {.Position = near}, Plain(kRed));
    AddModel(SceneRoot(), "Far", Ball(), {.Position = far, .Scale = Vec3(4)}, Plain(kRed));
    EXPECT_EQ(Seen(far), kRed);

    Environment& environment = Environment::Current();
    // This replaces the whole environment: members that are not named here go back to their
    // defaults.
    environment = {.UseFog = true, .FogColor = kGreen, .FogStart = 30, .FogEnd = 70, .FogDensity = 0.02f};
    for (const FogMode mode : {FogMode::Linear, FogMode::Exponential, FogMode::ExponentialSquared}) {
        SCOPED_TRACE(static_cast<int>(mode));
        environment.Fog = mode;
        const Color nearly = Seen(near);
        const Color farther = Seen(far);
        // All three modes pass through here, so only the leading colour is compared. The exact
        // colours after the loop are asked of the linear mode alone, which has a definite start
        // and end.
        EXPECT_GT(nearly.r, nearly.g);
        EXPECT_GT(farther.g, 2 * farther.r);
    }
    environment.Fog = FogMode::Linear;
    EXPECT_EQ(Seen(near), kRed);
    EXPECT_EQ(Seen(far), kGreen);
}

TEST_F(RendererTest, HundredsOfDifferentMeshesTakeAFewCallsAndThoseOutOfSightNone)
{
    for (int i = 0; i < 300; ++i) {
        // Each ball has a name of its own, so no mesh is shared, and a tint of its own as well.
        // Together with their outlines, the 300 still have to fit into four calls.
        const Mesh mesh = Mesh::Named("ball " + std::to_string(i), [] { return shapes::Sphere(0.2f, {}, 6); });
        const float share = static_cast<float>(i) / 300;
        AddModel(SceneRoot(), "Ball", mesh, {.Position = {0, share, 0}}, {.Tint = {share, 1, 1}, .Outline = 0.05f});
    }
    const RenderStats seen = _renderer.DrawFrame();
    EXPECT_LE(seen.DrawCalls, 4);

    AddModel(SceneRoot(), "Away", Ball(), {.Position = {500, 0, 0}});
    // This camera sees a layer without models and clears nothing, so like the ball 500 units to
    // the side it must add neither triangles nor calls.
    AddCamera(Backdrop::Nothing, kOtherLayer);
    const RenderStats withMore = _renderer.DrawFrame();
    EXPECT_EQ(withMore.Triangles, seen.Triangles);
    EXPECT_EQ(withMore.DrawCalls, seen.DrawCalls);
}

TEST_F(RendererTest, AnOutlineCostsNothingWhereItWouldBeUnderHalfAPixelWide)
{
    // The width is a world unit's twentieth: a little over a pixel where the ball stands, at 20 units from the camera.
    Node& node = AddModel(SceneRoot(), "Ball", Ball(), {}, Plain(kRed));
    auto& ball = node.Get<MeshRenderer>();
    const auto trianglesWith = [&](float outline) {
        ball.Material.Outline = outline;
        return _renderer.DrawFrame().Triangles;
    };
    struct Case {
        // Measured from the origin, so the ball is 20 + Further away from the camera: 46 for the
        // second case.
        float Further = 0;
        float Scale = 1;
        bool IsOutlined = false;
    };
    // Thinned on the way out to about half a pixel, 46 units away, and gone beyond; a small model's is thinner.
    const Case cases[] = {{0, 1, true}, {26, 1, true}, {100, 1, false}, {0, 0.1f, false}};
    for (const Case& each : cases) {
        node.SetLocalPosition({0, 0, each.Further}).SetLocalScale(each.Scale);
        // More triangles with the width than without it mean that the outline was drawn. The two
        // calls may run in either order, since each sets the width before it draws.
        EXPECT_EQ(trianglesWith(0.05f) > trianglesWith(0), each.IsOutlined) << each.Further << " " << each.Scale;
    }
}

TEST_F(RendererTest, AStandInIsDrawnOnlyWhileAUnitLooksSmallerThanItsSize)
{
    constexpr Color kYellow{1, 1, 0};
    // The colour lies in the mesh and the model's tint is white, so the colour seen tells which of
    // the meshes was drawn.
    const auto ballOf = [](const char* name, Color color) {
        return Mesh::Named(name, [color] { return shapes::Sphere(1, {.Albedo = color}); });
    };
    auto& ball = AddModel(SceneRoot(), "Ball", ballOf("red ball", kRed), {}, Plain(kWhite)).Get<MeshRenderer>();
    // The share of the screen's height that one world unit takes up at the ball's place. The cases
    // give their thresholds as multiples of it.
    const float unit = _camera.WorldToViewport({0, 0.5f, 0}).y - _camera.WorldToViewport({0, -0.5f, 0}).y;

    struct Case {
        bool HasMiddle = false;
        float MiddleBelow = 0;
        bool HasDistant = false;
        float DistantBelow = 0;
        Color Expected;
    };
    const Case cases[] = {
        {true, 0.5f, true, 0.25f, kRed}, {true, 2, true, 0.5f, kGreen}, {true, 4, true, 2, kYellow},
        {false, 0, true, 2, kYellow},    {true, 2, false, 0, kGreen},   {false, 0, true, 0.5f, kRed},
    };
    for (const Case& each : cases) {
        ball.MiddleMesh = each.HasMiddle ? ballOf("green ball", kGreen) : Mesh();
        ball.MiddleBelow = each.MiddleBelow * unit;
        ball.DistantMesh = each.HasDistant ? ballOf("yellow ball", kYellow) : Mesh();
        ball.DistantBelow = each.DistantBelow * unit;
        const Color seen = Seen(Vec3(0));
        // Red and green are enough to tell the three meshes apart: (1, 0), (0, 1) and (1, 1).
        EXPECT_NEAR(seen.r, each.Expected.r, 0.05f) << each.MiddleBelow << " " << each.DistantBelow;
        EXPECT_NEAR(seen.g, each.Expected.g, 0.05f) << each.MiddleBelow << " " << each.DistantBelow;
    }
}

TEST_F(RendererTest, CamerasAndLayersDrawInOneSequence)
{
    AddModel(SceneRoot(), "Scene", Ball(), {.Scale = Vec3(5)}, Plain(kWhite));
    // This ball is behind the scene's, which ends at z = 5, so it can show at the origin only if
    // one camera's depths do not hold back the next camera's models.
    AddModel(SceneRoot(), "Bubble", Ball(), {.Position = {0, 0, 10}}, Plain(kRed)).SetLayer(kOtherLayer);
    Camera& overlay = AddCamera(Backdrop::Nothing, kOtherLayer);
    SceneRoot().Add<Sketch>([](DrawList& list) {
        // The screen's y grows upwards: the cover takes the upper 60 percent and leaves the point
        // at y = -3 to the scene.
        list.SetClip(Rect{{0, Screen::Height() * 0.4f}, Screen::Size()});
        Cover(list, {}, kGreen);
    });

    overlay.Order = 200;
    EXPECT_EQ(Seen(Vec3(0)), kRed);
    EXPECT_EQ(Seen({0, 3, 0}), kGreen);
    EXPECT_EQ(Seen({0, -3, 0}), kWhite);
    // Now the overlay is drawn before the layer, whose cover goes over the bubble.
    overlay.Order = 50;
    EXPECT_EQ(Seen(Vec3(0)), kGreen);
}

TEST_F(RendererTest, WhatACameraOrALayerCoversWholeIsNotDrawnButARenderTargetStillIs)
{
    constexpr Layer kEmptyLayer = 10;
    // A cover adds no more than the two triangles of its backdrop or its quad.
    constexpr int kCoverTriangles = 2;
    AddModel(SceneRoot(), "Scene", Ball(), {.Scale = Vec3(5)}, Plain(kWhite));
    Node& model = AddModel(SceneRoot(), "Model", Ball(), {}, Plain(kRed)).SetLayer(kOtherLayer);
    Camera& photographer = AddCamera(Backdrop::SolidColor, kOtherLayer);
    photographer.Target = Texture::RenderTarget({90, 160});
    photographer.Order = -10;
    // First the triangles of both cameras, then those of the photographer alone; the difference is
    // what _camera adds.
    const int both = _renderer.DrawFrame().Triangles;
    _camera.SetEnabled(false);
    const int photographed = _renderer.DrawFrame().Triangles;
    _camera.SetEnabled(true);
    // The scene must cost more than a cover does, or the upper limits below would hold even with
    // the scene drawn.
    ASSERT_LT(photographed + kCoverTriangles, both);

    // The room sees an empty layer but paints the whole screen after _camera, so what _camera
    // would draw cannot be seen. The photographer comes earlier too, but draws into its own target
    // and must go on.
    Camera& room = AddCamera(Backdrop::SolidColor, kEmptyLayer);
    room.BackgroundColor = kGreen;
    room.Order = 10;
    EXPECT_LE(_renderer.DrawFrame().Triangles, photographed + kCoverTriangles);
    EXPECT_EQ(Seen(Vec3(0)), kGreen);
    // Without a backdrop the room covers nothing, and the scene has to be drawn again.
    room.Clear = Backdrop::Nothing;
    EXPECT_GE(_renderer.DrawFrame().Triangles, both);
    room.SetEnabled(false);

    auto& curtain = SceneRoot().Add<Sketch>([&](DrawList& list) { Cover(list, photographer.Target, kWhite); });
    curtain.CoversScreen = true;
    EXPECT_LE(_renderer.DrawFrame().Triangles, photographed + kCoverTriangles);
    // The picture taken last still has the red model in it, so blue can come only from a new one.
    model.Destroy();
    EXPECT_EQ(Seen(Vec3(0)), kBlue) << "the photographer drew again, and its picture is shown";
    curtain.CoversScreen = false;
    // The model is gone by now, so only the scene's share of the first count can be expected back.
    EXPECT_GE(_renderer.DrawFrame().Triangles, both - photographed);
}

TEST_F(RendererTest, AnOpaqueQuadOverTheWholeScreenHidesWhatWasDrawnBeforeIt)
{
    struct Case {
        const char* Name;
        bool IsTextured = false;
        float Alpha = 1;
        bool IsClipped = false;
        /// How far the quad reaches past the screen's edges, in pixels; negative leaves a strip uncovered.
        float Overhang = 0;
        bool IsWoundBackwards = false;
        bool Hides = true;
    };
    const Case cases[] = {
        {.Name = "plain and opaque"},
        {.Name = "larger, wound the other way", .Overhang = 40, .IsWoundBackwards = true},
        {.Name = "nearly opaque", .Alpha = 0.99f, .Hides = false},
        {.Name = "a picture, which may have holes", .IsTextured = true, .Hides = false},
        {.Name = "clipped", .IsClipped = true, .Hides = false},
        {.Name = "a pixel short of an edge", .Overhang = -1, .Hides = false},
    };
    // Every byte is 0xFF, so the picture has no holes at all, and yet a quad that shows it must
    // not count as a cover.
    const Texture picture = Texture::Named("white picture", [] {
        Bitmap white(4, 4);
        std::ranges::fill(white.Pixels, 0xFF);
        return white;
    });
    AddModel(SceneRoot(), "Scene", Ball(), {.Scale = Vec3(5)}, Plain(kWhite));
    AddModel(SceneRoot(), "Overlay", Ball(), {.Position = {0, 3, 10}, .Scale = Vec3(0.5f)}, Plain(kRed))
        .SetLayer(kOtherLayer);
    Camera& overlay = AddCamera(Backdrop::Nothing, kOtherLayer);
    overlay.Order = 200;
    // Null while the frame without a quad is counted; after that it points to the case being
    // drawn, which the layer reads during the frame.
    const Case* drawing = nullptr;
    SceneRoot().Add<Sketch>([&](DrawList& list) {
        if (drawing == nullptr) {
            return;
        }
        const Case& with = *drawing;
        // The clip is as large as the screen and cuts nothing that could be seen, but having one
        // is enough to keep the quad from counting as a cover.
        list.SetClip(with.IsClipped ? std::optional(Rect{Vec2(0), Screen::Size()}) : std::nullopt);
        std::array<FlatVertex, 4> corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2 uv = std::array{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}[i];
            // The second term moves each corner outwards by Overhang: with 40, uv (0, 0) lands on
            // (-40, -40), and with -1 on (1, 1). Filling the array from its end reverses the
            // winding.
            corners[with.IsWoundBackwards ? 3 - i : i] = {uv * Screen::Size() + (uv * 2.0f - 1.0f) * with.Overhang, uv,
                                                          kGreen.WithAlpha(with.Alpha)};
        }
        list.AddQuad(with.IsTextured ? picture : Texture(), corners);
    });
    const int uncovered = _renderer.DrawFrame().Triangles;

    for (const Case& with : cases) {
        SCOPED_TRACE(with.Name);
        drawing = &with;
        const int triangles = _renderer.DrawFrame().Triangles;
        // The scene is taken to be hidden when fewer than half the triangles of the frame without
        // a quad are left.
        EXPECT_EQ(triangles < uncovered / 2, with.Hides) << triangles << " of " << uncovered;
        EXPECT_EQ(Seen({0, 3, 10}), kRed) << "a camera after the cover still draws";
    }
}

TEST_F(RendererTest, ARenderTargetKeepsItsPictureUprightAndItsBackgroundClear)
{
    Node& model = AddModel(SceneRoot(), "Model", Ball(), {.Position = {0, 3, 0}}, Plain(kRed)).SetLayer(kOtherLayer);
    Camera& photographer = AddCamera(Backdrop::SolidColor, kOtherLayer);
    photographer.BackgroundColor = kTransparent;
    // Half of 180 by 320, so the proportions are the screen's and a point of the world lies at the
    // same share of both pictures.
    photographer.Target = Texture::RenderTarget({90, 160});
    photographer.SetEnabled(false);
    // While disabled, the photographer draws only when told to. The picture must be taken before
    // the model is destroyed, and from then on the model can be seen in the target alone.
    photographer.RenderNow();
    model.Destroy();
    SceneRoot().Add<Sketch>([&](DrawList& list) { Cover(list, photographer.Target, kWhite); });

    EXPECT_EQ(Seen({0, 3, 0}), kRed);
    // A picture turned upside down would show red here. The target's transparent background lets
    // the blue of _camera through.
    EXPECT_EQ(Seen({0, -3, 0}), kBlue);
}

TEST_F(RendererTest, ARenderTargetLetGoIsBlankUnlessDrawnAgainInTheSameFrame)
{
    Node& model = AddModel(SceneRoot(), "Model", Ball(), {}, Plain(kRed)).SetLayer(kOtherLayer);
    Camera& photographer = AddCamera(Backdrop::SolidColor, kOtherLayer);
    photographer.BackgroundColor = kTransparent;
    photographer.Target = Texture::RenderTarget({90, 160});
    photographer.SetEnabled(false);
    photographer.RenderNow();
    model.Destroy();
    bool shown = true;
    SceneRoot().Add<Sketch>([&](DrawList& list) {
        if (shown) {
            Cover(list, photographer.Target, kWhite);
        }
    });
    EXPECT_EQ(Seen(Vec3(0)), kRed);

    // Showing the target in the very next frame keeps its picture, although the disabled
    // photographer has not taken a new one.
    photographer.Target.DiscardPixels();
    EXPECT_EQ(Seen(Vec3(0)), kRed);

    photographer.Target.DiscardPixels();
    // This time a frame passes without the target being shown. Afterwards it is blank, and the
    // blue behind it comes through.
    shown = false;
    _renderer.DrawFrame();
    shown = true;
    EXPECT_EQ(Seen(Vec3(0)), kBlue);
}

TEST_F(RendererTest, LaterFramesPrepareTheDriverWithoutChangingWhatTheyShow)
{
    // The frames after the first also have the driver build its code for ways of drawing that no level has used yet.
    SceneRoot().AddChild("Sun", {.Euler = {45, 0, 0}}).Add<Light>().Type = Light::Kind::Sun;
    AddModel(SceneRoot(), "Wall", Mesh::Named("wall", [] { return shapes::Quad({20, 20}, {}); }));
    AddModel(SceneRoot(), "Ball", Ball(), {.Position = {0, 2, -3}},
             {.Blend = Blending::Alpha, .Tint = {1, 0, 0, 0.5f}});
    SceneRoot().Add<Sketch>(
        [](DrawList& list) { list.AddText("I", {.Size = 400}, {.Max = Screen::Size()}, Mat4(1), kWhite); });
    _renderer.DrawFrame();
    const Bitmap first = _renderer.Capture();
    for (int frame = 0; frame < 3; ++frame) {
        _renderer.DrawFrame();
        // Whole pictures are compared rather than single points, so preparing the driver must not
        // disturb the shadow, the translucent ball or the text anywhere.
        EXPECT_EQ(_renderer.Capture().Pixels, first.Pixels) << "frame " << frame + 2;
    }
}

TEST_F(RendererTest, PicturesAndOutlinedTextShareOneCall)
{
    // The cost of a frame without the layer; the picture and the text together may add one call to
    // it.
    const int empty = _renderer.DrawFrame().DrawCalls;
    SceneRoot().Add<Sketch>([](DrawList& list) {
        Cover(list, Texture::Named("green", [] { return Painter(8, 8).Wash([](Vec2) { return kGreen; }).Finish(); }),
              kWhite);
        list.AddText("I", {.Size = 900, .OutlineColor = kRed, .Outline = 0.1f}, {.Max = Screen::Size()}, Mat4(1),
                     kWhite);
    });
    EXPECT_EQ(_renderer.DrawFrame().DrawCalls, empty + 1);

    const Bitmap picture = _renderer.Capture();
    std::vector<Color> bands;
    for (int x = 0; x < picture.Width; ++x) {
        const Color color = picture.At(x, picture.Height / 2);
        // Pixels where two colours mix at an edge equal none of the three and are skipped, and a
        // run of one colour counts once. The middle row thus becomes a list of bands: picture,
        // outline, letter, outline, picture.
        if ((color == kGreen || color == kRed || color == kWhite) && (bands.empty() || bands.back() != color)) {
            bands.push_back(color);
        }
    }
    EXPECT_EQ(bands, (std::vector{kGreen, kRed, kWhite, kRed, kGreen}));
}

TEST_F(RendererTest, TheFrameIsShownWhereAskedAndExactlyWhenNotStretched)
{
    const auto window = [] {
        Bitmap shown(Screen::Resolution().x, Screen::Resolution().y);
        // Framebuffer 0 is the context's own surface, while Capture returns the renderer's
        // picture. With four bytes a pixel, each row is a multiple of GL's default alignment of 4,
        // so the rows are packed without gaps.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, shown.Width, shown.Height, GL_RGBA, GL_UNSIGNED_BYTE, shown.Pixels.data());
        return shown;
    };
    const Texture speckled = Texture::Named("speckled", [] {
        // The green of 0.5 keeps the picture from being black at any point, so black can only mean
        // a place outside the frame. The uneven pattern makes a shifted picture differ.
        return Painter(37, 23)
            .Wash([](Vec2 p) { return Color(std::fmod(p.x * 0.37f + p.y * p.y * 0.11f, 1.0f), 0.5f, 0.2f); })
            .Finish();
    });
    SceneRoot().Add<Sketch>([&](DrawList& list) { Cover(list, speckled, kWhite); });

    _renderer.DrawFrame();
    EXPECT_EQ(window().Pixels, _renderer.Capture().Pixels);

    // At half size the frame takes up x from 30 to 119 and y from 40 to 199, so (29, 39) and (121,
    // 50) lie just outside it.
    const glm::ivec2 origin(30, 40);
    _renderer.DrawFrame(origin, Screen::Resolution() / 2);
    const Bitmap shown = window();
    EXPECT_EQ(shown.At(origin.x - 1, origin.y - 1), kBlack);
    EXPECT_EQ(shown.At(origin.x + Screen::Resolution().x / 2 + 1, origin.y + 10), kBlack);
    EXPECT_NE(shown.At(origin.x + 5, origin.y + 5), kBlack);
}

TEST_F(RendererTest, PicturesStayRightWhenTheAtlasGrowsUnderThem)
{
    // Each fills a tenth of the atlas as it begins, so it has to grow to take them all.
    constexpr int kPictures = 14;
    constexpr int kSide = 396;
    // Neighbouring numbers differ by 16/255 in red and in green, well over the tolerance of 2/255,
    // so a picture mistaken for another is noticed.
    const auto colorOf = [](int i) {
        return Color{static_cast<float>(i * 16) / 255, 1 - static_cast<float>(i * 16) / 255, 0};
    };
    std::vector<Texture> pictures;
    for (int i = 0; i < kPictures; ++i) {
        pictures.push_back(Texture::Named(fmt::format("solid {}", i), [=] {
            return Painter(kSide, kSide).Wash([=](Vec2) { return colorOf(i); }).Finish();
        }));
    }
    // The layer follows this pointer in every frame, so it must be set before the first one is
    // drawn; middleOf does that.
    const Texture* shown = nullptr;
    SceneRoot().Add<Sketch>([&](DrawList& list) { Cover(list, *shown, kWhite); });
    const auto middleOf = [&](const Texture& picture) {
        shown = &picture;
        _renderer.DrawFrame();
        return _renderer.Capture().At(Screen::Resolution().x / 2, Screen::Resolution().y / 2);
    };

    // The first round brings all the pictures into the atlas. Only the second can tell whether
    // those that came early are still found after it has grown.
    for (const Texture& picture : pictures) {
        middleOf(picture);
    }
    for (int i = 0; i < kPictures; ++i) {
        const Color seen = middleOf(pictures[i]);
        EXPECT_NEAR(seen.r, colorOf(i).r, 2.0f / 255) << i;
        EXPECT_NEAR(seen.g, colorOf(i).g, 2.0f / 255) << i;
    }
}

TEST_F(RendererTest, ALayersPictureStaysRightWhenACameraGrowsTheAtlasInTheSameFrame)
{
    // The layers' pictures are laid out before any camera draws, and each frame a camera between the two layers makes
    // the atlas grow or fill further under them with a new picture: the layer before it has been drawn from where its
    // picture was, the one after it must be drawn from where it is now.
    constexpr int kFrames = 14;
    constexpr int kLargeSide = 396;
    const auto colorOf = [](int i) {
        return Color{static_cast<float>(i * 16) / 255, 1 - static_cast<float>(i * 16) / 255, 0};
    };
    const auto solid = [](std::string name, int side, Color color) {
        return Texture::Named(std::move(name),
                              [=] { return Painter(side, side).Wash([=](Vec2) { return color; }).Finish(); });
    };
    std::vector<Texture> small;
    std::vector<Texture> large;
    for (int i = 0; i < kFrames; ++i) {
        small.push_back(solid(fmt::format("small {}", i), 8, colorOf(i)));
        large.push_back(solid(fmt::format("large {}", i), kLargeSide, kBlue));
    }
    // The first camera is left with nothing but its backdrop, and the ball is drawn by the camera
    // between the layers, whose order of 150 lies between their 100 and 200.
    _camera.CullingMask = MaskOf(kOtherLayer);
    Camera& between = AddCamera(Backdrop::Nothing);
    between.Order = 150;
    auto& ball = AddModel(SceneRoot(), "Ball", Ball(), {}, Plain(kWhite)).Get<MeshRenderer>();
    int frame = 0;
    // The band's function reads small and frame by reference while a frame is drawn. By then the
    // parameter bottom is gone, so it is copied.
    const auto addBand = [&](const std::string& name, int order, float bottom) {
        SceneRoot()
            .AddChild(name)
            .Add<Sketch>([&, bottom](DrawList& list) {
                list.SetClip(
                    Rect{{0, Screen::Height() * bottom}, {Screen::Width(), Screen::Height() * (bottom + 0.1f)}});
                Cover(list, small[frame], kWhite);
            })
            .Order = order;
    };
    addBand("Before", 100, 0.85f);
    addBand("After", 200, 0.05f);

    for (; frame < kFrames; ++frame) {
        // A picture that no earlier frame has used, so it has to enter the atlas while this one is
        // being drawn.
        ball.Material.Picture = large[frame];
        _renderer.DrawFrame();
        // Two heights in each band: 0.85 to 0.95 is drawn before the camera in between, 0.05 to
        // 0.15 after it.
        for (const float height : {0.87f, 0.93f, 0.07f, 0.13f}) {
            const Color seen =
                _renderer.Capture().At(Screen::Resolution().x / 2, static_cast<int>(Screen::Resolution().y * height));
            EXPECT_NEAR(seen.r, colorOf(frame).r, 2.0f / 255) << frame << " at " << height;
            EXPECT_NEAR(seen.g, colorOf(frame).g, 2.0f / 255) << frame << " at " << height;
        }
    }
}

TEST_F(RendererTest, AMeshIsBuiltOnlyWhenDrawnAndOnlyOnce)
{
    // Atomic, so that the count is right whichever thread runs the builder.
    std::atomic<int> builds = 0;
    const auto build = [&builds] {
        ++builds;
        return shapes::Sphere(1, {});
    };
    const Mesh changing = Mesh::Dynamic();
    AddModel(SceneRoot(), "First", Mesh::Named("counted", build));
    AddModel(SceneRoot(), "Second", Mesh::Named("counted", build));
    AddModel(SceneRoot(), "Hidden", Mesh::Named("hidden", build)).SetActive(false);
    AddModel(SceneRoot(), "Changing", changing, {.Position = {0, 4, 0}}, Plain(kRed));
    // These steps run the app without the renderer, so no mesh may be built yet.
    _app.Step(3);
    EXPECT_EQ(builds, 0);

    // A dynamic mesh has no shape before its first Rebuild, so only the backdrop shows. This frame
    // also builds the mesh that the first two models share.
    EXPECT_EQ(Seen({0, 4, 0}), kBlue);
    // The builder waits for the next drawing, so two requests before it cost a single build.
    changing.Rebuild(build);
    changing.Rebuild(build);
    EXPECT_EQ(Seen({0, 4, 0}), kRed);
    _renderer.DrawFrame();
    // One build for the two models that share a name and one for the changing mesh. The inactive
    // model's mesh is not built, and the extra frame adds nothing.
    EXPECT_EQ(builds, 2);
}

TEST_F(RendererTest, ABuilderThatFailsCostsOnlyItsOwnMesh)
{
    // The exception must neither leave DrawFrame nor keep the ball in the same place from being
    // drawn.
    AddModel(SceneRoot(), "Broken", Mesh::Named("broken", []() -> MeshData { throw std::runtime_error("no clay"); }));
    AddModel(SceneRoot(), "Ball", Ball(), {}, Plain(kRed));

    EXPECT_EQ(Seen(Vec3(0)), kRed);
}

}  // namespace
}  // namespace engine
