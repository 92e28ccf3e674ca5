/*
 * Translates match events into starts and stops of named steps, which OrvGm::PlayerProgress()
 * times and posts. The name is worked out afresh from the win count at both ends, so start and
 * stop must arrive at the same one.
 */
#include "backend/progress/PlayerProgressController.h"

#include "backend/OrvGm.h"
#include "backend/progress/OrvGmPlayerProgress.h"
#include "data/PlayerData.h"
#include "data/stats/OrvGmPlayerStats.h"
#include "framework/OrvLog.h"
#include "match/GameController.h"
#include "match/MatchStatistics.h"

namespace Game {

using namespace Orvanta;

namespace {

const OrvLog Logger{"PlayerProgressController", DebugLevels::Info};

constexpr const char* GameStartStep = "GameStart";
constexpr int Succeeded = 1;
constexpr int Failed = 0;

// With 4 wins so far, 1 ahead gives "L05"; the number is padded to two digits.
std::string StepOfWin(std::int64_t winsAhead) {
    return fmt::format("L{:02}", PlayerData::Instance().TotalWinCount() + winsAhead);
}

} // namespace

void PlayerProgressController::Initialize() {
    OrvGmPlayerStats::DoAfterInitialized([] {
        // Opened only while no first match has been recorded, so a later run does not time it
        // again.
        if (!OrvPlayerData::GameStartTracked())
            OrvGm::PlayerProgress().StartProgress(GameStartStep);
    });
    if (const Engine::Ref<GameController> game = FindSceneInstance<GameController>()) {
        game->NewMatchStarted.Subscribe(this, &PlayerProgressController::OnNewMatchStarted);
        game->MatchFinished.Subscribe(this, [this](const MatchStatistics& statistics) {
            OnMatchFinished(statistics.MatchResult == MatchResultType::Win);
        });
    }
    OrvGm::DoAfterInitialized([this](const Engine::Json&, const OrvGmGameSettings& settings) {
        _isTrackProgressActive = settings.TrackProgress;
    });
}

void PlayerProgressController::OnNewMatchStarted() {
    if (!_isTrackProgressActive)
        return;
    // Closes "GameStart" at the first tracked match only.
    if (!OrvPlayerData::GameStartTracked()) {
        OrvPlayerData::SetGameStartTracked(true);
        OrvGm::PlayerProgress().StopProgress(GameStartStep, Succeeded);
        Logger.Debug("Game Start progress is sent.");
    }
    OrvGm::PlayerProgress().StartProgress(StepOfWin(1));
}

// A match begun at 4 wins opened "L05". After a win the count is 5, so 0 is added; after a loss it
// is still 4, so 1 is.
void PlayerProgressController::OnMatchFinished(bool won) {
    if (_isTrackProgressActive)
        OrvGm::PlayerProgress().StopProgress(StepOfWin(won ? 0 : 1), won ? Succeeded : Failed);
}

} // namespace Game
