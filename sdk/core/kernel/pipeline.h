#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/delegate.h"

namespace sdk::QuilloxSDK {

/// Conditions, and what to do when they hold and when they do not. Setters chain.
class Pipeline final : public engine::Object, public std::enable_shared_from_this<Pipeline> {
public:
    using Condition = std::function<bool()>;
    using TextCondition = std::function<bool(const std::string&)>;

    /// An empty pipeline that runs once. One that its owner evaluates by hand may also be a plain member.
    static std::shared_ptr<Pipeline> Create();

    Pipeline& AddSuccessCondition(Condition preCondition);
    /// Kept, but never asked: an evaluation has no text to give it.
    Pipeline& AddSuccessCondition(TextCondition preCondition);
    Pipeline& AddFailCondition(Condition preCondition);
    Pipeline& AddSuccessCallback(engine::Action onSuccessAction);
    Pipeline& AddFailCallback(engine::Action onFailAction);

    /// The first evaluation decides, whether it succeeds or not.
    Pipeline& SetRunOnce();
    Pipeline& SetRunRepeatedly();

    /// Evaluates every frame. A pipeline made by Create is kept alive until it is unbound.
    Pipeline& BindEvaluationToEngineUpdate();
    Pipeline& UnbindEvaluationFromEngineUpdate();

    /// Succeeds if no fail condition holds and every success condition does; anything else is a failure.
    void Evaluate();

private:
    bool Passes() const;

    std::vector<Condition> _successPreconditions;
    std::vector<TextCondition> _successStringInputPreconditions;
    std::vector<Condition> _failPreconditions;
    std::vector<engine::Action> _successCallbacks;
    std::vector<engine::Action> _failCallbacks;
    bool _runOnce = true;
    bool _evaluated = false;
};

}  // namespace sdk::QuilloxSDK
