#pragma once

#include <string>

namespace Orvanta {

/// A granted reward as the game handles it.
// TODO: the custom reward, mapped from the record, and Validate
struct RewardData {
    int SourceType = 0;
    int SourceId = 0;

    /// Built like `RewardDTO::GetId`.
    std::string GetId() const { return std::to_string(SourceType) + ":" + std::to_string(SourceId); }
};

} // namespace Orvanta
