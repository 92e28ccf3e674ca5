#include "match/flow/MatchEndSequence.h"

#include "services/ads/AdController.h"

#include "backend/OrvGm.h"
#include "data/GameConfig.h"
#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"
#include "leagues/LeaderboardController.h"
#include "leagues/views/LeaderboardProgressPanelParams.h"
#include "match/flow/MatchEndPanelController.h"
#include "match/flow/SpecialOffers.h"
#include "progression/quests/QuestController.h"
#include "screens/params/GameOverPanelParams.h"
#include "screens/params/QuestPanelParams.h"

namespace Game::MatchEndSequence {

using namespace Orvanta;

namespace {

const OrvLog Logger{"MatchController", DebugLevels::Debug};

/// Just above the time-out of the request that the board is waiting for.
constexpr float LeagueWaitSeconds = OrvGm::TimeoutSeconds + 1.0f;

/// Gets the rank panel's parameters, or none when there is no rise to show.
using RankPanelHandler = std::function<void(SharedPanelParams)>;

bool HasQuestRewardWaiting() {
    const Engine::Ref<QuestController> quests = QuestController::TryInstance();
    const DailyQuest* daily = quests ? quests->CurrenDailyQuest() : nullptr;
    return daily && daily->CompletedQuestCount() >= 1 && daily->UnclaimedRewardCount() >= 1;
}

/// Answers at once without a league, and otherwise when its board has tried to update, which may be never.
void RequestRankPanel(const RankPanelHandler& onAnswer) {
    const Engine::Ref<LeaderboardController> leagues = LeaderboardController::TryInstance();
    const auto board =
        leagues && leagues->LeaderboardEnabled() ? leagues->GetLeaderboardByMode(LeaderboardModes::League) : nullptr;
    if (!board) {
        onAnswer({});
        return;
    }
    board->DoAfterUpdateTry(WhileAlive(leagues.Get(), [leagues, onAnswer](LeaderboardState state) {
        const int id = leagues->GetLeaderboardIdByMode(LeaderboardModes::League);
        if (state != LeaderboardState::Updated || id == -1) {
            onAnswer({});
            return;
        }
        std::vector<LeaderboardParams> entries = leagues->GetLeaderboardPanelParams({id});
        if (entries.empty()) {
            onAnswer({});
            return;
        }
        LeaderboardParams& params = entries.front();
        // Without a row of the player's there is no climb to show.
        const bool hasRow =
            params.PlayerIndex >= 0 && params.PlayerIndex < static_cast<int>(params.LeaderboardEntryData.size());
        if (hasRow && leagues->IsPlayerRankIncreased() && params.Ready)
            onAnswer(LeaderboardProgressPanelParams(std::move(params)));
        else
            onAnswer({});
    }));
}

/// The offer that took the place of this match's interstitial, if one did.
std::optional<SpecialOffers::Offer> OfferInPlaceOfAd() {
    const Engine::Ref<AdController> ads = AdController::TryInstance();
    const std::string result = ads ? ads->LastStartInterstitialResult() : std::string();
    if (result == "StarterPack")
        return SpecialOffers::Offer::StarterPack;
    if (result == "SantaPack")
        return SpecialOffers::Offer::SantaPack;
    if (result == "HalloweenPack")
        return SpecialOffers::Offer::HalloweenPack;
    return std::nullopt;
}

GameOverPanelParams GetGameOverPanelParams(const Outcome& outcome) {
    const char* contentType =
        GameConfig::Instance().TapTimingGameOverEnabled ? "TapTimingGameOverPanel" : "GameOverPanel";
    const float earned = outcome.Statistics.MatchResult == MatchResultType::Win ? outcome.EarnedCoinAmount : 0.0f;
    return {contentType, outcome.Statistics, outcome.PreviousWinCount, outcome.PreviousLevel, earned, 0};
}

void FinalizeRegisterations(const Outcome& outcome) {
    const GameConfig& config = GameConfig::Instance();
    MatchEndPanelController& panels = MatchEndPanelController::Instance();
    if (config.SpEnabled && !config.ShowInMainMenu) {
        if (const std::optional<SpecialOffers::Offer> offer = OfferInPlaceOfAd())
            panels.Register(PanelParams(SpecialOffers::PanelOf(*offer)));
    }
    panels.Register(GetGameOverPanelParams(outcome));
    panels.Start();
}

} // namespace

void Open(const Outcome& outcome) {
    const GameConfig& config = GameConfig::Instance();
    if (config.QuestsEnabled && HasQuestRewardWaiting()) {
        Logger.Debug("Quest Panel Opened");
        MatchEndPanelController::Instance().Register(QuestPanelParams(
            outcome.PreviousQuestProgress, outcome.EarnedCoinAmount, outcome.PreviousWinCount, outcome.PreviousLevel));
    }
    if (!config.LeaderboardProgressPopupEnabled) {
        FinalizeRegisterations(outcome);
        return;
    }

    // Whichever comes first, the board's answer or the end of the wait, goes on; the other finds it done.
    const auto isDone = std::make_shared<bool>(false);
    const RankPanelHandler goOn = [outcome, isDone](SharedPanelParams rankPanel) {
        if (std::exchange(*isDone, true))
            return;
        if (rankPanel)
            MatchEndPanelController::Instance().Register(rankPanel);
        FinalizeRegisterations(outcome);
    };
    RequestRankPanel(goOn);
    if (!*isDone)
        CoroutineController::DoAfterGivenTime(LeagueWaitSeconds, [goOn] { goOn({}); });
}

} // namespace Game::MatchEndSequence
