#include "backend/rewards/OrvGmRewards.h"

#include "backend/OrvGm.h"
#include "backend/rewards/OrvRewardsController.h"
#include "framework/JsonCodec.h"

namespace Orvanta {

using Engine::Json;

OrvGmRewards::OrvGmRewards() {
    OrvGm::DoAfterInitialized([this](const Json& parameters, const OrvGmGameSettings&) {
        PushRewardData(parameters["rewards"].AsString().value_or(""));
        // TODO: OrvRewardsController::NotifyRewards(), here and in GameBaseController::DoAfterInitialized
    });
}

void OrvGmRewards::PushRewardData(const std::string& rewardsData) {
    if (const auto rewards = JsonCodec::ReadArray<RewardDTO>(Json::Parse(rewardsData).value_or(Json())))
        OrvRewardsController::AddRewards(*rewards);
}

} // namespace Orvanta
