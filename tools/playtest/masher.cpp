#include "tools/playtest/masher.h"

#include "engine/core/screen.h"
#include "engine/ui/input.h"

namespace playtest {
namespace {

constexpr float kTapShare = 0.5f;
constexpr int kLongestTapFrames = 8;
constexpr int kLongestDragFrames = 70;
constexpr float kFastestPixelsPerFrame = 60;
/// The first finger rests up to this long, and each further one longer, so that one-finger games get played too.
constexpr int kLongestRestFrames = 15;
constexpr int kExtraRestFrames = 90;
/// Apart from the scripted players' thumb, which may take over while these are still down.
constexpr engine::TouchFeed::Finger kFirstFinger = 100;

}  // namespace

void Masher::Act()
{
    for (int index = 0; index < std::ssize(_fingers); ++index) {
        Finger& finger = _fingers[index];
        if (--finger.FramesLeft <= 0) {
            finger.IsDown ? Release(index) : Press(index);
        } else if (finger.IsDown) {
            finger.Position = glm::clamp(finger.Position + finger.Velocity, engine::Vec2(0), engine::Screen::Size());
            engine::TouchFeed::Move(kFirstFinger + index, finger.Position);
        }
    }
}

void Masher::Press(int index)
{
    const bool taps = _random.Chance(kTapShare);
    _fingers[index] = {
        .IsDown = true,
        .FramesLeft = _random.Range(1, taps ? kLongestTapFrames : kLongestDragFrames),
        .Position = engine::Screen::Size() * engine::Vec2{_random.Value(), _random.Value()},
        .Velocity = taps ? engine::Vec2(0) : _random.InsideUnitCircle() * kFastestPixelsPerFrame,
    };
    engine::TouchFeed::Press(kFirstFinger + index, _fingers[index].Position);
}

void Masher::Release(int index)
{
    _fingers[index] = {.FramesLeft = _random.Range(1, kLongestRestFrames + index * kExtraRestFrames)};
    engine::TouchFeed::Release(kFirstFinger + index);
}

}  // namespace playtest
