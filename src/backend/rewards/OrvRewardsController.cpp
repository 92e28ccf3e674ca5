#include "backend/rewards/OrvRewardsController.h"

#include "backend/rewards/OrvRewardPopupParams.h"
#include "data/player/OrvPlayerData.h"
#include "engine/core/Global.h"
#include "framework/JsonCodec.h"
#include "framework/OrvLog.h"
#include "framework/OrvTypeMapper.h"
#include "ui/navigation/Nav.h"

#include <functional>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace Orvanta {
using Engine::Json;

namespace {

const OrvLog Logger{"OrvRewardsController", DebugLevels::Info};

/// The rewards whose popup is waiting or open in this run, by id, as they stand now.
struct Pending {
    std::map<std::string, RewardData> Rewards;
};

std::string HashOf(const RewardDTO& record) {
    return std::to_string(std::hash<std::string>()(record.ToJson().ToText()));
}

} // namespace

void OrvRewardsController::AddRewards(const std::vector<RewardDTO>& rewards) {
    ObservableList<RewardDTO>& unclaimed = OrvPlayerData::UnclaimedRewards();
    const ObservableList<std::string>& claimed = OrvPlayerData::ClaimedRewards();
    std::unordered_set<std::string> known(claimed.begin(), claimed.end());
    for (const RewardDTO& record : unclaimed)
        known.insert(record.GetId());
    // A grant sent again while it waits, or after it was paid, is the same grant. One that was dropped as unpayable
    // may come again corrected.
    std::vector<RewardDTO> arrived;
    for (const RewardDTO& reward : rewards) {
        if (known.insert(reward.GetId()).second)
            arrived.push_back(reward);
    }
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
    // A reward merged into another is paid with it: from now on the store no longer names it.
    std::vector<std::string> mergedIds;
    const std::vector<RewardData> merged = ExtractAndMergeRewards(&mergedIds);
    OrvPlayerData::ClaimedRewards().AddRange(mergedIds);
    NotifyRewardsAsPack(merged);
}

std::vector<RewardData> OrvRewardsController::ExtractAndMergeRewards(std::vector<std::string>* mergedIds) {
    const auto mapper = OrvTypeMapper::GetMapper<RewardDTO, RewardData>();
    std::vector<RewardData> merged;
    std::unordered_map<std::string, std::vector<size_t>> similar; ///< Where the rewards of each descriptor are.
    for (const RewardDTO& record : OrvPlayerData::UnclaimedRewards()) {
        RewardData reward = mapper->Map(record);
        if (!reward.Validate())
            continue;
        // Rewards whose sum would not fit stay apart, each paid in full.
        std::vector<size_t>& places = similar[reward.CustomReward->GetDescriptor()];
        const auto takesIt = [&](size_t place) { return merged[place].CustomReward->Merge(*reward.CustomReward); };
        if (std::ranges::any_of(places, takesIt)) {
            if (mergedIds)
                mergedIds->push_back(reward.GetId());
            continue;
        }
        places.push_back(merged.size());
        merged.push_back(std::move(reward));
    }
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
        OrvPlayerData::ClaimedRewards().Add(rewardId);
        unclaimed.Remove(*match);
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
