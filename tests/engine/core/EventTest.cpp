/*
 * Pins down how events treat handlers: which count as equal, what a raise sees when they change
 * the list, and when they lapse unasked.
 */
#include "engine/core/Event.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {

using EventTest = EngineTest;

struct Listener : Object {
    void Add(int amount) { Sum += amount; }
    void Subtract(int amount) { Sum -= amount; }

    int Sum = 0;
};

TEST_F(EventTest, AHandlerIsItsOwnerAndMethodAndOneRemovalTakesOneCopy) {
    Event<int> event;
    Listener first, second;
    event.Subscribe(&first, &Listener::Add);
    event.Subscribe(&first, &Listener::Add);
    event.Subscribe(&first, &Listener::Add);
    event.Unsubscribe(&first, &Listener::Add);
    // Neither pair was subscribed, so these two calls take nothing: three copies less one add 2 *
    // 5 = 10.
    event.Unsubscribe(&first, &Listener::Subtract);
    event.Unsubscribe(&second, &Listener::Add);
    event.Raise(5);
    EXPECT_EQ(first.Sum, 10);
}

TEST_F(EventTest, RaisingGoesOverASnapshotAndMayReenter) {
    Event<int> event;
    std::string trace;
    Subscription last{};
    event.SubscribeOnce(nullptr, [&](int) {
        event.Unsubscribe(last);
        event.Subscribe([&](int depth) { trace += "new" + std::to_string(depth); });
        event.Raise(2);
    });
    last = event.Subscribe([&](int depth) { trace += "old" + std::to_string(depth); });
    // The nested raise reaches just the new handler, as the once-handler is already off the list;
    // the outer one still calls the old.
    event.Raise(1);
    EXPECT_EQ(trace, "new2old1");
}

TEST_F(EventTest, HandlersEndWithTheirOwnerAndStaticEventsWithTheRuntime) {
    static StaticEvent<int> event;
    auto owner = std::make_unique<Listener>();
    event.Subscribe([&](int) { owner.reset(); });
    // Its owner dies in the handler before it, so a raise must check owners as it goes.
    event.Subscribe(owner.get(), [](int) { ADD_FAILURE(); });
    event.Raise(1);
    EXPECT_EQ(event.Count(), 1);
    RestartEngine();
    EXPECT_EQ(event.Count(), 0);
}

} // namespace
