/*
 * Exercises the event hub, the function binder, pipelines, advert requests and logging by letting
 * each call add to one shared text, so a single comparison checks both which calls happened and in
 * what order. gtest builds a fresh fixture for each test, whose constructor runs Init and then the
 * runtime's Initialize before the test body. Taking the text also empties it, so each expectation
 * covers only what happened since the one before. Refused or failing calls are checked either as
 * exceptions or as counts in the test app's logs, depending on which of the two the called
 * function promises.
 */
#include <gtest/gtest.h>

#include "engine/testing/test_app.h"
#include "sdk/core/kernel/function_binder.h"
#include "sdk/core/kernel/pipeline.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/runtime/quillox_runtime.h"
#include "sdk/core/vocabulary/sdk_query.h"

namespace sdk::QuilloxSDK {
namespace {

using engine::LogType;

/// Each of its operations leaves a letter.
struct Witness : engine::Object {
    void A() { Heard += 'a'; }
    void B() { Heard += 'b'; }
    // Leaves no mark in Heard, so a call to it shows only as a log entry or an exception.
    void Fail() { throw std::runtime_error("broken listener"); }
    void Text(const std::string& text) { Heard += '<' + text + '>'; }
    std::string Take() { return std::exchange(Heard, {}); }

    std::string Heard;
};

class Kernel : public testing::Test {
protected:
    Kernel()
    {
        Init();
        QuilloxRuntime::Initialize();
    }

