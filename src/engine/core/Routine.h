#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <source_location>
#include <string_view>
#include <type_traits>

namespace Engine {

class Routine;

/// What a routine waits for; `co_await` one made by the functions below, or another `Routine`.
struct Wait {
    enum class Kinds { Frame, EndOfFrame, FixedUpdate, GameTime, RealTime, Condition, Routine };

    explicit Wait(Kinds kind = Kinds::Frame, float seconds = 0.0f) : Kind(kind), Seconds(seconds) {}

    Kinds Kind;
    float Seconds;
    std::function<bool()> Condition;
    std::shared_ptr<Routine> Inner;
    Ref<const Object> Owner; ///< Of the waiting routine, if `HasOwner`.
    bool HasOwner = false;
};

inline Wait NextFrame() {
    return Wait();
}
inline Wait EndOfFrame() {
    return Wait(Wait::Kinds::EndOfFrame);
}
inline Wait NextFixedUpdate() {
    return Wait(Wait::Kinds::FixedUpdate);
}
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kinds::GameTime, seconds);
}
inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kinds::RealTime, seconds);
}

/// Tests the condition once a frame, beginning with the next.
template <class Condition>
Wait Until(Condition&& condition) {
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                  "GCC 12 destroys such a temporary twice inside co_await: give the lambda a name first");
    Wait wait(Wait::Kinds::Condition);
    wait.Condition = std::forward<Condition>(condition);
    return wait;
}

/// A sequence that runs over several frames: a coroutine that does nothing until it is started.
///
/// When it is a method of an `Object`, or its first parameter is a reference to one, it ends silently with that object,
/// so `this` is safe in it. Take all other parameters by value, and never write one as a lambda with captures.
class [[nodiscard]] Routine {
public:
    class promise_type {
    public:
        promise_type() = default;

        template <class First, class... Rest>
        promise_type(First& first, Rest&...) {
            if constexpr (std::is_convertible_v<std::remove_reference_t<First>*, const Object*>) {
                _owner = &first;
                _hasOwner = true;
            }
        }

        Routine get_return_object(std::source_location where = std::source_location::current()) {
            _name = where.function_name();
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }

        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const Wait& wait);
        std::suspend_always await_transform(Routine&& inner);
        void return_void() {}
        void unhandled_exception() { _failure = std::current_exception(); }

    private:
        friend class Routine;

        Wait _wait;
        Ref<const Object> _owner;
        bool _hasOwner = false;
        const char* _name = "";
        std::exception_ptr _failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(_handle); }

    /// The signature of the function that made it: the same for all its routines, and for no others. Empty for none.
    std::string_view Name() const { return _handle ? _handle.promise()._name : ""; }

    /// Runs up to the next wait; false once it has ended. Passes on an exception that ended it.
    /// For whoever drives a routine: `while (inner.Advance()) co_await inner.CurrentWait();`.
    bool Advance();
    const Wait& CurrentWait() const { return _handle.promise()._wait; }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

} // namespace Engine
