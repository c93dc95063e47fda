/*
 * Exercises pictures that are painted on background threads before they are drawn, and then taken
 * by the drawing side. Naming a texture or calling Start sets a painter going once painting ahead
 * is on, and Take hands the picture over, waiting for it or painting it if need be. A gate holds
 * painters at a chosen moment, so the tests can drop handles, change the screen or ask for the
 * picture while it is unfinished. A shared count of paintings shows whether a result was reused or
 * made again.
 */
#include "engine/render/paint_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/screen.h"
#include "engine/render/assets.h"
#include "engine/render/texel_density.h"
#include "engine/render/texture.h"
#include "engine/testing/test_app.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr Color kRed{1, 0, 0};

/// Holds painters at their start until the test lets them go on.
class Gate {
public:
    // Arrival is announced before the wait, under the same lock, so a test in AwaitArrival knows
    // that a painter has started and is held. One condition variable serves both flags, hence
    // notify_all and a predicate on each wait.
    void Pass()
    {
        std::unique_lock lock(_mutex);
        _arrived = true;
        _changed.notify_all();
        _changed.wait(lock, [this] { return _open; });
    }

    void AwaitArrival()
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _arrived; });
    }

    // The gate never shuts again, so painters that come later go straight through.
    void Open()
    {
        const std::scoped_lock lock(_mutex);
        _open = true;
        _changed.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _arrived = false;
    bool _open = false;
};

Bitmap Square(int side, Color color)
{
    Bitmap square(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            square.Set(x, y, color);
        }
    }
    return square;
}

/// A painter that waits at the gate, counts itself and paints a red square.
std::function<Bitmap()> GatedSquare(std::shared_ptr<Gate> gate, std::shared_ptr<std::atomic<int>> paints)
{
    // The captures are shared pointers by value, so the gate and the count last as long as a
    // painter still holds the recipe.
    return [gate, paints] {
        gate->Pass();
        // Counted after the gate but before the picture is done: a count of 1 says that painting
        // began, not that it ended.
        ++*paints;
        // Slow enough that a picture asked for now would be torn if it were handed over early.
        std::this_thread::sleep_for(5ms);
        return Square(16, kRed);
    };
}

class PaintAheadTest : public testing::Test {
protected:
    // The members are built before this body runs, so the app exists when painting ahead is turned
    // on.
    PaintAheadTest() { PaintAhead::TurnOn(); }

    TestApp _app;
    std::shared_ptr<Gate> _gate = std::make_shared<Gate>();
    std::shared_ptr<std::atomic<int>> _paints = std::make_shared<std::atomic<int>>(0);
};

TEST_F(PaintAheadTest, APictureAskedForWhileItIsPaintedComesOutWholeAndOnce)
{
    const Texture picture = Texture::Named("gated", GatedSquare(_gate, _paints));
    // From here on the painter is known to be at work, so Take below meets a picture in the
    // making.
    _gate->AwaitArrival();
    // Take blocks this thread, so another one has to open the gate. The jthread joins when the
    // test's scope ends.
    std::jthread opener([gate = _gate] {
        std::this_thread::sleep_for(20ms);
        gate->Open();
    });

    const Bitmap taken = PaintAhead::Take(*picture.Asset(), TexelDensity());
    EXPECT_EQ(taken.Pixels, Square(16, kRed).Pixels);
    // Naming the same texture again must not start a second painting.
    Texture::Named("gated", GatedSquare(_gate, _paints));
    EXPECT_EQ(*_paints, 1);

    // Asked for again, as after the atlas is begun afresh, it is painted again rather than handed out empty.
    EXPECT_EQ(PaintAhead::Take(*picture.Asset(), TexelDensity()).Pixels, taken.Pixels);
    EXPECT_EQ(*_paints, 2);
}

