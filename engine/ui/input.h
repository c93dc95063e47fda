#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// What a finger did in this frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, in screen pixels. The mouse is one too.
struct Touch {
    /// The lowest number that was free when it came down.
    int Id = 0;
    /// What it did in this frame, and where it is.
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0};
    /// Movement since the last frame.
    Vec2 Delta{0};

    /// Whether the finger is on the screen this frame.
    bool IsDown() const { return Phase != TouchPhase::Ended && Phase != TouchPhase::Canceled; }
};

/// The touches of this frame, for code that polls. Most code implements the handlers of pointer.h instead.
class Input {
public:
    /// Oldest first. A touch is listed from the frame it begins to the frame it ends, which are never the same.
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }

    /// The first finger, which is all that a mouse can be.
    static bool WasPressed();
    static bool IsHeld();
    static bool WasReleased();
    /// Where it is, or was last.
    static Vec2 Position();

    /// Wheel notches in this frame, positive away from the user: the desktop's pinch.
    static float Wheel();

    /// While this is off, a finger that comes down beside another is ignored.
    static bool IsMultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
};

/// Where touches come from: the window, or a scripted player. They take effect at the start of the next frame.
class TouchFeed {
public:
    /// Any number by which the source tells its fingers apart.
    using Finger = std::int64_t;

    /// A finger came down, moved to a point, or went up.
    static void Press(Finger finger, Vec2 position);
    static void Move(Finger finger, Vec2 position);
    static void Release(Finger finger);
    /// Takes every finger off the screen; they are released but click nothing.
    static void CancelAll();
    /// The mouse wheel turned; a positive count turns away from the user.
    static void TurnWheel(float notches);
};

}  // namespace engine