    // Members are built before the constructor body runs, so the app already exists when Init is
    // called. Being declared first, it is also destroyed last.
    engine::TestApp app;
    Witness witness;
    Listener a{&witness, &Witness::A};
    Listener b{&witness, &Witness::B};
    DataListener text{&witness, &Witness::Text};
};

TEST_F(Kernel, ASendReachesOnlyTheListenersOfItsKindAndFilter)
{
    AddListener("News", a);
    AddListener("News", text);
    AddListener("News", TextListener(&witness, &Witness::Text));
    AddListener("News", b, {.Filter = Filter("local")});

    // The three sends give a, <x> and b in turn. The plain one passes over the data and filtered
    // listeners, and the text one is heard by just one of the two listeners that take a string.
    SendSDKEvent("News");
    SendSDKEvent("News", "x");
    SendSDKEvent("News", Filter("local"));
    EXPECT_EQ(witness.Take(), "a<x>b");
    EXPECT_EQ(app.Logs.Problems(), "");

    // Neither the unknown filter nor the integer matches a listener. Such a send does not throw;
    // it is logged as an exception, hence the count of 2.
    SendSDKEvent("News", Filter("foreign"));
    SendSDKEvent("News", 7);
    EXPECT_EQ(witness.Take(), "");
    EXPECT_EQ(app.Logs.Count(LogType::Exception), 2);
}

TEST_F(Kernel, ListenersAreInsertedByPositionAndRemovedFromTheEnd)
{
    // Order is an index into the list as it stands at that moment, and 5 on an empty list simply
    // appends. The list grows as a, aa, aba, baba.
    AddListener("News", a, {.Order = 5});
    AddListener("News", a);
    AddListener("News", b, {.Order = 1});
    AddListener("News", b, {.Order = 0});
    SendSDKEvent("News");
    EXPECT_EQ(witness.Take(), "baba");

    // A newly built listener equals a registered one with the same object and method, and the last
    // match is removed, so baba becomes baa. Removing Fail from a known event does nothing, while
    // an unknown event name throws and logs.
    RemoveListener("News", {&witness, &Witness::B});
    RemoveListener("News", {&witness, &Witness::Fail});
    SendSDKEvent("News");
    EXPECT_EQ(witness.Take(), "baa");

    EXPECT_THROW(RemoveListener("Unheard", a), KeyNotFoundError);
    EXPECT_EQ(app.Logs.Count(LogType::Error, "Unheard"), 1);
}

TEST_F(Kernel, ADeliveryIgnoresChangesToItsListButSkipsTheDead)
{
    auto doomed = std::make_unique<Witness>();
    // The first send still reaches a, because it works on the list as it was when it began. It
    // does not reach the new b, and it skips Fail since its object has died. The second send hears
    // the one b added by the first, although another b is added meanwhile.
    const auto meddle = [&] {
        RemoveListener("News", a);
        AddListener("News", b);
        doomed.reset();
    };
    AddListener("News", {&witness, meddle});
    AddListener("News", a);
    AddListener("News", {doomed.get(), &Witness::Fail});

    SendSDKEvent("News");
    SendSDKEvent("News");
    EXPECT_EQ(witness.Take(), "ab");
    EXPECT_EQ(app.Logs.Problems(), "");
}

TEST_F(Kernel, AFailingListenerIsLoggedByASendAndThrownByAnInvoker)
{
    AddListener("News", a);
    AddListener("News", {&witness, &Witness::Fail});
    AddListener("News", b);
    std::function<void()> invoker;
    // Binding an invoker is enough for the event to count as emitted, before anything has been
    // sent.
    BindSDKEventInvoker("News", invoker);
    EXPECT_TRUE(IsEventEmitted("News"));

    // Both ways stop at the failing listener, so b is never heard. Only the send logs the
    // exception; the invoker passes it to its caller, which keeps the log count at 1.
    SendSDKEvent("News");
    EXPECT_THROW(invoker(), std::runtime_error);
    EXPECT_EQ(witness.Take(), "aa");
    EXPECT_EQ(app.Logs.Count(LogType::Exception, "broken listener"), 1);
}

TEST_F(Kernel, ATriggerOnceEventIsUsedUpByAnySendAndRevivedByALaterAdd)
{
    AddListener("News", a, {.TriggerOnce = true});
    // The text does not reach a, yet it uses the event up, so the plain send after it finds
    // nothing to call. Adding b brings back the whole list, a included.
    SendSDKEvent("News", "of the other kind");
    SendSDKEvent("News");
    EXPECT_EQ(witness.Take(), "");

    AddListener("News", b);
    SendSDKEvent("News");
    EXPECT_EQ(witness.Take(), "ab");
}

TEST_F(Kernel, EventsAreRememberedUntilTheEndOfTheFrameThatConsumesThem)
{
    // The first call finds no past event and leaves a subscribed. The second finds one and runs b
    // on the spot without subscribing it, so the next send adds only a, giving aba.
    DoIfOrWhenOccured("First", a);
    SendSDKEvent("First");
    DoIfOrWhenOccured("First", b);
    SendSDKEvent("First");
    EXPECT_EQ(witness.Take(), "aba");

    // Asking for several events consumes nothing unless all have been emitted, so First is still
    // remembered in the next frame. Once consumed, it stays visible until that frame ends.
    EXPECT_FALSE(ConsumeIfEmitted("First", "Second"));
    app.Step();
    SendSDKEvent("Second");
    EXPECT_TRUE(ConsumeIfEmitted("First"));
    EXPECT_TRUE(IsEventEmitted("First", "Second"));
    app.Step();
    EXPECT_FALSE(IsEventEmitted("Second", "First"));
    EXPECT_TRUE(IsEventEmitted("Second"));
}

TEST_F(Kernel, TheBinderKeepsATableForEachArityAndConvertsNothing)
{
    // ContainsKey does not see a binding that takes an argument when that is the only one under
    // the key.
    FunctionBinder::Bind("Key", [this](const std::string& word) { witness.Text(word); });
    EXPECT_FALSE(FunctionBinder::ContainsKey("Key"));
    FunctionBinder::Bind("Key", [](int x, int y) { return long{x + y}; });
    FunctionBinder::Bind("Key", [] { return Value(); });
    EXPECT_TRUE(FunctionBinder::ContainsKey("Key"));

    EXPECT_TRUE(FunctionBinder::SafeRun("Key", "one"));
    // Bindings that return a result are kept apart from those that return nothing. The functions
    // without arguments and with two integers both return something, so SafeRun and Run do not
    // find them.
    EXPECT_FALSE(FunctionBinder::SafeRun("Key"));
    EXPECT_THROW(FunctionBinder::Run("Key", 1, 2), KeyNotFoundError);
    EXPECT_EQ(witness.Take(), "<one>");

    EXPECT_EQ(FunctionBinder::Get<long>("Key", 1, 2), 3);
    EXPECT_THROW(FunctionBinder::Get<int>("Key", 1, 2), InvalidCastError);
    // An empty Value reads as empty text, but there is no integer to make of it, so Get<int>
    // throws.
    EXPECT_EQ(FunctionBinder::Get<std::string>("Key"), "");
    EXPECT_THROW(FunctionBinder::Get<int>("Key"), NullReferenceError);
}

TEST_F(Kernel, ABindingMayBeEmptyOrReplaceItself)
{
    // The function replaces its own binding and then reads its capture, which works only if the
    // binder keeps the callable alive during the call. Forty characters exceed the in-place buffer
    // of the common std::string implementations, so the text lives on the heap.
    FunctionBinder::Bind("Key", [this, farewell = std::string(40, 'x')] {
        FunctionBinder::Bind("Key", std::function<void()>());
        witness.Heard = farewell;
    });
    FunctionBinder::Run("Key");
    EXPECT_EQ(witness.Take(), std::string(40, 'x'));

    // The key is still bound, only to an empty function. SafeRun accepts that and returns true,
    // while Run throws.
    EXPECT_TRUE(FunctionBinder::SafeRun("Key"));
    EXPECT_THROW(FunctionBinder::Run("Key"), NullReferenceError);
}

TEST_F(Kernel, APipelineDecidesOnceUnlessItRepeats)
{
    bool isReady = false;
    bool isBlocked = false;
    Pipeline pipeline;
    pipeline.AddSuccessCondition([&] { return isReady; }).AddFailCondition([&] { return isBlocked; });
    pipeline.AddSuccessCallback(a).AddSuccessCallback(nullptr).AddFailCallback(b);

    // Not being ready counts as a failure even though nothing is blocked, so b runs. That settles
    // the pipeline, and becoming ready afterwards changes nothing until it is set to repeat.
    pipeline.Evaluate();
    isReady = true;
    pipeline.Evaluate();
    EXPECT_EQ(witness.Take(), "b");

    pipeline.SetRunRepeatedly().Evaluate();
    // A fail condition that holds outweighs the success condition, which is still true here. The
    // null callback added above is ignored.
    isBlocked = true;
    pipeline.Evaluate();
    EXPECT_EQ(witness.Take(), "ab");
}

TEST_F(Kernel, ABoundPipelineLivesUntilItUnbindsItself)
{
    auto pipeline = Pipeline::Create();
    pipeline->AddSuccessCondition([this] { return witness.Heard.size() >= 2; }).AddFailCallback(b);
    // The callback captures a plain reference, because a shared pointer held by the pipeline's own
    // callback would keep it alive for good. After unbinding, a must still run, so the pipeline
    // has to outlive the evaluation in progress.
    pipeline->AddSuccessCallback([&self = *pipeline] { self.UnbindEvaluationFromEngineUpdate(); });
    pipeline->AddSuccessCallback(a).SetRunRepeatedly().BindEvaluationToEngineUpdate();
    // Gives up the test's own pointer, leaving the engine update as the owner. Two frames fail and
    // add b twice, the third succeeds and adds a, and the remaining two find nothing bound.
    const std::weak_ptr<Pipeline> watched = std::exchange(pipeline, nullptr);

    app.Step(5);
    EXPECT_EQ(witness.Take(), "bba");
    EXPECT_TRUE(watched.expired());
}

TEST_F(Kernel, AdvertRequestsFallBackWhileNoServiceIsBound)
{
    namespace Advertisement = QuilloxEvent::Advertisement;
    bool isReady = false;
    FunctionBinder::Bind(SDKQuery::Mediation::IS_REWARDED_AD_READY, [&] { return isReady; });
    AddListener(Advertisement::Interstitial::ON_AD_HIDDEN_EVENT, text);
    const auto onResult = [this](const RewardedResult& result) {
        witness.Text(result.Placement + (result.IsRewarded ? " won" : " lost"));
    };
    AddListener(Advertisement::RewardHandling::ON_REWARDED_RESULTED, {&witness, onResult});

    // With no advert service bound, one hidden notice still comes back and the ready rewarded
    // advert reports a lost result, so waiting callers are answered. The unready request reports
    // nothing, and EnableBanner throws instead of falling back.
    ShowBanner();
    ShowInterstitialAdGapless();
    ShowRewardedAd("unready");
    isReady = true;
    ShowRewardedAd("chest");
    EXPECT_EQ(witness.Take(), "<><chest lost>");
    EXPECT_THROW(EnableBanner(), KeyNotFoundError);

    FunctionBinder::Bind(SDKQuery::Mediation::SHOW_INTERSTITIAL_AD, text);
    ShowInterstitialAd();
    ShowInterstitialAd("level");
    EXPECT_EQ(witness.Take(), "<NOT-SET><level>");
}

TEST_F(Kernel, LogLinesCarryTheirPrefixAndNeverTakeAMessageForAFormat)
{
    Log("a {0} b");
    // The indices choose the arguments, not their order: {1} takes true, written as True, and {0}
    // takes 2.5. In the plain Log above, the braces stay as they are.
    LogErrorFormat("Shop", "{1} of {0}", {2.5, true});
    LogObjectAsJson("State", Parameters{{"keys", 3}});

    EXPECT_EQ(app.Logs.Count(LogType::Log, "[QuilloxSDK] -> a {0} b"), 1);
    EXPECT_EQ(app.Logs.Count(LogType::Error, "[QuilloxSDK] - [Shop] -> True of 2.5"), 1);
    EXPECT_EQ(app.Logs.Count(LogType::Log, "[QuilloxSDK] -> State :\n {\"keys\":3}"), 1);
}

}  // namespace
}  // namespace sdk::QuilloxSDK
