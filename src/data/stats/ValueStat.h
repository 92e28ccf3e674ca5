#pragma once

#include "data/stats/BaseStat.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace Orvanta {

/// A stat of one of the plain kinds below.
template <class T>
class ValueStat : public BaseStat {
public:
    explicit ValueStat(T current) : _current(std::move(current)) {}

    const T& Current() const { return _current; }

    /// False when that is the value it already has.
    virtual bool Assign(const T& value) {
        if (value == _current)
            return false;
        _current = value;
        SetDirty(true);
        return true;
    }

    bool Load(const std::string& key) override;
    void Save(const std::string& key) const override;

protected:
    T _current;
};

/// Clamps what it is assigned, but not its initial or loaded value.
template <class T>
class BoundedStat : public ValueStat<T> {
public:
    BoundedStat(T min, T max, T current) : ValueStat<T>(current), _min(min), _max(max) {}
    BoundedStat(T min, T max) : BoundedStat(min, max, min) {}

    bool Assign(const T& value) override { return ValueStat<T>::Assign(Engine::Math::Clamp(value, _min, _max)); }

private:
    T _min;
    T _max;
};

using BoolStat = ValueStat<bool>;
using StringStat = ValueStat<std::string>;
using IntStat = BoundedStat<int>;
using LongStat = BoundedStat<std::int64_t>;
using FloatStat = BoundedStat<float>;

/// A text that the game never keeps longer than `maxLength` bytes, so a longer stored one is unreadable.
class ShortStringStat final : public StringStat {
public:
    ShortStringStat(std::string current, size_t maxLength) : StringStat(std::move(current)), _maxLength(maxLength) {}

    bool Load(const std::string& key) override;

private:
    size_t _maxLength;
};

class DateStat : public BoundedStat<Engine::DateTime> {
public:
    explicit DateStat(Engine::DateTime current = {})
        : BoundedStat(Engine::DateTime::Min(), Engine::DateTime::Max(), current) {}
};

} // namespace Orvanta
