/*
 * Decides between two sets of callbacks by asking lists of conditions. The chained setters only
 * store conditions, callbacks and the run mode; Evaluate asks Passes for the verdict and hands one
 * list to RunAll. Binding subscribes Evaluate to ON_UPDATE and stores an owning pointer in the
 * application's state, and unbinding takes back both.
 */
#include "sdk/core/kernel/pipeline.h"

#include <algorithm>
#include <set>

#include "sdk/core/kernel/hub.h"
#include "sdk/core/vocabulary/quillox_event.h"

namespace sdk::QuilloxSDK {
namespace {

// Holds the owning pointers of bound pipelines. Being a set, it keeps one entry however often a
// pipeline is bound, so a single unbind releases it.
struct BoundPipelines {
    std::set<std::shared_ptr<Pipeline>> EventCache;
};

/// Takes a copy, since a callback may add another.
void RunAll(const std::vector<engine::Action> callbacks)
{
    for (const engine::Action& callback : callbacks) {
        if (callback) {
            callback();
        }
    }
}

}  // namespace

std::shared_ptr<Pipeline> Pipeline::Create()
{
    return std::make_shared<Pipeline>();
}

Pipeline& Pipeline::AddSuccessCondition(Condition preCondition)
{
    _successPreconditions.push_back(std::move(preCondition));
    return *this;
}

Pipeline& Pipeline::AddSuccessCondition(TextCondition preCondition)
{
    _successStringInputPreconditions.push_back(std::move(preCondition));
    return *this;
}

Pipeline& Pipeline::AddFailCondition(Condition preCondition)
{
    _failPreconditions.push_back(std::move(preCondition));
    return *this;
}

Pipeline& Pipeline::AddSuccessCallback(engine::Action onSuccessAction)
{
    _successCallbacks.push_back(std::move(onSuccessAction));
    return *this;
}

Pipeline& Pipeline::AddFailCallback(engine::Action onFailAction)
{
    _failCallbacks.push_back(std::move(onFailAction));
    return *this;
}

Pipeline& Pipeline::SetRunOnce()
{
    _runOnce = true;
    return *this;
}

// Leaves _evaluated as it is, so going back to SetRunOnce after an evaluation makes the pipeline
// count as already run.
Pipeline& Pipeline::SetRunRepeatedly()
{
    _runOnce = false;
    return *this;
}

Pipeline& Pipeline::BindEvaluationToEngineUpdate()
{
    // The lock is null for a pipeline that no shared_ptr owns, such as a plain member. It is then
    // not stored, and its owner has to keep it alive while it is bound.
    if (auto self = weak_from_this().lock()) {
        engine::AppState<BoundPipelines>().EventCache.insert(std::move(self));
    }
    AddListener(QuilloxEvent::Engine::ON_UPDATE, {this, &Pipeline::Evaluate});
    return *this;
}

Pipeline& Pipeline::UnbindEvaluationFromEngineUpdate()
{
    RemoveListener(QuilloxEvent::Engine::ON_UPDATE, {this, &Pipeline::Evaluate});
    const std::shared_ptr<Pipeline> self = weak_from_this().lock();
    engine::AppState<BoundPipelines>().EventCache.erase(self);
    return *this;
}

void Pipeline::Evaluate()
{
    if (_runOnce && _evaluated) {
        return;
    }
    // A callback may unbind the pipeline, and the binding may have been all that kept it alive.
    const std::shared_ptr<Pipeline> self = weak_from_this().lock();
    if (Passes()) {
        // Set before the callbacks, so that one which calls Evaluate again on a run-once pipeline
        // returns at the top instead of recursing.
        _evaluated = true;
        RunAll(_successCallbacks);
    } else {
        RunAll(_failCallbacks);
        _evaluated = true;
    }
}

bool Pipeline::Passes() const
{
    const auto holds = [](const Condition& condition) { return condition(); };
    // Fail conditions are asked first, and one that holds ends the check. With both lists empty
    // the result is true, so a pipeline without conditions succeeds.
    return std::ranges::none_of(_failPreconditions, holds) && std::ranges::all_of(_successPreconditions, holds);
}

}  // namespace sdk::QuilloxSDK
