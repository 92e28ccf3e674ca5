#pragma once

#include "engine/core/Global.h"
#include "engine/core/Object.h"

namespace Orvanta {

/// Base of a plain class that exists once: built on first use, destroyed when the run ends.
template <class T>
class Singleton : public Engine::Object {
public:
    static T& Instance() { return Engine::Global<T>(); }
};

} // namespace Orvanta
