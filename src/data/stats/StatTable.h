#pragma once

#include "data/stats/BaseStat.h"
#include "framework/SerializableDictionary.h"

#include <memory>

namespace Orvanta {

/// Stats by key, in the order in which they are loaded and saved.
class StatTable {
public:
    template <class Stat, class... Arguments>
    void Add(const std::string& key, Arguments&&... arguments) {
        _stats.Add(key, std::make_unique<Stat>(std::forward<Arguments>(arguments)...));
    }

    /// Throws for a missing key.
    BaseStat& operator[](const std::string& key) const { return *_stats.At(key); }

    int Count() const { return _stats.Count(); }
    auto begin() const { return _stats.begin(); }
    auto end() const { return _stats.end(); }

private:
    Game::SerializableDictionary<std::string, std::unique_ptr<BaseStat>> _stats;
};

} // namespace Orvanta
