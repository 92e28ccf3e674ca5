/*
 * Teams come from three sources: the player's saved data, random draws, or a row of the league
 * ranking. The league path narrows the ranking to rows near the player, picks a profile from them
 * and turns it into a team; where that yields nobody, it ends in the random path. A custom lineup
 * in the config is laid over an opponent from either path.
 */
#include "match/teams/TeamDataFactory.h"

#include "backend/OrvGm.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/Text.h"
#include "engine/text/Culture.h"
#include "framework/CollectionUtility.h"
#include "leagues/OrvLeaderboardController.h"
#include "match/GameController.h"
#include "match/teams/NameController.h"
#include "progression/customization/CustomizationController.h"
#include "progression/customization/SetController.h"
#include "progression/shop/PremiumShopController.h"
#include "progression/upgrades/UpgradeController.h"

#include <fmt/core.h>

namespace Game::TeamDataFactory {

using namespace Engine;
using namespace Orvanta;

namespace {

const OrvLog Logger{"TeamDataFactory", DebugLevels::Warning};

// A ranking with fewer rows than this is treated as if it offered no opponent.
constexpr int MinRankedPlayers = 6;
constexpr int LevelSpread = 3;

CustomizationController& Catalogue() {
    return *CustomizationController::Instance();
}

/// Empty while there is no league board with a ranking.
Ranking LeagueRanking() {
    // The controller, the board and its ranking data may each be missing, and each case gives an
    // empty list. Otherwise the rows are returned as a copy.
    const auto controller = Orvanta::OrvLeaderboardController::TryInstance();
    const auto board = controller ? controller->GetLeaderboardByMode(Orvanta::LeaderboardModes::League) : nullptr;
    if (!board || board->State() == Orvanta::LeaderboardState::NotInitialized)
        return {};
    const auto& ranking = board->RankingData;
    return ranking ? ranking->Players : Ranking{};
}

/// -1 when the player is not ranked.
int IndexOfPlayer(const Ranking& ranking, std::int64_t playerId) {
    const auto row = std::ranges::find(ranking, playerId, &PlayerProfile::PlayerId);
    return row == ranking.end() ? -1 : static_cast<int>(row - ranking.begin());
}

Template DefaultBody() {
    return Catalogue().GetCustomizationItem<BodyItemData>(0)->Body;
}

void SetNameAndNationality(TeamData& team, const NameController::BotName& bot) {
    team.Name = Culture::Current().ToUpper(bot.Name);
    team.Nationality = CountryCodeOf(bot.Nationality);
}

/// The match whose win opens the leagues is played against a team that shows off the player's regional pack.
const VipPackData* PackToShowOff() {
    const PlayerData& player = PlayerData::Instance();
    // With a league requirement of 5 this is level 4. Requirements below 3 count as 3, so the
    // result is never under 2.
    const int lastLevelWithoutLeague = std::max<int>(GameConfig::Instance().LeaderboardLevelRequirement, 3) - 1;
    const bool isThatMatch =
        player.Level() == lastLevelWithoutLeague &&
        player.WinCountAtCurrentLevel() == GameController::GetRequiredWinCountForLevel(player.Level()) - 1;
    if (!isThatMatch || !PremiumShopController::IsInitialized())
        return nullptr;
    return CustomizationController::GetRegionalVipItem(player.PlayerRegion());
}

void SetCustomizationAndNationality(TeamData& team) {
    const NameController& names = *NameController::Instance();
    // The random outfit comes first and the pack's items replace parts of it, so a pack without a
    // hat leaves the random hat in place.
    RandomizeUniform(team);
    if (const VipPackData* pack = PackToShowOff()) {
        for (const Ref<CustomizationItemData>& item : pack->Customizations) {
            if (const Ref<UniformItemData> uniform = item.As<UniformItemData>())
                team.UniformData = uniform;
            if (const Ref<HatItemData> hat = item.As<HatItemData>())
                team.HatData = hat;
        }
        const std::optional<Nationality> nationality = NationalityOfCountryCode(PlayerData::Instance().PlayerRegion());
        // The pack's nationality is used only if the player's region is a known code and the pack
        // names a region. Otherwise the pack's clothes stay, and name and nationality are drawn at
        // random below.
        if (nationality && !Text::Trim(pack->Region).empty()) {
            SetNameAndNationality(team, {names.GetRandomPlayerName(*nationality), *nationality});
            return;
        }
    }
    SetNameAndNationality(team, names.GetRandomPlayerName());
}

void ApplyCustomLineup(TeamData& opponent) {
    const GameConfig& config = GameConfig::Instance();
    // Replaces name, uniform, hat and nationality; level, rank and upgrades stay as they were.
    if (!config.UseCustomLineup)
        return;
    opponent.Name = config.OpponentName;
    opponent.UniformData = Catalogue().GetCustomizationItem<UniformItemData>(config.UniformId);
    opponent.HatData = Catalogue().GetCustomizationItem<HatItemData>(config.HatId);
    opponent.Nationality = config.CountryCode;
}

/// The item at that place in the profile's list, or a random one when the list is too short.
template <class T>
Ref<T> WornItem(const PlayerProfile& profile, std::size_t place, std::string_view failureNote) {
    // The callers ask for place 0 for the hat and place 1 for the uniform, so a profile with a
    // single item keeps its hat and gets a random uniform.
    if (place < profile.Items.size())
        return Catalogue().GetCustomizationItem<T>(profile.Items[place].Id);
    Logger.Debug(failureNote, "TeamDataFactory");
    return Catalogue().GetRandomCustomizationItem<T>();
}

} // namespace

TeamData GetPlayerTeamData() {
    const GameConfig& config = GameConfig::Instance();
    const PlayerData& player = PlayerData::Instance();
    const Ref<UniformItemData> uniform = Catalogue().GetCustomizationItem<UniformItemData>(player.CurrentUniform());
    const Ref<HatItemData> hat = Catalogue().GetCustomizationItem<HatItemData>(player.CurrentHat());
    Catalogue().UnlockItem(hat);
    // Rank counts from 1. IndexOfPlayer gives -1 for an unranked player, so the rank is then 0.
    return {
        .Name = player.PlayerName(),
        .Level = player.Level(),
        .Rank = IndexOfPlayer(LeagueRanking(), OrvGm::PlayerId()) + 1,
        .Nationality = config.UseCustomLineup ? config.PlayerCountryCode : player.RankedRegion(),
        .TeamUpgrades = UpgradeController::GetPlayerUpgrades(),
        .PlayerBodyPrefab = uniform->BodyPrefab,
        .UniformData = uniform,
        .HatData = hat,
        .EquippedSet = SetController::GetPlayerSet(),
    };
}

TeamData GetRandomTeamData() {
    TeamData team;
    SetCustomizationAndNationality(team);
    // Added in 64 bits, so a level near the top of int cannot overflow. The clamp keeps the result
    // at 1 or more: level 2 with an offset of -3 gives -1, which becomes 1.
    const std::int64_t level = std::int64_t{PlayerData::Instance().Level()} + Random::Range(-LevelSpread, LevelSpread);
    team.Level = static_cast<int>(std::clamp<std::int64_t>(level, 1, std::numeric_limits<int>::max()));
    team.PlayerBodyPrefab = DefaultBody();
    team.TeamUpgrades = UpgradeController::GetPlayerUpgrades();
    Logger.Debug("Get random team data -> TeamName " + team.Name, "GetRandomTeamData");
    // Must come before the set is looked up, so that GetTeamSet sees the uniform and hat the team
    // finally wears.
    ApplyCustomLineup(team);
    team.EquippedSet = SetController::GetTeamSet(team);
    return team;
}

TeamData GetRandomTeamFromLeagueRankingInRange() {
    // The temporary ranking lives until the call returns, which is long enough for the profile
    // pointers used inside it.
    return GetRandomTeamNearPlayer(LeagueRanking());
}

TeamData GetRandomTeamNearPlayer(const Ranking& ranking) {
    const GameConfig& config = GameConfig::Instance();
    // -1 for an unranked player. With limits of 5 and 2, both ends then clamp to 0, the range is
    // empty and the opponent is invented.
    const std::int64_t place = IndexOfPlayer(ranking, OrvGm::PlayerId());
    const std::int64_t count = std::ssize(ranking);
    // The limits count rows above the player, towards the better ranks. At place 10 with an upper
    // limit of 5 and a lower one of 2, the range is 5 to 8, so rows 5, 6 and 7 can be drawn. The
    // start stops at the last row, but the end, being exclusive, may equal the count. An empty
    // ranking gives an upper bound of -1 here, but its indices go unused, as GetRandomTeamInRange
    // checks the size first.
    const auto startIndex = static_cast<int>(Math::Clamp<std::int64_t>(place - config.VsUpperLimit, 0, count - 1));
    const auto endIndex = static_cast<int>(Math::Clamp<std::int64_t>(place - config.VsLowerLimit, 0, count));
    return GetRandomTeamInRange(ranking, startIndex, endIndex);
}

TeamData GetRandomTeamInRange(const Ranking& ranking, int startIndex, int endIndex) {
    const PlayerProfile* profile =
        ranking.size() < MinRankedPlayers ? nullptr : GetRandomProfile(ranking, startIndex, endIndex);
    // Reached with null both for a short ranking and for a range without a suitable row.
    if (!profile)
        return GetRandomTeamData();
    Logger.Debug(fmt::format("Using profile {} - {} to derive team data...", profile->PlayerId, profile->PlayerName),
                 "GetRandomTeamInRange");

    const GameConfig& config = GameConfig::Instance();
    // The rank is the place in the whole ranking, not in the range. Everything is copied out of
    // the profile, so the team does not depend on the ranking afterwards.
    TeamData team{
        .Name = profile->PlayerName,
        .Level = profile->PlayerLevel,
        .Rank = IndexOfPlayer(ranking, profile->PlayerId) + 1,
        .PlayerId = profile->PlayerId,
        .Nationality = profile->Region,
        .TeamUpgrades = config.UseMockUpgrades ? config.MockUpgrades : profile->Upgrades,
        .PlayerBodyPrefab = DefaultBody(),
        .UniformData = WornItem<UniformItemData>(*profile, 1, "Failed to get uniform. ID: none. Uniform randomized"),
        .HatData = WornItem<HatItemData>(*profile, 0, "Failed to get hat. ID: none. Hat randomized"),
        .IsLeaderboardPlayer = true,
    };
    ApplyCustomLineup(team);
    return team;
}

// The result points into `ranking`, which must outlive it. Rows outside the ranking make at()
// throw, and a start at or past the end gives null.
const PlayerProfile* GetRandomProfile(const Ranking& ranking, int startIndex, int endIndex) {
    std::vector<const PlayerProfile*> candidates;
    for (int row = startIndex; row < endIndex; ++row)
        candidates.push_back(&ranking.at(static_cast<std::size_t>(row)));

    // Draws without putting back: a rejected row leaves the list, so the loop ends after as many
    // passes as there are rows at most. Of three rows that include the player and the last
    // opponent, the third is always the one returned.
    while (!candidates.empty()) {
        const PlayerProfile* pick = CollectionUtility::GetRandomElement(candidates);
        const std::string who = fmt::format("{} - {}", pick->PlayerId, pick->PlayerName);
        if (pick->PlayerId != OrvGm::PlayerId() && pick->PlayerId != PlayerData::Instance().LastMatchedPlayerId()) {
            Logger.Debug("Select player from league: " + who, "GetRandomProfile");
            return pick;
        }
        Logger.Debug("Remove: " + who, "GetRandomProfile");
        // Each row was added once, so this removes exactly one pointer.
        std::erase(candidates, pick);
    }
    return nullptr;
}

void RandomizeUniform(TeamData& team) {
    team.UniformData = Catalogue().GetRandomCustomizationItem<UniformItemData>();
    team.HatData = Catalogue().GetRandomCustomizationItem<HatItemData>();
}

} // namespace Game::TeamDataFactory
