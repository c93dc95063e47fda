#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

class Component;
struct RoutineJob;

template <class Signature>
class RoutineCallback;

/// The only way to hand a callable to a routine or a wait.
///
/// g++ 12 destroys a temporary twice when it is a closure or an aggregate made inside a `co_await` expression. So this
/// takes a callable only if it has a name or owns nothing, and the mistake does not compile.
template <class Result, class... Args>
class RoutineCallback<Result(Args...)> {
public:
    RoutineCallback() = default;
    RoutineCallback(std::nullptr_t) {}

    template <class Callable>
    requires(!std::is_same_v<std::decay_t<Callable>, RoutineCallback> &&
             std::is_invocable_r_v<Result, Callable&, Args...> &&
             (std::is_lvalue_reference_v<Callable> || std::is_trivially_destructible_v<Callable>))
        RoutineCallback(Callable&& callable)
        : _call(std::forward<Callable>(callable))
    {
    }

    explicit operator bool() const { return static_cast<bool>(_call); }
    Result operator()(Args... args) const { return _call(std::forward<Args>(args)...); }

private:
    std::function<Result(Args...)> _call;
};

/// A function that runs across frames: a coroutine that awaits the waits below and other routines.
///
/// It does nothing until it is started or awaited. Take parameters by value, and objects that may die as Refs. Never
/// write one as a capturing lambda, and never await a `?:` of two routines: name the choice first.
class [[nodiscard]] Routine {
public:
    class Promise;
    /// What the compiler looks for in a coroutine's return type.
    using promise_type = Promise;
    using Frame = std::coroutine_handle<Promise>;

    /// A routine is moved, never copied; one that is dropped before it is started never runs.
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Awaiting a routine runs it to its end as a step of the awaiting one.
    bool await_ready() const { return false; }
    bool await_suspend(Frame parent);
    void await_resume() const;

private:
    friend class RoutineRunner;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Tells the promise's check below that a parameter is a std::function.
template <class T>
inline constexpr bool kIsStdFunction = false;
template <class Signature>
inline constexpr bool kIsStdFunction<std::function<Signature>> = true;

/// The compiler's side of a Routine.
class Routine::Promise {
public:
    /// Refuses, at compile time, a routine that takes a std::function.
    template <class... Parameters>
    explicit Promise(const Parameters&...)
    {
        static_assert(!(kIsStdFunction<Parameters> || ...), "A routine takes a callable as a RoutineCallback");
    }

    /// The coroutine's protocol: it waits before its first line and after its last, and keeps what it throws.
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Failure = std::current_exception(); }

    /// The runner's record of the routine, once it is started.
    RoutineJob* Job = nullptr;
    /// The routine that awaits this one, if any.
    Frame Parent;
    /// What the routine threw, for whoever resumes it to throw on.
    std::exception_ptr Failure;
};

/// Something a routine can `co_await`. Every wait lasts at least until the next frame or physics step.
class [[nodiscard]] Wait {
public:
    /// What a wait waits for, and how much of it.
    enum class Kind { Frames, ScaledSeconds, RealSeconds, Condition, PhysicsStep, EndOfFrame };

    /// A wait of this kind and amount: frames, seconds or steps.
    Wait(Kind kind, double amount) : _kind(kind), _amount(amount) {}
    /// A wait until the condition holds.
    explicit Wait(RoutineCallback<bool()> condition) : _kind(Kind::Condition), _condition(std::move(condition)) {}

    /// The exceptions: no frames to wait for, and a condition that already holds.
    bool await_ready() const;
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    friend struct RoutineJob;

    Kind _kind;
    double _amount = 0;
    RoutineCallback<bool()> _condition;
};

/// Scaled time: never over while the time scale is 0.
Wait Seconds(float seconds);
/// Unscaled time, which runs on while the game is paused.
Wait RealSeconds(float seconds);
/// Until the next frame, or until that many frames have passed.
Wait NextFrame();
Wait Frames(int count);
/// Tests the condition now, then once a frame.
Wait Until(RoutineCallback<bool()> condition);
/// Until after the next physics step.
Wait NextPhysicsStep();
/// After this frame's drawing.
Wait EndOfFrame();

/// A handle to a started routine; harmless once that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    /// Refers to a started routine's job.
    explicit RoutineHandle(Ref<RoutineJob> job) : _job(job) {}

    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    /// Whether the routine has neither ended nor been stopped.
    bool IsRunning() const;

private:
    Ref<RoutineJob> _job;
};

/// Runs the routine at once up to its first wait. It stops when its owner dies or the owner's node is deactivated,
/// and does not start at all on an inactive node. An exception ends it and is logged.
RoutineHandle StartRoutine(const Component& owner, Routine routine);
/// Stops every routine that the owner started.
void StopAllRoutines(const Component& owner);

}  // namespace engine
