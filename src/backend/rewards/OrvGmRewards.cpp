/*
 * Takes the rewards out of the backend's handshake and hands the valid ones to the rewards
 * controller. They arrive as JSON text inside the reply, so the text is parsed first and each
 * record is then converted on its own.
 */
#include "backend/rewards/OrvGmRewards.h"

#include "backend/OrvGm.h"
#include "backend/OrvGmHelper.h"
#include "backend/rewards/OrvRewardsController.h"
#include "engine/core/Text.h"
#include "framework/OrvLog.h"
#include "match/GameBaseController.h"

namespace Orvanta {

using Engine::Json;

namespace {

const OrvLog Logger{"OrvGmRewards", DebugLevels::Info};

} // namespace

OrvGmRewards::OrvGmRewards() {
    OrvGm::DoAfterInitialized([this](const Json& parameters, const OrvGmGameSettings&) {
        // The rewards are added before the notification, so that it can take them into account.
        PushRewardData(parameters["rewards"]);
        OrvRewardsController::NotifyRewards();
    });
    GameBaseController::DoAfterInitialized(&OrvRewardsController::NotifyRewards);
}

void OrvGmRewards::PushRewardData(const Json& rewardsData) {
    // Sent as text: a member of any other kind adds nothing.
    if (!rewardsData.IsNull() && !rewardsData.IsString())
        Logger.Notice(
            fmt::format("The rewards are not read: they are {}, not JSON text", OrvGmHelper::Shown(rewardsData)));
    const std::optional<Json> carried = rewardsData.IsString() ? rewardsData.Carried() : std::nullopt;
    // Missing or blank text means no rewards and is not logged; only text with content that fails
    // to parse is. Either way the list below is empty.
    if (!carried && !Engine::Text::Trim(rewardsData.AsString().value_or("")).empty())
        Logger.Notice("The rewards cannot be read: the text is malformed or holds more than a reply may");
    const std::vector<Json> records = carried.value_or(Json()).Items();
    std::vector<RewardDTO> rewards;
    // If the second of three records is broken, the log says "2 of 3" and the first and third are
    // still added.
    for (size_t index = 0; index < records.size(); ++index) {
        // The others of the reply are sent only once, so a broken one must not cost them.
        if (std::optional<RewardDTO> reward = RewardDTO::FromWire(records[index]))
            rewards.push_back(std::move(*reward));
        else
            Logger.Notice(fmt::format("Skipped reward {} of {}, which is not a reward record: {}", index + 1,
                                      records.size(), RewardDTO::WireProblem(records[index])));
    }
    OrvRewardsController::AddRewards(rewards);
}

} // namespace Orvanta
