/*
 * Keeps every parameter as a float, found by its id in a linear search. Triggers are reset in two
 * steps: `Use` marks them while the layers decide, and `ClearUsedTriggers` sets them to 0
 * afterwards.
 */
#include "engine/animation/ParameterTable.h"

#include <algorithm>
#include <utility>

namespace Engine {

ParameterTable::ParameterTable(const std::vector<StateGraph::Parameter>& parameters) {
    for (const StateGraph::Parameter& parameter : parameters)
        _entries.push_back({ParameterId(parameter.Name), parameter.Type == ParameterType::Trigger});
}

float ParameterTable::Get(ParameterId id) const {
    const auto entry = std::ranges::find(_entries, id, &Entry::Id);
    return entry == _entries.end() ? 0.0f : entry->Value;
}

void ParameterTable::Set(ParameterId id, float value) {
    if (const auto entry = std::ranges::find(_entries, id, &Entry::Id); entry != _entries.end())
        entry->Value = value;
}

// Above and below are strict, so a value of 2 passes neither test against 2. Equality is exact.
bool ParameterTable::Holds(const Condition& condition) const {
    const float value = Get(condition.Parameter);
    if (condition.Test == Condition::Tests::Equal)
        return value == condition.Value;
    return condition.Test == Condition::Tests::Above ? value > condition.Value : value < condition.Value;
}

void ParameterTable::Use(ParameterId id) {
    // Other types are never marked, so a boolean keeps its value after a transition has tested it.
    if (const auto entry = std::ranges::find(_entries, id, &Entry::Id); entry != _entries.end())
        entry->Used = entry->IsTrigger;
}

void ParameterTable::ClearUsedTriggers() {
    for (Entry& entry : _entries) {
        if (std::exchange(entry.Used, false))
            entry.Value = 0.0f;
    }
}

} // namespace Engine
