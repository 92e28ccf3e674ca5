/*
 * Keeps an event's handlers in subscription order and calls them from a copy of the list. Handlers
 * whose owner has ended are skipped at once but leave the list only at a later change. Whatever
 * adds or erases handlers must adjust `HeldHandlers` by the same number, or the total over all
 * events drifts.
 */
#include "engine/core/Event.h"

#include "engine/core/Global.h"

#include <algorithm>

namespace Engine {
namespace {

/// Of every event together; kept by whatever changes a list of handlers.
int HeldHandlers = 0;

} // namespace

EventBase::~EventBase() {
    HeldHandlers -= static_cast<int>(_handlers.size());
}

void EventBase::Clear() {
    HeldHandlers -= static_cast<int>(_handlers.size());
    _handlers.clear();
}

int EventBase::HeldCount() {
    return HeldHandlers;
}

Subscription EventBase::Add(const Identity& who, const Object* owner, std::shared_ptr<void> callback, bool once) {
    static std::uint64_t lastId = 0;
    // The flag keeps it to one teardown step at a time. The step resets it, so a subscription made
    // later in the teardown registers another.
    if (_clearAtTeardown && !_teardownRegistered) {
        _teardownRegistered = true;
        Globals::AtTeardown([this] {
            _teardownRegistered = false;
            Clear();
        });
    }
    // Ended owners' handlers are swept out here, so they do not pile up while others keep
    // subscribing.
    HeldHandlers -=
        static_cast<int>(std::erase_if(_handlers, [](const Handler& handler) { return handler.Orphaned(); }));
    const Subscription id{++lastId};
    _handlers.push_back({who, owner, owner != nullptr, once, id, std::move(callback)});
    ++HeldHandlers;
    return id;
}

void EventBase::Remove(const Identity& who) {
    const auto latest =
        std::find_if(_handlers.rbegin(), _handlers.rend(), [&](const Handler& handler) { return handler.Who == who; });
    if (latest != _handlers.rend()) {
        // A reverse iterator's `base()` is one element further on, so stepping first makes it
        // point at the match itself.
        _handlers.erase(std::next(latest).base());
        --HeldHandlers;
    }
}

void EventBase::Unsubscribe(Subscription subscription) {
    HeldHandlers -=
        static_cast<int>(std::erase_if(_handlers, [&](const Handler& handler) { return handler.Id == subscription; }));
}

int EventBase::Count() const {
    return static_cast<int>(
        std::ranges::count_if(_handlers, [](const Handler& handler) { return !handler.Orphaned(); }));
}

void EventBase::Dispatch(void (*invoke)(void*, void*), void* context) {
    // The event itself is not touched after the first call: a handler may destroy it.
    const std::vector<Handler> snapshot = _handlers;
    // Taken out before any call, so a handler that raises the event again does not run these
    // twice.
    HeldHandlers -= static_cast<int>(std::erase_if(_handlers, [](const Handler& handler) { return handler.Once; }));
    for (const Handler& handler : snapshot) {
        // Checked just before each call, as an earlier handler may have ended this owner. A
        // handler merely unsubscribed meanwhile is still called.
        if (!handler.Orphaned())
            invoke(handler.Callback.get(), context);
    }
}

} // namespace Engine
