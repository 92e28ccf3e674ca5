#pragma once

#include "data/stats/ValueStat.h"
#include "engine/storage/Preferences.h"
#include "framework/ObservableList.h"

#include <limits>
#include <stdexcept>

namespace Orvanta {

/// What a list stat does with more than its most items.
enum class ListOverflow {
    Refuse,     ///< A stored list that long is unreadable: the game never keeps that many, so it is not one of its own.
    KeepNewest, ///< The oldest items go, when it is loaded and whenever it grows.
};

/// A list that its users change in place. As a `StringStat` it holds the list's JSON.
template <class T>
class ListStat final : public StringStat {
public:
    /// From a bare JSON array, the stored form, or the empty text; with at most `maxCount` items, as `overflow` says.
    explicit ListStat(const std::string& initial, size_t maxCount = std::numeric_limits<size_t>::max(),
                      ListOverflow overflow = ListOverflow::Refuse)
        : StringStat(""), _maxCount(maxCount), _overflow(overflow) {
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
        if (!items || (items->size() > _maxCount && _overflow == ListOverflow::Refuse))
            return false;
        _current = text;
        _observableList.Reset(*items);
        if (items->size() > _maxCount)
            OnListChanged();
        return true;
    }

private:
    static std::vector<T> Parse(const std::string& text) {
        const std::optional<std::vector<T>> items = ObservableList<T>::ParseItems(text);
        if (!items)
            throw std::invalid_argument("Not the text of a list stat: " + text);
        return std::move(*items);
    }

    // The text comes first, or a listener that saves would store the old list and mark it clean.
    void OnListChanged() {
        if (_observableList.Items().size() > _maxCount && _overflow == ListOverflow::KeepNewest) {
            const std::vector<T>& items = _observableList.Items();
            _observableList.Reset(std::vector<T>(items.end() - static_cast<std::ptrdiff_t>(_maxCount), items.end()));
        }
        _current = _observableList.ToJson().ToText();
        SetDirty(true);
    }

    ObservableList<T> _observableList;
    size_t _maxCount;
    ListOverflow _overflow;
};

} // namespace Orvanta
