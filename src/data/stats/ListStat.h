#pragma once

#include "data/stats/ValueStat.h"
#include "engine/storage/Preferences.h"
#include "framework/ObservableList.h"

#include <limits>
#include <stdexcept>

namespace Orvanta {

/// A list that its users change in place. As a `StringStat` it holds the list's JSON.
template <class T>
class ListStat final : public StringStat {
public:
    /// From a bare JSON array, the stored form, or the empty text. A stored list of more than `maxCount` items is
    /// unreadable: the game never keeps that many, so it is not one of its own.
    explicit ListStat(const std::string& initial, size_t maxCount = std::numeric_limits<size_t>::max())
        : StringStat(""), _maxCount(maxCount) {
        if (!initial.empty()) {
            const bool isBare = initial.find("_list") == std::string::npos;
            _observableList.Reset(Parse(isBare ? R"({"_list" : )" + initial + "}" : initial));
        }
        _current = _observableList.ToJson().ToText();
        _observableList.Changed.Subscribe(this, &ListStat::OnListChanged);
    }

    ~ListStat() override { _observableList.Changed.Unsubscribe(this, &ListStat::OnListChanged); }

    ObservableList<T>& List() { return _observableList; }

    /// Refills the list from its stored form; throws, with nothing changed, for any other text.
    bool Assign(const std::string& text) override {
        if (text == _current)
            return false;
        const std::vector<T> items = Parse(text);
        _observableList.Clear();
        for (const T& item : items)
            _observableList.Add(item);
        SetDirty(true);
        return true;
    }

    bool Load(const std::string& key) override {
        const std::string text = Engine::Preferences::GetString(key).value_or("");
        const std::optional<std::vector<T>> items = ObservableList<T>::ParseItems(text);
        if (!items || items->size() > _maxCount)
            return false;
        _current = text;
        _observableList.Reset(*items);
        return true;
    }

private:
    static std::vector<T> Parse(const std::string& text) {
        std::optional<std::vector<T>> items = ObservableList<T>::ParseItems(text);
        if (!items)
            throw std::invalid_argument("Not the text of a list stat: " + text);
        return std::move(*items);
    }

    // The text comes first, or a listener that saves would store the old list and mark it clean.
    void OnListChanged() {
        _current = _observableList.ToJson().ToText();
        SetDirty(true);
    }

    ObservableList<T> _observableList;
    size_t _maxCount;
};

} // namespace Orvanta
