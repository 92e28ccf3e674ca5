#pragma once

#include "data/stats/ListStat.h"

#include <stdexcept>

namespace Orvanta {

/// Typed access by key to the stats that `Store::Find` finds. A missing key or a wrong type is a fault of the program:
/// it is thrown on, and reported through `Store::ReportMissing` unless the store sets `ReportsMissingOnGet` false.
template <class Store>
class StatStore {
public:
    template <class T>
    static T Get(const std::string& statKey) {
        return As<ValueStat<T>>(statKey, Store::ReportsMissingOnGet).Current();
    }

    /// The live list: changing it changes the stat.
    template <class T>
    static ObservableList<T>& GetList(const std::string& statKey) {
        return As<ListStat<T>>(statKey, Store::ReportsMissingOnGet).List();
    }

    template <class T>
    static void Set(const std::string& statKey, const T& value) {
        As<ValueStat<T>>(statKey, true).Assign(value);
    }

private:
    template <class Stat>
    static Stat& As(const std::string& statKey, bool reportsMissing) {
        try {
            return dynamic_cast<Stat&>(Store::Find(statKey));
        } catch (const std::exception&) {
            if (reportsMissing)
                Store::ReportMissing(statKey);
            throw;
        }
    }
};

} // namespace Orvanta
