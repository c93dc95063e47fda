#pragma once

#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/motion/tween.h"

namespace engine {

/// The state of one tween. Every kind of value travels as a Vec4.
struct TweenJob : Object {
    /// A list, since a callback may add to it while it is being walked.
    using Callbacks = std::list<Action>;

    /// The node that the tween belongs to.
    ObjectId Owner;
    /// The owner itself unless OwnedBy has named another.
    ObjectId SecondOwner;

    /// If set, gives From when the delay is over.
    std::function<Vec4()> Read;
    std::function<void(Vec4)> Write;
    Vec4 From{0};
    Vec4 To{0};
    /// The values are angles, and go the short way round.
    bool IsAngular = false;

    /// In seconds, on the clock that the mode chooses; the delay is waited out once, before the first pass.
    float Duration = 0;
    float Delay = 0;
    TimeMode Mode = TimeMode::Scaled;
    /// The shape of each pass: an ease, unless a curve is given.
    Ease Easing = Ease::Linear;
    std::optional<Curve> Shape;
    /// Passes still to play, or kForever; a ping-pong goes back on every other one.
    int PassesLeft = 1;
    bool PingPongs = false;

    /// What the handle has been told to call.
    Callbacks OnStart;
    Callbacks OnStep;
    Callbacks OnLoop;
    Callbacks OnComplete;

    /// A paused tween neither advances nor calls anything.
    bool IsPaused = false;

    /// Neither ended nor orphaned.
    bool IsRunning() const { return IsAlive() && Owner.IsAlive() && SecondOwner.IsAlive(); }
    void Advance(float deltaTime);
    void End() { MarkDead(); }
    void Complete();

private:
    void Begin();
    void Apply() const;
    void EndPass();
    void CallWhileRunning(const Callbacks& actions) const;

    float _elapsed = 0;
    bool _hasBegun = false;
    bool _isReturning = false;
};

/// Advances the running application's tweens, in the order they were started.
class TweenRunner : public Object {
public:
    /// Joins the frame at its stage for tweens.
    TweenRunner();

    /// `setUp(TweenJob&)` fills in what is particular to this kind of tween.
    template <class SetUp>
    static Tween Start(const Node& owner, float seconds, SetUp&& setUp)
    {
        TweenJob& job = *AppState<TweenRunner>()._jobs.emplace_back(std::make_unique<TweenJob>());
        job.Owner = job.SecondOwner = owner.Id();
        job.Duration = seconds;
        setUp(job);
        return Tween(job);
    }

    /// The tweens in the order they were started; ended ones stay until the runner next advances.
    const std::vector<std::unique_ptr<TweenJob>>& Jobs() const { return _jobs; }

private:
    void Advance();

    std::vector<std::unique_ptr<TweenJob>> _jobs;
};

}  // namespace engine
