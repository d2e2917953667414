/*
 * Checks that Ref notices when its target is destroyed and that Event copes with handlers that
 * change or destroy what they are called from. Handlers are tied to an owner, either an Object or
 * App, and are skipped once that owner is gone.
 */
#include "engine/core/Event.h"
#include "tests/support/Harness.h"

namespace {

struct Listener : Object {
    void Add(int amount) { sum += amount; }
    void Tick() { ++ticks; }
    int sum = 0;
    int ticks = 0;
};

TEST(Ref, ReadsAsEmptyAndThrowsOnceItsTargetIsGone) {
    auto listener = std::make_unique<Listener>();
    const Ref<Listener> ref = listener.get();
    // The copy outlives the original, and the Ref must not take it for its target.
    const Listener copy = *listener;
    EXPECT_TRUE(ref);

    listener.reset();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, nullptr);
    EXPECT_THROW(ref->Tick(), std::logic_error);
}

TEST(Event, RemovesByOwnerAndMemberFunction) {
    Event<int> event;
    Listener first, second;
    event.Add(&first, &Listener::Add);
    // Tick takes no argument, yet it can listen to an Event<int>, which then drops the value.
    event.Add(&first, &Listener::Tick);
    event.Add(&second, &Listener::Add);

    event.Remove(&first, &Listener::Add);
    event(5);
    EXPECT_EQ(std::tuple(first.sum, first.ticks, second.sum), std::tuple(0, 1, 5));
}

TEST(Event, IsRaisedOverASnapshotAndSurvivesItsHandlers) {
    const LogCapture log;
    auto event = std::make_unique<Event<>>();
    auto doomed = std::make_unique<Listener>();
    std::string calls;
    // The first handler adds another, destroys the owner of the next and then the event itself.
    // The added one is not in the snapshot, the orphaned one is skipped, and the throwing one is
    // logged without stopping `last`.
    event->Add(App, [&] {
        event->Add(App, [&] { calls += "late "; });
        doomed.reset();
        event.reset();
    });
    event->Add(doomed.get(), [&] { calls += "dead "; });
    event->Add(App, [] { throw std::runtime_error("boom"); });
    event->Add(App, [&] { calls += "last"; });

    (*event)();
    EXPECT_EQ(calls, "last");
    EXPECT_TRUE(log.Has("boom (in App)"));
}

} // namespace