TEST_F(PaintAheadTest, APictureWhoseHandlesAreDroppedWhileItIsPaintedIsLetGoSafely)
{
    auto asset = std::make_shared<TextureAsset>();
    auto witness = std::make_shared<int>();
    asset->Paint = [paint = GatedSquare(_gate, _paints), witness] { return paint(); };
    const std::weak_ptr<int> recipe = witness;
    // Now only the recipe and its copies own the witness, so the weak pointer expires exactly when
    // the last of them is destroyed.
    witness.reset();
    PaintAhead::Start(*asset);
    _gate->AwaitArrival();

    // The last handle goes while the painter is still held inside the recipe.
    asset.reset();
    _gate->Open();
    // Waits for up to a second, 200 times 5 ms, and stops as soon as the recipe is gone.
    for (int waits = 0; !recipe.expired() && waits < 200; ++waits) {
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_TRUE(recipe.expired());
    EXPECT_EQ(*_paints, 1);
}

TEST_F(PaintAheadTest, APictureIsPaintedForTheDensityOfTheMomentItWasAskedFor)
{
    // The density is read after the gate, when the screen has already changed, so the width tells
    // which density the painter was given.
    const auto sized = [gate = _gate] {
        gate->Pass();
        return Square(RoundToInt(12 * TexelDensity()), kRed);
    };
    Screen::SetResolution({540, 960});
    const float small = TexelDensity();
    const Texture early = Texture::Named("early", sized);
    const Texture stale = Texture::Named("stale", sized);
    _gate->AwaitArrival();
    Screen::SetResolution({1080, 1920});
    ASSERT_NE(TexelDensity(), small);
    _gate->Open();

    // Taken at the density it was asked for, the picture fits, though the screen has since moved
    // on.
    EXPECT_EQ(PaintAhead::Take(*early.Asset(), small).Width, RoundToInt(12 * small));
    // Asked for at the small density but taken at the new one, it has to be painted again, now 12
    // wide.
    EXPECT_EQ(PaintAhead::Take(*stale.Asset(), TexelDensity()).Width, 12);
}

TEST_F(PaintAheadTest, APictureThatNoFrameTakesForAWhileIsLetGoAndPaintedAgainWhenDrawn)
{
    // A large picture is let go after two seconds, a small one after a minute.
    constexpr int kLarge = 512;
    constexpr int kSmall = 64;
    const auto counted = [paints = _paints](int side) {
        return [paints, side] {
            // Counted once painted, so that the wait below ends only when none is still being painted, which is
            // never let go (a slow build paints a large one for a good while).
            Bitmap picture = Square(side, kRed);
            ++*paints;
            return picture;
        };
    };
    const Texture soon = Texture::Named("soon", counted(kLarge));
    const Texture large = Texture::Named("large", counted(kLarge));
    const Texture small = Texture::Named("small", counted(kSmall));
    const Texture smallLater = Texture::Named("small, later", counted(kSmall));
    const auto runFrames = [this](int frames) {
        for (int i = 0; i < frames; ++i) {
            _app.Step();
            PaintAhead::EndFrame();
        }
    };
    const auto takeSide = [](const Texture& picture) {
        return PaintAhead::Take(*picture.Asset(), TexelDensity()).Width;
    };
    for (int waits = 0; *_paints < 4 && waits < 200; ++waits) {
        std::this_thread::sleep_for(5ms);
    }
    // The count goes up just before the recipe returns, so the painters get a moment to hand their
    // pictures over.
    std::this_thread::sleep_for(30ms);

    runFrames(60);
    EXPECT_EQ(takeSide(soon), kLarge);
    // After 60 frames the large picture is still held, so the count stays at the first four.
    EXPECT_EQ(*_paints, 4);
    runFrames(120);
    EXPECT_EQ(takeSide(large), kLarge);
    // After 180 frames the other large one has been let go and is painted a fifth time, while the
    // small one below is still there.
    EXPECT_EQ(*_paints, 5);
    EXPECT_EQ(takeSide(small), kSmall);
    EXPECT_EQ(*_paints, 5);
    runFrames(3600);
    EXPECT_EQ(takeSide(smallLater), kSmall);
    // Another 3600 frames outlast the small picture too, which makes the sixth painting.
    EXPECT_EQ(*_paints, 6);
}

TEST_F(PaintAheadTest, PaintersPauseWhileMuchThatNoFrameHasTakenIsWaiting)
{
    constexpr int kPictures = 40;
    // Painters stop once 8 megabytes wait, but each of six may by then be busy with one more, so
    // 14 is the most allowed, far below the 40 asked for.
    constexpr int kMostHeld = 8 + 6;  // megabytes on the shelf, and one a painter at most beyond them
    std::vector<Texture> pictures;
    for (int i = 0; i < kPictures; ++i) {
        pictures.push_back(Texture::Named("a megabyte " + std::to_string(i), [paints = _paints] {
            ++*paints;
            return Bitmap(512, 512);
        }));
    }
    // Long enough for painters that did not pause to run past the limit.
    std::this_thread::sleep_for(200ms);
    EXPECT_GE(*_paints, 8);
    EXPECT_LE(*_paints, kMostHeld);

    for (const Texture& picture : pictures) {
        EXPECT_EQ(PaintAhead::Take(*picture.Asset(), TexelDensity()).Width, 512);
    }
    // Taking the pictures makes room again, and in the end each has been painted exactly once,
    // whether ahead or on demand.
    EXPECT_EQ(*_paints, kPictures);
}

TEST_F(PaintAheadTest, ARecipesFailureComesOutWhereThePictureIsTaken)
{
    // The recipe may throw on a painter's thread, where no caller could catch it, so the exception
    // has to be kept until Take.
    const Texture broken = Texture::Named("broken", []() -> Bitmap { throw std::runtime_error("no paint"); });
    EXPECT_THROW(PaintAhead::Take(*broken.Asset(), TexelDensity()), std::runtime_error);
}

// A plain test rather than one of the fixture, whose constructor would turn painting ahead on.
TEST(PaintAhead, IsOffUntilSomethingWillDraw)
{
    const TestApp app;
    std::atomic<int> paints = 0;
    const Texture picture = Texture::Named("idle", [&paints] {
        ++paints;
        return Square(4, kRed);
    });
    // Gives a painter time to run, so that a count of zero means none was started.
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(paints, 0);
    EXPECT_FALSE(PaintAhead::IsOn());

    // With nothing painted ahead, Take paints the picture itself.
    PaintAhead::Take(*picture.Asset(), TexelDensity());
    EXPECT_EQ(paints, 1);
}

}  // namespace
}  // namespace engine
