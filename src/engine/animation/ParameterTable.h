#pragma once

#include "engine/animation/StateGraph.h"

namespace Engine {

/// The values of a running graph's parameters. One that the graph lacks reads as 0 and cannot be written.
class ParameterTable {
public:
    ParameterTable() = default;
    explicit ParameterTable(const std::vector<StateGraph::Parameter>& parameters);

    float Get(ParameterId id) const;
    void Set(ParameterId id, float value);
    bool Holds(const Condition& condition) const;

    /// Marks a trigger for `ClearUsedTriggers`, so that every layer gets to see it first.
    void Use(ParameterId id);
    void ClearUsedTriggers();

private:
    struct Entry {
        ParameterId Id;
        bool IsTrigger = false;
        bool Used = false;
        float Value = 0.0f;
    };

    std::vector<Entry> _entries;
};

} // namespace Engine
