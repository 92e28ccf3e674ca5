#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

/// Helpers for lists with `size` and `at`. A range of indexes includes its start but not its end.
namespace Game::CollectionUtility {

template <class List>
typename List::value_type GetRandomElement(const List& list, int startIndex, int endIndex) {
    return list.at(static_cast<std::size_t>(Engine::Random::Range(startIndex, endIndex)));
}

/// Throws for an empty list.
template <class List>
typename List::value_type GetRandomElement(const List& list) {
    return GetRandomElement(list, 0, static_cast<int>(list.size()));
}

template <class List>
void Shuffle(List& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i)
        std::iter_swap(list.begin() + i, list.begin() + Engine::Random::Range(i, count));
}

template <class List>
std::vector<typename List::value_type> Subset(const List& list, int startIndex, int endIndex) {
    std::vector<typename List::value_type> subset;
    for (int i = startIndex; i < endIndex; ++i)
        subset.push_back(list.at(static_cast<std::size_t>(i)));
    return subset;
}

template <class List, class Predicate>
std::vector<typename List::value_type> Where(const List& list, Predicate predicate) {
    std::vector<typename List::value_type> matches;
    std::copy_if(list.begin(), list.end(), std::back_inserter(matches), predicate);
    return matches;
}

/// -1 when absent. Pointers and handles compare by identity.
template <class List, class Item>
int IndexOf(const List& list, const Item& item) {
    const auto match = std::find(list.begin(), list.end(), item);
    return match == list.end() ? -1 : static_cast<int>(match - list.begin());
}

} // namespace Game::CollectionUtility
