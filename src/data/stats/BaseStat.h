#pragma once

#include "engine/core/Event.h"

#include <string>
#include <typeinfo>

namespace Orvanta {

template <class T>
class ValueStat;

/// One value of the player's state.
class BaseStat {
public:
    virtual ~BaseStat() = default;

    Engine::Event<> Changed; ///< The stat now holds a value that is not saved yet.

    /// Both throw `std::bad_cast` unless `T` is exactly the stat's type. `Set` says whether the value changed.
    template <class T>
    T Get() const {
        return dynamic_cast<const ValueStat<T>&>(*this).Current();
    }

    template <class T>
    bool Set(const T& value) {
        return dynamic_cast<ValueStat<T>&>(*this).Assign(value);
    }

    bool IsDirty() const { return _isDirty; }

    /// Marking it dirty raises `Changed`, every time.
    void SetDirty(bool isDirty) {
        _isDirty = isDirty;
        if (isDirty)
            Changed.Raise();
    }

    /// Takes the stored value as it is, without bounds or event. False, with nothing changed, when it is unreadable.
    virtual bool Load(const std::string& key) = 0;
    virtual void Save(const std::string& key) const = 0;

private:
    bool _isDirty = false;
};

} // namespace Orvanta
