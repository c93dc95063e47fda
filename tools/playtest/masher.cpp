#include "tools/playtest/masher.h"

#include "engine/core/screen.h"
#include "engine/testing/gestures.h"
#include "engine/ui/button.h"

namespace playtest {
namespace {

constexpr float kTapShare = 0.5f;
/// Of the taps. Blind ones would hardly ever find the way out of a shop or an advert.
constexpr float kAimedShare = 0.12f;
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

engine::Vec2 Masher::PickSpot(bool taps)
{
    if (taps && _random.Chance(kAimedShare)) {
        auto buttons = engine::SceneRoot().FindAllInChildren<engine::Button>();
        _random.Shuffle(buttons);
        for (const engine::Ref<engine::Button>& button : buttons) {
            if (const std::optional<engine::Vec2> spot = engine::gestures::AimAt(button->Node())) {
                return *spot;
            }
        }
    }
    return engine::Screen::Size() * engine::Vec2{_random.Value(), _random.Value()};
}

void Masher::Press(int index)
{
    const bool taps = _random.Chance(kTapShare);
    _fingers[index] = {
        .IsDown = true,
        .FramesLeft = _random.Range(1, taps ? kLongestTapFrames : kLongestDragFrames),
        .Position = PickSpot(taps),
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
