#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace Orvanta::StandardDeviationEnumerableExtensions {

/// The mean of `selector` over the items. Throws when there are none.
template <class T, class Selector>
double Average(const std::vector<T>& items, Selector selector) {
    if (items.empty())
        throw std::invalid_argument("There is no average of nothing.");
    double sum = 0;
    for (const T& item : items)
        sum += selector(item);
    return sum / static_cast<double>(items.size());
}

/// The items, in order, whose value lies within `k` standard deviations of the mean, bounds included.
template <class T, class Selector>
std::vector<T> SkipOutliers(const std::vector<T>& items, double k, Selector selector) {
    const double mean = Average(items, selector);
    const auto distance = [&](const T& item) { return std::abs(selector(item) - mean); };
    const double deviation = std::sqrt(Average(items, [&](const T& item) { return distance(item) * distance(item); }));

    std::vector<T> kept;
    std::ranges::copy_if(items, std::back_inserter(kept),
                         [&](const T& item) { return distance(item) <= k * deviation; });
    return kept;
}

} // namespace Orvanta::StandardDeviationEnumerableExtensions
