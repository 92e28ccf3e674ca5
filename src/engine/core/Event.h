#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine {

/// Names one subscription of a lambda, which has no identity of its own.
enum class Subscription : std::uint64_t { None };

/// The part of `Event` that does not depend on the arguments.
class EventBase {
public:
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    void Unsubscribe(Subscription subscription);
    void Clear();

    /// Subscriptions whose owner still exists.
    int Count() const;

    /// Subscriptions held by every event of the run, those of ended owners that are not yet swept out included.
    static int HeldCount();

protected:
    /// An owner's address and the bytes of a method or function pointer.
    struct Identity {
        const void* Owner = nullptr;
        std::array<std::uintptr_t, 2> Method{};

        bool operator==(const Identity&) const = default;
    };

    struct Handler {
        Identity Who;
        Ref<const Object> Owner;
        bool HasOwner = false;
        bool Once = false;
        Subscription Id = Subscription::None;
        std::shared_ptr<void> Callback;

        bool Orphaned() const { return HasOwner && !Owner; }
    };

    constexpr EventBase() = default;
    ~EventBase();

    template <class Pointer>
    static Identity IdentityOf(const void* owner, Pointer pointer) {
        Identity identity{owner};
        std::memcpy(identity.Method.data(), &pointer, sizeof pointer);
        return identity;
    }

    Subscription Add(const Identity& who, const Object* owner, std::shared_ptr<void> callback, bool once = false);
    void Remove(const Identity& who);

    /// Calls `invoke(callback, context)` for each handler in a snapshot of the list.
    void Dispatch(void (*invoke)(void* callback, void* context), void* context);

    bool _clearAtTeardown = false;

private:
    std::vector<Handler> _handlers;
    bool _teardownRegistered = false;
};

/// A synchronous event. Handlers run in subscription order over a snapshot, so they may subscribe, unsubscribe and
/// raise freely. A handler whose owner is an `Object` ends with that owner. Exceptions reach whoever raised.
template <class... Args>
class Event : public EventBase {
public:
    using Callback = std::function<void(Args...)>;
    using EventBase::Unsubscribe;

    constexpr Event() = default;

    /// A method may be subscribed twice; each `Unsubscribe` takes out the latest copy, if there is one.
    template <class Owner, class Class, class Method>
    void Subscribe(Owner* owner, Method Class::*method) {
        Class* target = owner;
        const Object* lifetime = nullptr;
        if constexpr (std::is_base_of_v<Object, Owner>)
            lifetime = owner;
        Add(IdentityOf(target, method), lifetime, Hold([target, method](Args... args) { (target->*method)(args...); }));
    }

    template <class Owner, class Class, class Method>
    void Unsubscribe(Owner* owner, Method Class::*method) {
        Remove(IdentityOf(static_cast<Class*>(owner), method));
    }

    template <class... Parameters>
    void Subscribe(void (*function)(Parameters...)) {
        Add(IdentityOf(nullptr, function), nullptr, Hold(function));
    }

    template <class... Parameters>
    void Unsubscribe(void (*function)(Parameters...)) {
        Remove(IdentityOf(nullptr, function));
    }

    /// Subscribes a lambda for as long as `owner` exists.
    Subscription Subscribe(const Object* owner, Callback callback) { return Add({}, owner, Hold(std::move(callback))); }

    /// Subscribes a lambda that captures nothing that could end before the event does.
    Subscription Subscribe(Callback callback) { return Add({}, nullptr, Hold(std::move(callback))); }

    /// Like `Subscribe`, but the handler is taken out just before its first call. `owner` may be null.
    Subscription SubscribeOnce(const Object* owner, Callback callback) {
        return Add({}, owner, Hold(std::move(callback)), true);
    }

    void Raise(Args... args) {
        auto call = [&](void* callback) { (*static_cast<Callback*>(callback))(args...); };
        Dispatch([](void* callback, void* context) { (*static_cast<decltype(call)*>(context))(callback); }, &call);
    }

private:
    static std::shared_ptr<void> Hold(Callback callback) { return std::make_shared<Callback>(std::move(callback)); }
};

/// An event that belongs to a class instead of an object: `static inline StaticEvent<int> Scored;`.
/// It needs no construction at start-up and is emptied when the runtime ends.
template <class... Args>
class StaticEvent : public Event<Args...> {
public:
    constexpr StaticEvent() { this->_clearAtTeardown = true; }
};

} // namespace Engine
