#include "backend/rewards/OrvRewardsController.h"

#include "backend/rewards/OrvRewardPopupParams.h"
#include "backend/rewards/PaidRewards.h"
#include "data/player/OrvPlayerData.h"
#include "engine/core/Global.h"
#include "engine/core/Text.h"
#include "framework/JsonCodec.h"
#include "framework/OrvLog.h"
#include "framework/OrvTypeMapper.h"
#include "ui/navigation/Nav.h"

#include <algorithm>
#include <functional>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace Orvanta {

namespace {

const OrvLog Logger{"OrvRewardsController", DebugLevels::Info};

/// The rewards whose popup is waiting or open in this run, by id, as they stand now.
struct Pending {
    std::map<std::string, RewardData> Rewards;
};

std::string HashOf(const RewardDTO& record) {
    return std::to_string(std::hash<std::string>()(record.ToJson().ToText()));
}

/// The grants merged into those that wait. They go with the queue, so a stored count that outlived it (a damaged or
/// edited value) is cleared here before it can hold a grant back.
int MergedCount() {
    if (OrvPlayerData::UnclaimedRewards().Count() == 0 && OrvPlayerData::MergedRewardCount() != 0)
        OrvPlayerData::SetMergedRewardCount(0);
    return std::clamp(OrvPlayerData::MergedRewardCount(), 0, OrvRewardsController::MostWaiting);
}

/// The records that may wait: grants merged into them count against the bound as well.
size_t MostRecords() {
    return static_cast<size_t>(OrvRewardsController::MostWaiting - MergedCount());
}

/// Grants that may still join the queue.
size_t Room() {
    const auto records = static_cast<size_t>(OrvPlayerData::UnclaimedRewards().Count());
    return MostRecords() - std::min(records, MostRecords());
}

void TurnAway(size_t count, std::string_view what) {
    if (count > 0)
        Logger.Notice(fmt::format("Turned away {} {}: no more than {} wait to be claimed", count, what,
                                  OrvRewardsController::MostWaiting));
}

/// Why a server's record cannot be paid.
std::string WhyUnpayable(const RewardDTO& record, const RewardData& reward) {
    if (reward.CustomReward)
        return reward.CustomReward->WhyInvalid();
    if (record.SourceType != RewardDTO::LeagueSource)
        return "a source type that no server's reward may have: only 1, a league's prize";
    return "its \"reward\" is not the JSON text of an object";
}

/// One line for all, the ids of each reason together, a few of them each.
void TellUnpayable(const std::vector<std::pair<std::string, std::string>>& idsAndReasons) {
    if (idsAndReasons.empty())
        return;
    constexpr size_t mostNamed = 5;
    std::vector<std::pair<std::string, std::vector<std::string>>> byReason;
    for (const auto& [id, reason] : idsAndReasons) {
        auto group = std::ranges::find(byReason, reason, &std::pair<std::string, std::vector<std::string>>::first);
        if (group == byReason.end())
            group = byReason.insert(byReason.end(), {reason, {}});
        group->second.push_back(id);
    }
    std::vector<std::string> parts;
    for (const auto& [reason, ids] : byReason) {
        std::vector<std::string> named(ids.begin(),
                                       ids.begin() + static_cast<std::ptrdiff_t>(std::min(ids.size(), mostNamed)));
        std::string part = Engine::Text::Join(named, ", ");
        if (ids.size() > mostNamed)
            part += fmt::format(" and {} more", ids.size() - mostNamed);
        parts.push_back(part + " (" + reason + ")");
    }
    Logger.Notice(fmt::format("Skipped {} rewards that cannot be paid, by source type and id: {}", idsAndReasons.size(),
                              Engine::Text::Join(parts, "; ")));
}

/// Where the merged rewards of one descriptor are: the first, and the last opened because a sum did not fit.
struct Places {
    size_t First;
    size_t Last;
};

} // namespace

void OrvRewardsController::AddRewards(const std::vector<RewardDTO>& rewards) {
    ObservableList<RewardDTO>& unclaimed = OrvPlayerData::UnclaimedRewards();
    const PaidRewards paid = PaidRewards::Load();
    std::unordered_set<std::string> known;
    for (const RewardDTO& record : unclaimed)
        known.insert(record.GetId());
    const auto mapper = OrvTypeMapper::GetMapper<RewardDTO, RewardData>();
    const auto reverseMapper = OrvTypeMapper::GetMapper<RewardData, RewardDTO>();
    const size_t room = Room();
    std::vector<RewardDTO> arrived;
    std::vector<std::pair<std::string, std::string>> unpayable;
    size_t turnedAway = 0;
    for (const RewardDTO& record : rewards) {
        // A grant sent again while it waits, or after it was paid, is the same grant.
        if (paid.Contains(record.SourceType, record.SourceId) || !known.insert(record.GetId()).second)
            continue;
        if (arrived.size() == room) {
            ++turnedAway;
            continue;
        }
        // One that cannot be paid is not kept, so that it may come again corrected.
        const RewardData reward = mapper->Map(record);
        if (!reward.Validate()) {
            known.erase(record.GetId());
            unpayable.emplace_back(record.GetId(), WhyUnpayable(record, reward));
            continue;
        }
        // Stored as the game writes it, whatever else the record's text carried.
        arrived.push_back(reverseMapper->Map(reward));
    }
    TellUnpayable(unpayable);
    TurnAway(turnedAway, "rewards that arrived");
    unclaimed.AddRange(arrived);
    // The backend sends a reward only once, so it cannot wait for the next save pass.
    if (!rewards.empty())
        PlayerStats::SaveDirtyStats();
}

