/*
 * Checks what happens to handles, event handlers and application state when the things they depend
 * on go away. Scribe's methods each append a letter to a shared page, so the final text shows
 * which handlers ran and in what order.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/ref.h"

namespace engine {
namespace {

struct Scribe : Object {
    explicit Scribe(std::string& page) : Page(page) {}
    void WriteA() { Page += 'a'; }
    void WriteB() { Page += 'b'; }

    std::string& Page;
};

TEST(Ref, OutlivesItsTargetSafelyEvenWhenTheSlotIsReused)
{
    std::string page;
    std::optional<Scribe> first(page);
    const Ref<Scribe> handle = *first;
    ASSERT_TRUE(handle);

    first.reset();
    // Takes over the slot just freed, the last in the free list, but with a newer generation, so
    // the old handle must not match it.
    const Scribe second(page);

    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_THROW(*handle, std::logic_error);
    // Converting a dead handle must give an empty one and not throw.
    EXPECT_FALSE(Ref<Object>(handle));
}

TEST(Event, RemovesOnlyTheSameOperationOfTheSameObject)
{
    std::string page;
    Scribe one(page);
    Scribe other(page);
    Event<> event;
    event.Add(&one, &Scribe::WriteA);
    event.Add(&one, &Scribe::WriteB);
    event.Add(&other, &Scribe::WriteA);
    event.Add(&one, &Scribe::WriteB);

    // WriteB was added twice. The expected "aba" shows that one call removes one entry, and that
    // it is the later one.
    event.Remove(&one, &Scribe::WriteB);
    // This pair was never added, so nothing may change.
    event.Remove(&other, &Scribe::WriteB);
    event.Raise();

    EXPECT_EQ(page, "aba");
}

TEST(Event, DeliversOverASnapshotButSkipsOwnersThatDied)
{
    std::string page;
    Scribe meddler(page);
    auto victim = std::make_unique<Scribe>(page);
    auto event = std::make_unique<Event<>>();
    // While the event is being raised, this handler removes one handler, adds another, destroys an
    // owner and finally the event itself. Only the "b" remains: the removed handler still runs,
    // the added one does not, and the dead owner's is skipped.
    event->Add(&meddler, [&] {
        event->Remove(&meddler, &Scribe::WriteB);
        event->Add(&meddler, &Scribe::WriteA);
        victim.reset();
        event.reset();
    });
    event->Add(victim.get(), &Scribe::WriteA);
    event->Add(&meddler, &Scribe::WriteB);

    event->Raise();

    EXPECT_EQ(page, "b");
}

TEST(AppState, StateAndStaticHandlersEndWithTheApplication)
{
    struct Tally {
        int Count = 0;
    };
    Event<> event;
    {
        const AppScope firstRun;
        event.Add([] { ++AppState<Tally>().Count; });
        event.Raise();
        EXPECT_EQ(AppState<Tally>().Count, 1);
    }
    const AppScope secondRun;
    // The event outlives the first run, but the handler added during it must not be called, so the
    // new run's count stays 0.
    event.Raise();
    EXPECT_EQ(AppState<Tally>().Count, 0);
}

}  // namespace
}  // namespace engine
