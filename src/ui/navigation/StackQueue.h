#pragma once

#include <algorithm>
#include <deque>

namespace Orvanta {

/// A wait list that can be joined at either end. `T` is a handle, such as `SharedParams`, whose default means none.
template <class T>
class StackQueue {
public:
    void Push(T item) { _items.push_front(std::move(item)); }
    void Enqueue(T item) { _items.push_back(std::move(item)); }

    /// The first item; none when the list is empty.
    T PeekStack() const { return _items.empty() ? T() : _items.front(); }

    /// Like `PeekStack`, and takes it off the list.
    T Pop() {
        T first = PeekStack();
        if (!_items.empty())
            _items.pop_front();
        return first;
    }

    /// Compares what the handles hold.
    bool CheckIfExists(const T& item) const {
        return std::ranges::any_of(_items, [&](const T& waiting) { return *waiting == *item; });
    }

    int Count() const { return static_cast<int>(_items.size()); }
    void Clear() { _items.clear(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::deque<T> _items;
};

} // namespace Orvanta