bool OrvRewardsController::HasRewards() {
    return OrvPlayerData::UnclaimedRewards().Count() > 0;
}

void OrvRewardsController::NotifyRewards() {
    if (!HasRewards())
        return;
    // A reward merged into another is paid with it: from now on the store no longer names it, and it counts against
    // the bound until the queue is empty.
    std::vector<RewardData> mergedAway;
    const std::vector<RewardData> merged = ExtractAndMergeRewards(&mergedAway);
    if (!mergedAway.empty()) {
        PaidRewards paid = PaidRewards::Load();
        for (const RewardData& reward : mergedAway)
            paid.Add(reward.SourceType, reward.SourceId);
        paid.Save();
    }
    OrvPlayerData::SetMergedRewardCount(OrvPlayerData::MergedRewardCount() + static_cast<int>(mergedAway.size()));
    NotifyRewardsAsPack(merged);
}

std::vector<RewardData> OrvRewardsController::ExtractAndMergeRewards(std::vector<RewardData>* mergedAway) {
    const auto mapper = OrvTypeMapper::GetMapper<RewardDTO, RewardData>();
    const ObservableList<RewardDTO>& unclaimed = OrvPlayerData::UnclaimedRewards();
    // Only a store that an older build wrote holds more than may wait.
    const size_t most = MostRecords();
    std::vector<RewardData> merged;
    std::unordered_map<std::string, Places> places;
    size_t taken = 0;
    size_t turnedAway = 0;
    for (const RewardDTO& record : unclaimed) {
        if (taken == most) {
            ++turnedAway;
            continue;
        }
        RewardData reward = mapper->Map(record);
        if (!reward.Validate())
            continue;
        ++taken;
        // Into the first of its kind; one whose sum would not fit there goes into the last one, or stands apart and
        // is paid in full. Either way each costs two tries at most.
        const auto [kind, isFirst] =
            places.try_emplace(reward.CustomReward->GetDescriptor(), merged.size(), merged.size());
        if (!isFirst) {
            CustomRewardBase& first = *merged[kind->second.First].CustomReward;
            CustomRewardBase& last = *merged[kind->second.Last].CustomReward;
            if (first.Merge(*reward.CustomReward) || (&last != &first && last.Merge(*reward.CustomReward))) {
                if (mergedAway)
                    mergedAway->push_back(std::move(reward));
                continue;
            }
            kind->second.Last = merged.size();
        }
        merged.push_back(std::move(reward));
    }
    TurnAway(turnedAway, "stored rewards");
    return merged;
}

void OrvRewardsController::NotifyRewardsAsPack(const std::vector<RewardData>& rewardsList) {
    const auto mapper = OrvTypeMapper::GetMapper<RewardData, RewardDTO>();
    std::vector<RewardDTO> records;
    for (const RewardData& reward : rewardsList)
        records.push_back(mapper->Map(reward));
    Logger.Debug("Begin notify: " + JsonCodec::WriteArray(records).ToText());

    ObservableList<RewardDTO>& unclaimed = OrvPlayerData::UnclaimedRewards();
    unclaimed.Clear();
    unclaimed.AddRange(records);
    if (records.empty())
        OrvPlayerData::SetMergedRewardCount(0);

    std::map<std::string, RewardData>& pending = Engine::Global<Pending>().Rewards;
    std::vector<std::string> changed;
    for (size_t index = 0; index < rewardsList.size(); ++index) {
        const RewardData& reward = rewardsList[index];
        const RewardDTO& record = records[index];
        Logger.Debug("Request to notify with popup => reward id: " + HashOf(record));
        const std::string id = reward.GetId();
        if (const auto waiting = pending.find(id); waiting != pending.end()) {
            // Its popup pays what is stored by then, merged arrivals included.
            waiting->second = reward;
            changed.push_back(id);
            continue;
        }
        Logger.Debug("Not pending, notify reward: " + HashOf(record) + " => " + record.ToJson().ToText());
        pending.emplace(id, reward);
        Nav::Popup()->Register(OrvRewardPopupParams(reward));
    }
    PlayerStats::SaveDirtyStats();
    for (const std::string& id : changed)
        PendingRewardChanged.Raise(id);
}

void OrvRewardsController::QuickReward(int rewardSource, std::shared_ptr<CustomRewardBase> reward) {
    Nav::Popup()->Register(OrvRewardPopupParams(RewardData(rewardSource, rewardSource, std::move(reward))));
}

void OrvRewardsController::ClaimReward(const std::string& rewardId) {
    ObservableList<RewardDTO>& unclaimed = OrvPlayerData::UnclaimedRewards();
    const auto match = std::ranges::find(unclaimed, rewardId, &RewardDTO::GetId);
    if (match != unclaimed.end()) {
        PaidRewards paid = PaidRewards::Load();
        paid.Add(match->SourceType, match->SourceId);
        paid.Save();
        unclaimed.Remove(*match);
        if (!HasRewards())
            OrvPlayerData::SetMergedRewardCount(0);
        PlayerStats::SaveDirtyStats();
    }
    Engine::Global<Pending>().Rewards.erase(rewardId);
}

const RewardData* OrvRewardsController::FindPending(const std::string& rewardId) {
    const std::map<std::string, RewardData>& pending = Engine::Global<Pending>().Rewards;
    const auto found = pending.find(rewardId);
    return found == pending.end() ? nullptr : &found->second;
}

} // namespace Orvanta
