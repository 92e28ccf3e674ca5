#pragma once

#include "engine/core/Json.h"

#include <string>
#include <utility>
#include <vector>

namespace Orvanta {

/// What a granted reward is worth. Each source of rewards has a kind of its own.
class CustomRewardBase {
public:
    virtual ~CustomRewardBase() = default;

    /// The amounts, by kind of amount ("soft" for coins).
    virtual std::vector<std::pair<std::string, int>> Enumerate() const = 0;
    /// Equal for two rewards that may be merged into one.
    virtual std::string GetDescriptor() const = 0;
    /// Whether it may be shown and granted.
    virtual bool Validate() const = 0;
    /// Why it may not, for a line in the log: "its "soft", 0, is not above 0".
    virtual std::string WhyInvalid() const { return Validate() ? "" : "it cannot be paid"; }
    /// Adds the amounts of a reward of the same kind; false, changing nothing, when a sum would not fit.
    virtual bool Merge(const CustomRewardBase& similarReward) = 0;
    /// Its stored form, the text of a record's `reward`.
    virtual Engine::Json ToJson() const = 0;
};

} // namespace Orvanta
