/*
 * Shows one board as a list with a countdown. Initialize keeps a copy of the board's parameters,
 * hands the usable rows to the scroller and prepares the countdown text, which each update then
 * refreshes from the server's time. The calls for the player's row only pass through to the
 * scroller.
 */
#include "leagues/views/LeaderboardElement.h"

#include "backend/OrvGm.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "framework/OrvLog.h"
#include "leagues/views/LeaderboardScrollerElement.h"
#include "leagues/views/LeagueCountdown.h"

#include <fmt/format.h>

namespace Game {

using namespace Engine;
using namespace Orvanta;

namespace {

const OrvLog Logger{"LeaderboardElement", DebugLevels::Debug};

} // namespace

// A board that is not ready leaves the scroller untouched and only logs; its countdown stays
// blank.
void LeaderboardElement::Initialize(const LeaderboardParams& params) {
    _params = params;
    if (params.Ready) {
        _expireDateTime = params.ExpireDateTime;
        LeaderboardScrollerElement::Rows rows;
        for (size_t index = 0; index < params.LeaderboardEntryData.size(); ++index) {
            // The cast gives null both for a null entry and for one of another type; the log line
            // tells which it was.
            auto row = std::dynamic_pointer_cast<LeagueEntryData>(params.LeaderboardEntryData[index]);
            if (!row) {
                Logger.Error(fmt::format("{} leaderboard has an invalid entry at index {}. EnryData is Null: {}",
                                         ModeName(params.Mode), index, !params.LeaderboardEntryData[index]));
                continue;
            }
            rows.push_back(std::move(row));
        }
        const bool isLeague = params.Mode == LeaderboardModes::League;
        // Level 1 has no relegation zone, which -1 stands for.
        const int relegationRank = params.LeagueLevel == 1 ? -1 : params.RelegationRank;
        Scroller->Initialize(rows, params.PlayerIndex, isLeague, params.PromotionRank, relegationRank, true, true);
    } else {
        Logger.Error(fmt::format("{} league is not ready.", ModeName(params.Mode)));
    }
    // Must come before the countdown is drawn, as an empty text blanks it.
    _lessThanDayText = Localization::Translate("Popups/RemainingTime");
    UpdateCountdown(); // the popup can show before the next update
}

void LeaderboardElement::InitPlayerCellClone() {
    Scroller->InitPlayerCellClone();
}

void LeaderboardElement::FocusPlayerCell() {
    Scroller->FocusPlayerAfterInitialized();
}

void LeaderboardElement::OnUpdate() {
    UpdateCountdown();
}

void LeaderboardElement::UpdateCountdown() {
    if (!CountdownText)
        return;
    if (!_params.Ready || _lessThanDayText.empty()) {
        CountdownText->SetText({});
        return;
    }
    // Measured against the server's clock, so a wrong device clock does not shift the time left.
    CountdownText->SetText(LeagueCountdownText(_expireDateTime - OrvGm::ServerTimeNow(), _lessThanDayText));
}

void LeaderboardElement::OnDisable() {
    if (CountdownText)
        CountdownText->SetText({});
}

} // namespace Game
