#pragma once

#include "engine/core/Event.h"
#include "framework/JsonCodec.h"

#include <algorithm>
#include <vector>

namespace Orvanta {

/// A model whose changes an `ObservableList` of pointers to it passes on as its own.
class IObservableModel {
public:
    Engine::Event<> PropertyChanged;
};

/// A list that raises `Changed` after every change of its members.
template <class T>
class ObservableList {
public:
    using value_type = T;

    Engine::Event<> Changed;

    ObservableList() = default;
    explicit ObservableList(const std::vector<T>& items) { Reset(items); }

    /// Copies the items, not the handlers.
    ObservableList(const ObservableList& other) : ObservableList(other._list) {}
    ObservableList& operator=(const ObservableList&) = delete;
    ~ObservableList() { Clear(); }

    int Count() const { return static_cast<int>(_list.size()); }
    bool Contains(const T& item) const { return std::ranges::find(_list, item) != _list.end(); }
    const std::vector<T>& Items() const { return _list; }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    /// Throws outside the list.
    const T& operator[](int index) const { return _list.at(static_cast<std::size_t>(index)); }

    void Add(T item) {
        _list.push_back(item);
        RaiseChangedEvent();
        Hook(item);
    }

    /// Adds them all with one event, none when there are none, so that a listener works once for a long list.
    void AddRange(const std::vector<T>& items) {
        if (items.empty())
            return;
        _list.insert(_list.end(), items.begin(), items.end());
        RaiseChangedEvent();
        for (const T& item : items)
            Hook(item);
    }

    /// Takes out the first equal item; false, without an event, when there is none.
    bool Remove(T item) {
        const auto match = std::ranges::find(_list, item);
        if (match == _list.end())
            return false;
        _list.erase(match);
        RaiseChangedEvent();
        Unhook(item);
        return true;
    }

    /// Raises `Changed` once, also when the list was empty.
    void Clear() {
        Reset({});
        RaiseChangedEvent();
    }

    /// Replaces the items without an event, as when they are loaded.
    void Reset(const std::vector<T>& items) {
        for (const T& item : _list)
            Unhook(item);
        _list = items;
        for (const T& item : _list)
            Hook(item);
    }

    /// {"_list":[...]}
    Engine::Json ToJson() const { return Engine::Json::Object({{"_list", JsonCodec::WriteArray(_list)}}); }

    /// The items in a text that `ToJson` wrote; none for any other.
    static std::optional<std::vector<T>> ParseItems(std::string_view text) {
        return JsonCodec::ReadArray<T>(Engine::Json::Parse(text).value_or(Engine::Json())["_list"]);
    }

private:
    static constexpr bool HasObservableItems = requires(const T& item) { static_cast<IObservableModel&>(*item); };

    void RaiseChangedEvent() { Changed.Raise(); }

    void Hook(const T& item) {
        if constexpr (HasObservableItems)
            item->PropertyChanged.Subscribe(this, &ObservableList::RaiseChangedEvent);
    }

    void Unhook(const T& item) {
        if constexpr (HasObservableItems)
            item->PropertyChanged.Unsubscribe(this, &ObservableList::RaiseChangedEvent);
    }

    std::vector<T> _list;
};

} // namespace Orvanta
