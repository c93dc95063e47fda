#pragma once

#include <optional>
#include <utility>

#include "engine/motion/tween.h"

namespace game {

/// Keeps a tween that may have to be stopped later: `_fall = Tween::MoveY(...)`, then `_fall.Cancel()`.
class TweenWrapper {
public:
    TweenWrapper() = default;
    TweenWrapper(engine::Tween tween) : _tween(tween) {}

    /// True from being given a tween until Cancel, even if the tween has ended by itself meanwhile.
    bool HasActiveTween() const { return _tween.has_value(); }

    void Cancel(bool callOnComplete = false)
    {
        // Forgotten first, since the completion may hand this wrapper its next tween.
        const engine::Tween tween = Held();
        _tween.reset();
        if (callOnComplete) {
            tween.CancelWithCompletion();
        } else {
            tween.Cancel();
        }
    }

    void Pause() const { Held().Pause(); }
    void Resume() const { Held().Resume(); }
    void SetTimer(float seconds) const { Held().SetDuration(seconds); }

private:
    engine::Tween Held() const { return _tween.value_or(engine::Tween()); }

    std::optional<engine::Tween> _tween;
};

}  // namespace game
