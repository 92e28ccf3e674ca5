#pragma once

#include <functional>
#include <new>

namespace Engine {

namespace Globals {

/// Registers a step of the teardown. Steps run last registered first.
void AtTeardown(std::function<void()> step);

/// Destroys every `Global` and empties every `StaticEvent`. The runtime calls it as its last act.
void Teardown();

} // namespace Globals

/// The run's one `T`, built on first use and destroyed, in reverse order of completion, when the runtime ends.
/// It can already be reached from inside its own constructor.
template <class T>
T& Global() {
    alignas(T) static unsigned char storage[sizeof(T)];
    static bool exists = false;
    if (!exists) [[unlikely]] {
        exists = true;
        try {
            T* instance = new (storage) T();
            Globals::AtTeardown([instance] {
                instance->~T();
                exists = false;
            });
        } catch (...) {
            exists = false;
            throw;
        }
    }
    return *std::launder(reinterpret_cast<T*>(storage));
}

} // namespace Engine
