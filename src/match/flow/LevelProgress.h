#pragma once

#include <string_view>

/// How wins become levels.
namespace Game::LevelProgress {

/// Takes pairs of a first level and the wins needed from there on: "1:1, 2:2". False, with nothing taken, if malformed.
bool SetRequiredWinThresholds(std::string_view text);

/// The wins needed to leave that level.
int RequiredWins(int level);

/// Counts the win and its streaks, and raises the level when it is complete.
void RecordWin();

/// A loss or a draw costs one of the level's wins. The win streak stays until the rematch has been turned down.
void RecordLoss();

} // namespace Game::LevelProgress
