#pragma once

#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace Game {

/// A switch that is off for as long as any reason holds its key. Holding is not counted.
class Locker : public Engine::Object {
public:
    Engine::Event<bool> LockStatusChanged; ///< At the first key taken, the last one given back, and every `Clear`.

    /// Takes the key, or gives it back.
    void Lock(bool value, const std::string& key);
    void Clear();
    bool IsLocked() const { return !_lockers.empty(); }

    /// For callers that name no key.
    std::string LockKeyDefault() const { return std::to_string(InstanceId()) + "Default"; }

private:
    std::vector<std::string> _lockers;
};

} // namespace Game
