/*
 * Tests how a large feedback banner finds room on a crowded screen. The first test hands
 * rectangles straight to FindClearPlace; the others start the whole app, hang HUD pieces under the
 * puppet mini-game, and set off a banner with a score change. They then compare the rectangles
 * that the banner draws with those of the pieces, step by step while it is up.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/tests/flow_test_app.h"
#include "game/screens/hud/clear_place.h"

namespace game {
namespace {

using engine::Rect;
using engine::Vec2;

// The comparisons are strict, so boxes that merely share an edge do not overlap; a banner may
// therefore stand flush against a piece.
bool Overlaps(const Rect& a, const Rect& b)
{
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

// Place is the middle of the box that should be found, or empty where no place exists.
struct PlaceCase {
    const char* Name;
    std::vector<Rect> Taken;
    std::optional<Vec2> Place;
};

TEST(ClearPlace, GoesDownAndThenSidewaysToTheNearestRoom)
{
    const Rect screen{{0, 0}, {1000, 2000}};
    const Vec2 size{600, 200};
    const Vec2 wanted{500, 1500};
    // The search goes down in steps, so a row is found within one step of where the room begins.
    constexpr float kStep = 8;
    // The wanted box covers x 200 to 800 and y 1400 to 1600. A title reaching down to 1450 pushes
    // its middle to 1450 - 100 = 1350, and a gauge that begins at x 750 pushes it to 750 - 300 =
    // 450. Gauges on both edges leave a gap of only 500 for a width of 600, so the box goes below
    // them, to 900 - 100 = 800. In the last case the widest gap, between y 600 and 1000, is also
    // just 500.
    const PlaceCase cases[] = {
        {"nothing in the way", {}, wanted},
        {"something lower down only", {{{0, 100}, {1000, 1390}}}, wanted},
        {"a title across the row", {{{20, 1450}, {980, 1560}}}, Vec2(500, 1350)},
        {"a gauge along the right edge", {{{750, 900}, {1000, 1700}}}, Vec2(450, 1500)},
        {"a gauge along each edge", {{{0, 900}, {250, 1700}}, {{750, 900}, {1000, 1700}}}, Vec2(500, 800)},
        {"a title, and a gauge below it", {{{20, 1450}, {980, 1560}}, {{0, 1000}, {350, 1400}}}, Vec2(650, 1350)},
        {"no room anywhere", {{{0, 0}, {1000, 600}}, {{0, 500}, {500, 2000}}, {{450, 1000}, {1000, 2000}}}, {}},
    };
    for (const PlaceCase& test : cases) {
        const std::optional<Vec2> place = FindClearPlace(screen, size, wanted, test.Taken);
        // Has to be an ASSERT, because the lines below read test.Place whenever a place was found.
        ASSERT_EQ(place.has_value(), test.Place.has_value()) << test.Name;
        if (place) {
            EXPECT_NEAR(place->x, test.Place->x, kStep) << test.Name;
            EXPECT_NEAR(place->y, test.Place->y, kStep) << test.Name;
            // A stepwise search downwards can overshoot only downwards, so a place above the
            // expected one is an error even within the tolerance.
            EXPECT_LE(place->y, test.Place->y) << test.Name;
            const Rect box{*place - size / 2.0f, *place + size / 2.0f};
            for (const Rect& taken : test.Taken) {
                EXPECT_FALSE(Overlaps(box, taken)) << test.Name;
            }
        }
    }
}

/// A level whose title is up, under a HUD of a mini-game's own: a clock below the title and a gauge along the right.
class Banners : public FlowTest {
protected:
    Banners() { Start(); }

    /// A restart builds the mini-game anew, so these come after it.
    static void AddPieces()
    {
        engine::Node& canvas = engine::AddCanvas(Puppet().Node(), "PuppetHud", 0).Node();
        engine::AddImage(canvas, "Clock", {}, {.At = engine::anchor::kTop, .Offset = {0, -515}, .Size = {220, 220}});
        engine::AddImage(canvas, "Gauge", {}, {.At = engine::anchor::kRight, .Offset = {-120, 40}, .Size = {180, 780}});
    }

    static Rect BoxOf(const std::string& name)
    {
        return engine::Ref(Shown(name))->Get<engine::RectTransform>().ScreenRect();
    }

    /// What the banner draws, but for the rays behind it, which are only a glow.
    static std::vector<Rect> DrawnBy(const std::string& banner)
    {
        // Collects one rectangle for each graphic rather than one box round them all, so empty
        // corners of the banner do not count as covering something.
        std::vector<Rect> drawn;
        for (const auto& graphic : engine::Ref(Shown(banner))->FindAllInChildren<engine::Graphic>()) {
            if (graphic->Node().Name() != "Rays") {
                drawn.push_back(graphic->Node().Get<engine::RectTransform>().ScreenRect());
            }
        }
        return drawn;
    }
};

TEST_F(Banners, ComeDownBelowTheTitleAndStepAsideFromAMiniGamesPieces)
{
    const char* const read[] = {"LevelText",     "HeavenMoney", "HellMoney", "VibrateButton",
                                "RestartButton", "Description", "Clock",     "Gauge"};
    struct Shows {
        bool Heaven;
        int Amount;
        const char* Banner;
    };
    // Heaven's banner comes from a gain in the main score, hell's from a loss in the secondary
    // one.
    for (const Shows& shows : {Shows{true, 1, "HeavenPraise"}, Shows{false, -1, "HellScold"}}) {
        TapOn("RestartButton");  // which brings the title back
        Run(0.7);
        AddPieces();
        if (shows.Heaven) {
            Puppet().GainScore(shows.Amount, FeedbackType::LargeFeedback);
        } else {
            Puppet().GainSecondaryScore(shows.Amount, FeedbackType::LargeFeedback);
        }
        int seen = 0;
        for (int step = 0; step < 45; ++step) {
            Run(0.05);
            // The banner is not up in every step, and its rectangles can be read only while it is.
            if (Shown(shows.Banner) == nullptr) {
                continue;
            }
            ++seen;
            for (const Rect& drawn : DrawnBy(shows.Banner)) {
                for (const char* name : read) {
                    EXPECT_FALSE(Overlaps(drawn, BoxOf(name))) << shows.Banner << " over " << name << " at " << step;
                }
            }
        }
        // The 45 steps span 2.25 seconds. Without this count the overlap checks would also pass if
        // the banner never appeared.
        EXPECT_GT(seen, 20) << shows.Banner;
    }
}

// Shows the same banner twice, first with the title and pieces in its way and then with both gone,
// to prove that an earlier detour is not remembered.
TEST_F(Banners, GoBackHomeWhenNothingIsInTheirWay)
{
    const auto standing = [] { return Vec2(engine::Ref(Shown("HeavenPraise"))->Position()); };
    AddPieces();
    Puppet().GainScore(1, FeedbackType::LargeFeedback);
    Run(0.8);
    const Vec2 moved = standing();
    Run(6);  // till the title has gone
    engine::Ref(Shown("PuppetHud"))->Destroy();
    Run(0.1);
    Puppet().GainScore(1, FeedbackType::LargeFeedback);
    Run(0.8);
    const Vec2 home = standing();
    EXPECT_FLOAT_EQ(home.x, engine::Screen::Width() / 2);
    EXPECT_FLOAT_EQ(home.y, engine::Screen::Height() - 520);
    // Makes sure that the pieces really did push the first banner away; otherwise its standing at
    // home later would prove nothing.
    EXPECT_LT(moved.y, home.y - 150);
}

TEST_F(Banners, GrowSmallerBesideATallPieceRatherThanGoFarDown)
{
    Run(6);  // till the title has gone
    engine::Node& canvas = engine::AddCanvas(Puppet().Node(), "PuppetHud", 0).Node();
    engine::AddImage(canvas, "Arrows", {}, {.At = engine::anchor::kRight, .Offset = {-260, 50}, .Size = {400, 1000}});
    Puppet().GainScore(1, FeedbackType::LargeFeedback);
    Run(0.8);
    const engine::Node& banner = *engine::Ref(Shown("HeavenPraise"));
    // Both limits matter together: the banner has to shrink, and may sink at most 100 pixels below
    // its usual height.
    EXPECT_LT(banner.LocalScale().x, 0.9f);
    EXPECT_GT(banner.Position().y, engine::Screen::Height() - 520 - 100);
    // Follows the banner from 0.8 to 1.95 seconds after the gain, so its motion while it is up is
    // checked too, not just its resting place.
    for (int step = 0; step < 24; ++step) {
        for (const Rect& drawn : DrawnBy("HeavenPraise")) {
            EXPECT_FALSE(Overlaps(drawn, BoxOf("Arrows"))) << step;
        }
        Run(0.05);
    }
}

}  // namespace
}  // namespace game
