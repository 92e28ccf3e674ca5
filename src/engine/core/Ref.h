#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <typeinfo>
#include <utility>

namespace Engine {

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

/// A handle to an `Object` that reads as none once the object is gone, and throws if followed then.
/// `T` may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    Ref(T* target) : _target(target) {
        if (const Object* object = target) {
            _slot = object->_slot;
            _generation = object->_generation;
        }
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null when there is none or it has been destroyed.
    T* Get() const { return _slot && *_slot == _generation ? _target : nullptr; }

    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        T* target = Get();
        if (!target)
            ThrowEmptyRef(typeid(Ref));
        return target;
    }

    T& operator*() const { return *operator->(); }

    /// The same target as another kind; none when it is not of that kind.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    const std::uint32_t* _slot = nullptr;
    std::uint32_t _generation = 0;
};

/// Wraps a callback so that it does nothing once `owner` is gone, which makes capturing `this` in it safe.
template <class Callback>
auto WhileAlive(const Object* owner, Callback callback) {
    return [owner = Ref<const Object>(owner), callback = std::move(callback)](auto&&... arguments) -> void {
        if (owner)
            callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace Engine
