/*
 * Steps a coroutine from wait to wait: `await_transform` stores each wait in the promise, where
 * the driver reads it after `Advance`.
 */
#include "engine/core/Routine.h"

namespace Engine {

std::suspend_always Routine::promise_type::await_transform(const Wait& wait) {
    _wait = wait;
    // A wait that is only passed on keeps the owner of the routine it came from.
    if (!_wait.HasOwner) {
        _wait.Owner = _owner;
        _wait.HasOwner = _hasOwner;
    }
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
    Wait wait(Wait::Kinds::Routine);
    // A `Wait` is copied, but a `Routine` can only be moved, hence the shared pointer.
    wait.Inner = std::make_shared<Routine>(std::move(inner));
    return await_transform(wait);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The routine held before ends up in `taken` and is destroyed with it.
    Routine taken(std::move(other));
    std::swap(_handle, taken._handle);
    return *this;
}

Routine::~Routine() {
    if (_handle)
        _handle.destroy();
}

bool Routine::Advance() {
    if (!_handle || _handle.done())
        return false;
    promise_type& promise = _handle.promise();
    // Tested before resuming, since the body may use its owner at once.
    if (promise._hasOwner && !promise._owner)
        return false;
    _handle.resume();
    if (promise._failure)
        std::rethrow_exception(promise._failure);
    return !_handle.done();
}

} // namespace Engine
