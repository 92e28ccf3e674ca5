/*
 * Counts the matches that a player finishes without upgrading, and offers one of the lowest-level
 * upgrades in a popup once the count has reached the configured interval. Each match start arms
 * OnMatchEnd, which adds one, while an upgrade or an offer sets the count back to 0. Reaching the
 * interval does not open the popup by itself: a level-up subscribes to panel openings, and the
 * next classic menu to open runs the checks.
 */
#include "progression/upgrades/RewardedUpgradeController.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/Random.h"
#include "match/GameBaseController.h"
#include "match/MatchController.h"
#include "progression/upgrades/UpgradeController.h"
#include "screens/params/MainMenuPanelParams.h"
#include "ui/navigation/Nav.h"

namespace Game {

using namespace Engine;
using namespace Orvanta;

namespace {

int LevelRequirement() {
    const GameConfig& config = GameConfig::Instance();
    return config.NewUpgradeSystemEnabled ? config.UpgradeLevelRequirementNewSystem : config.UpgradeLevelRequirement;
}

PlayerData& Player() {
    return PlayerData::Instance();
}

} // namespace

RewardedUpgradeController::RewardedUpgradeController() {
    GameBaseController::DoAfterInitialized(WhileAlive(this, [this] { Initialize(); }));
}

RewardedUpgradeController::~RewardedUpgradeController() {
    Dispose();
}

void RewardedUpgradeController::Initialize() {
    if (!GameConfig::Instance().RewardedUpgradeEnabled || _listening)
        return;
    _listening = true;
    MatchController::MatchStarted.Subscribe(this, &RewardedUpgradeController::OnMatchStart);
    UpgradeController::OnUpgraded.Subscribe(this, &RewardedUpgradeController::OnUpgraded);
    PlayerData::Stats()["Level"].Changed.Subscribe(this, &RewardedUpgradeController::OnLevelUp);
}

void RewardedUpgradeController::Dispose() {
    // A repeated call, or one without an Initialize that subscribed, does nothing; the destructor
    // can therefore call this in any state.
    if (!std::exchange(_listening, false))
        return;
    MatchController::MatchStarted.Unsubscribe(this, &RewardedUpgradeController::OnMatchStart);
    MatchController::MatchEnded.Unsubscribe(this, &RewardedUpgradeController::OnMatchEnd);
    UpgradeController::OnUpgraded.Unsubscribe(this, &RewardedUpgradeController::OnUpgraded);
    PlayerData::Stats()["Level"].Changed.Unsubscribe(this, &RewardedUpgradeController::OnLevelUp);
}

void RewardedUpgradeController::OnMatchStart() {
    // If the previous match never reported its end, its handler is still subscribed; removing it
    // first keeps one match from counting twice.
    MatchController::MatchEnded.Unsubscribe(this, &RewardedUpgradeController::OnMatchEnd);
    MatchController::MatchEnded.Subscribe(this, &RewardedUpgradeController::OnMatchEnd);
}

void RewardedUpgradeController::OnMatchEnd(const MatchStatistics&) {
    MatchController::MatchEnded.Unsubscribe(this, &RewardedUpgradeController::OnMatchEnd);
    // The level is read at the end of the match: with a requirement of 5, a match that ends at
    // level 4 adds nothing, and one that ends at level 5 adds 1.
    if (Player().Level() >= LevelRequirement())
        Player().SetPlayedMatchCountWithoutUpgrade(Player().PlayedMatchCountWithoutUpgrade() + 1);
}

void RewardedUpgradeController::OnUpgraded(const UpgradeData&, const UpgradeData&) {
    Player().SetPlayedMatchCountWithoutUpgrade(0);
}

void RewardedUpgradeController::OnLevelUp() {
    if (const Ref<PanelManager> panels = Nav::Panel())
        panels->Opened.Subscribe(this, &RewardedUpgradeController::OnPanelOpened);
}

void RewardedUpgradeController::OnPanelOpened(const std::string& contentType) {
    // The three-row menu has its own offers on its rows.
    if (contentType != MainMenuPanelParams::Type)
        return;
    // One menu opening uses up the subscription even when no offer follows; the next level-up
    // brings the next check.
    Nav::Panel()->Opened.Unsubscribe(this, &RewardedUpgradeController::OnPanelOpened);
    if (IsOpenNecessary())
        Offer();
}

bool RewardedUpgradeController::IsOpenNecessary() const {
    const GameConfig& config = GameConfig::Instance();
    // With an interval of 3, two counted matches are too few and the third is enough. The
    // candidate search runs only when the other tests pass.
    return UpgradeController::Initialized() && config.RewardedUpgradeEnabled &&
           Player().PlayedMatchCountWithoutUpgrade() >= config.RewardedUpgradeInterval && FoundFreeUpgradeCandidates();
}

std::vector<UpgradeData> RewardedUpgradeController::GetLowestLevelUpgrades() {
    std::vector<UpgradeData> lowest;
    for (UpgradeData& row : UpgradeController::EnumerateFree(UpgradeController::GetPlayerUpgrades())) {
        // Levels 3, 2, 4, 2 leave the two rows at 2: the first 2 clears the 3, the 4 is skipped,
        // and the last 2 joins.
        if (!lowest.empty() && row.Level > lowest.front().Level)
            continue;
        if (!lowest.empty() && row.Level < lowest.front().Level)
            lowest.clear();
        lowest.push_back(std::move(row));
    }
    return lowest;
}

// The offer goes to players who could have afforded the cheapest upgrade but did not buy it.
bool RewardedUpgradeController::FoundFreeUpgradeCandidates() const {
    const std::vector<UpgradeData> lowest = GetLowestLevelUpgrades();
    // If the lowest level is already the maximum, no listed row has a level left to offer.
    if (lowest.empty() || lowest.front().Level >= UpgradeController::MaxUpgradeLevel())
        return false;
    return lowest.front().Price <= Player().CurrencyAmount();
}

RewardedUpgradePopupParams RewardedUpgradeController::GetParams() {
    std::vector<UpgradeData> lowest = GetLowestLevelUpgrades();
    // Needs at least one row, which IsOpenNecessary has established before OnPanelOpened calls
    // Offer.
    const int pick = Random::Range(0, static_cast<int>(lowest.size()));
    return RewardedUpgradePopupParams(std::move(lowest[static_cast<size_t>(pick)]));
}

void RewardedUpgradeController::Offer() {
    // The count restarts when the offer is made, whatever the player does with it, so the next one
    // needs a full interval again.
    Player().SetPlayedMatchCountWithoutUpgrade(0);
    Nav::Popup()->Register(GetParams());
}

} // namespace Game
