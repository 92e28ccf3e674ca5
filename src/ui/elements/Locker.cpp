/*
 * Stores each key once, however often it is taken.
 */
#include "ui/elements/Locker.h"

#include <algorithm>

namespace Game {
using namespace Engine;

void Locker::Lock(bool value, const std::string& key) {
    const bool wasLocked = IsLocked();
    if (!value)
        std::erase(_lockers, key);
    else if (std::ranges::find(_lockers, key) == _lockers.end())
        _lockers.push_back(key);
    // With keys A and B held, giving back A raises nothing; giving back B then raises false.
    if (IsLocked() != wasLocked)
        LockStatusChanged.Raise(IsLocked());
}

void Locker::Clear() {
    _lockers.clear();
    LockStatusChanged.Raise(false);
}

} // namespace Game
