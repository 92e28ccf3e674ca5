#pragma once

#include "framework/JsonDateTime.h"
#include "progression/quests/QuestProgress.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Game {

/// The day's quests, as the player data stores them.
class DailyQuest {
public:
    /// Its end has passed on the UTC calendar.
    bool IsExpired() const;

    /// Every quest is complete, which an empty list is too.
    bool IsCompleted() const;
    int CompletedQuestCount() const;
    int UnclaimedRewardCount() const; ///< Of the completed quests.

    std::string ToText() const;

    /// None for the empty text, and for any text that is not the stored form of a daily quest of known task kinds.
    static std::optional<DailyQuest> Parse(std::string_view text);

    std::vector<std::shared_ptr<QuestProgress>> Quests;
    JsonDateTime ExpiresOn;
    bool IsClaimed = false;
};

} // namespace Game
