/*
 * Exercises the two ways to hear of a change: observers, whose OnNotify gets the scopes, and
 * handlers bound to one scope. The fixture holds a provider and two listeners, and the listeners
 * write to one shared log, so that the order of calls across them can be compared.
 */
#include "framework/core/observers/ObserverProvider.h"
#include "tests/support/Harness.h"

namespace zelto {
namespace {

using testing::ElementsAre;

struct Wallet : IObservable {};

std::vector<std::string> calls;

struct Listener : Object, IObserver {
    explicit Listener(std::string name) : name(std::move(name)) {}

    void OnNotify(IObservable&, const Scopes& scopes) override {
        calls.push_back(name);
        heard = scopes;
        if (reaction) reaction();
    }
    void Handle(Wallet&) { calls.push_back(name + " handler"); }

    std::string name;
    Scopes heard{"nothing yet"};
    std::function<void()> reaction;
};

struct Observers : testing::Test {
    Wallet wallet;
    ObserverProvider<Wallet> provider;
    Listener a{"a"};
    Listener b{"b"};
};

TEST_F(Observers, ObserversHearAChangeOnceAndHandlersOncePerScope) {
    provider.Subscribe(&a, {"x", "y"});
    provider.Subscribe(&b, {"y"}, ObserverProviderBase::Position::First);
    provider.Subscribe(&b, {"y"});
    provider.Subcribe("x", &a, &Listener::Handle);
    provider.Subcribe("y", &a, &Listener::Handle);

    // Listener a observes both scopes yet hears once, with the scopes in the order they were sent.
    // Its handler is bound under x and under y, so it runs twice. Subscribing b a second time
    // neither adds a call nor moves it from first place.
    provider.Notify(wallet, {"y", "x"});

    EXPECT_THAT(calls, ElementsAre("b", "a", "a handler", "a handler"));
    EXPECT_THAT(a.heard, ElementsAre("y", "x"));
}

TEST_F(Observers, NoScopeMeansTheEmptyScope) {
    provider.Subscribe(&a);
    provider.Subscribe(&b, {"x"});
    provider.Notify(wallet);
    EXPECT_THAT(calls, ElementsAre("a"));
    EXPECT_TRUE(a.heard.empty());
}

TEST_F(Observers, AMemberFunctionIsHeldOnceAndLambdasEachTime) {
    for (int i = 0; i < 2; ++i) {
        provider.Subcribe("x", &a, &Listener::Handle);
        provider.Subcribe("x", &a, [] { calls.push_back("lambda"); });
    }
    // One removal is enough because the second subscription of the same member function added
    // nothing. The two lambdas both stay.
    provider.Unsubscribe("x", &a, &Listener::Handle);
    provider.Notify(wallet, {"x"});
    EXPECT_THAT(calls, ElementsAre("lambda", "lambda"));
}

TEST_F(Observers, ChangesDuringANotificationCountFromTheNextList) {
    Listener later("later");
    provider.Subscribe(&a, {"x"});
    provider.Subscribe(&b, {"x"});
    provider.Subscribe(&later, {"y"});
    // The reaction runs while the observers of x are being told, so b still hears although it has
    // just been removed. The observers of y and the handlers of x are read later: "later" is left
    // out and the new handler runs.
    a.reaction = [&] {
        provider.Unsubscribe(&b);
        provider.Unsubscribe(&later);
        provider.Subcribe("x", &a, &Listener::Handle);
    };
    provider.Notify(wallet, {"x", "y"});
    EXPECT_THAT(calls, ElementsAre("a", "b", "a handler"));
}

TEST_F(Observers, DestroyedListenersAreSkippedAndAnErrorReachesTheCaller) {
    {
        Listener gone("gone");
        provider.Subscribe(&gone);
        provider.Subcribe("", &gone, &Listener::Handle);
    }
    // Neither entry of the destroyed listener was unsubscribed, and the final log, holding just
    // "a", shows that both were passed over.
    provider.Notify(wallet);

    provider.Subscribe(&a);
    provider.Subscribe(&b);
    a.reaction = [] { throw std::runtime_error("broken"); };
    // The exception leaves Notify at once, so b, next in the list, isn't told.
    EXPECT_THROW(provider.Notify(wallet), std::runtime_error);
    EXPECT_THAT(calls, ElementsAre("a"));
}

} // namespace
} // namespace zelto
