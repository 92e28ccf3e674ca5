/*
 * Holds the table of wins that each level takes, and applies a match result to the counts in
 * PlayerData. The table is one shared instance with built-in values until a text that parses
 * replaces it whole. RecordWin reads it through RequiredWins to see whether the level is complete,
 * while RecordLoss needs no table.
 */
#include "match/flow/LevelProgress.h"

#include "data/PlayerData.h"
#include "engine/core/Global.h"
#include "engine/core/Text.h"

#include <vector>

namespace Game::LevelProgress {

using namespace Engine;

namespace {

struct Threshold {
    int StartLevel;
    int Wins;
};

struct Thresholds {
    std::vector<Threshold> Ascending{{0, 4}, {30, 6}, {60, 8}};
};

} // namespace

bool SetRequiredWinThresholds(std::string_view text) {
    std::vector<Threshold> thresholds;
    for (const std::string& pair : Text::Split(Text::Replace(text, " ", ""), ',')) {
        const std::vector<std::string> numbers = Text::Split(pair, ':');
        const std::optional<int> startLevel = Text::ParseInt(numbers.front());
        const std::optional<int> wins = numbers.size() > 1 ? Text::ParseInt(numbers[1]) : std::nullopt;
        if (!startLevel || !wins)
            return false;
        // Collected in a local list, so that a bad later pair leaves the table in use untouched.
        // Pairs keep the order of the text, which must ascend by level for RequiredWins.
        thresholds.push_back({*startLevel, *wins});
    }
    Global<Thresholds>().Ascending = std::move(thresholds);
    return true;
}

// The last entry that starts at or below the level counts. With the built-in table, level 29 needs
// 4 wins, level 30 needs 6 and level 75 needs 8.
int RequiredWins(int level) {
    const std::vector<Threshold>& thresholds = Global<Thresholds>().Ascending;
    for (std::size_t i = 0; i + 1 < thresholds.size(); ++i) {
        if (level < thresholds[i + 1].StartLevel)
            return thresholds[i].Wins;
    }
    return thresholds.back().Wins;
}

void RecordWin() {
    PlayerData& player = PlayerData::Instance();
    player.SetWinCountAtCurrentLevel(player.WinCountAtCurrentLevel() + 1);
    player.SetTotalWinCount(player.TotalWinCount() + 1);
    player.SetCurrentWinStreak(player.CurrentWinStreak() + 1);
    player.SetQuestWinStreak(player.QuestWinStreak() + 1);
    player.SetConsecutiveWinCount(player.ConsecutiveWinCount() + 1);
    player.SetConsecutiveLoseCount(0);
    // The count already includes this win, so with 4 required the fourth win raises the level.
    if (player.WinCountAtCurrentLevel() < RequiredWins(player.Level()))
        return;
    player.SetLevel(player.Level() + 1);
    player.SetCurrentLeagueMatchCount(0);
    player.SetWinCountAtCurrentLevel(0);
}

void RecordLoss() {
    PlayerData& player = PlayerData::Instance();
    player.SetConsecutiveLoseCount(player.ConsecutiveLoseCount() + 1);
    player.SetConsecutiveWinCount(0);
    if (player.WinCountAtCurrentLevel() > 0)
        player.SetWinCountAtCurrentLevel(player.WinCountAtCurrentLevel() - 1);
}

} // namespace Game::LevelProgress
