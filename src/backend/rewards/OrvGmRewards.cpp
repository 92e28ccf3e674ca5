#include "backend/rewards/OrvGmRewards.h"

#include "backend/OrvGm.h"
#include "backend/rewards/OrvRewardsController.h"
#include "framework/JsonCodec.h"
#include "match/GameBaseController.h"

namespace Orvanta {

using Engine::Json;

OrvGmRewards::OrvGmRewards() {
    OrvGm::DoAfterInitialized([this](const Json& parameters, const OrvGmGameSettings&) {
        PushRewardData(parameters["rewards"].AsString().value_or(""));
        OrvRewardsController::NotifyRewards();
    });
    GameBaseController::DoAfterInitialized(&OrvRewardsController::NotifyRewards);
}

void OrvGmRewards::PushRewardData(const std::string& rewardsData) {
    if (const auto rewards = JsonCodec::ReadArray<RewardDTO>(Json::Parse(rewardsData).value_or(Json())))
        OrvRewardsController::AddRewards(*rewards);
}

} // namespace Orvanta
