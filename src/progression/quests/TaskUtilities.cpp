/*
 * Builds what the quest system runs on: the handlers that track task progress, and quests made
 * from configuration. A quest's task comes from its info, while its coin amounts are scaled by the
 * win reward at the player's current level. Those amounts are fixed on creation, so nothing here
 * adjusts them when the level changes later.
 */
#include "progression/quests/TaskUtilities.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "match/GameController.h"
#include "progression/quests/QuestInfo.h"
#include "progression/quests/TaskHandlers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::TaskUtilities {
namespace {

/// Whole coins, as many as the quest panels can show.
unsigned WholeCoins(double coins) {
    // The clamp must come before the cast, because converting a negative or too large double to
    // unsigned is undefined. So 241.9 gives 241, and -3 gives 0.
    return static_cast<unsigned>(std::clamp(std::trunc(coins), 0.0, double{std::numeric_limits<int>::max()}));
}

} // namespace

Handlers CreateTaskHandlers() {
    Handlers handlers;
    handlers.emplace(TaskType::ScoreGoal, std::make_unique<ScoreGoalTaskHandler>());
    handlers.emplace(TaskType::KnockDown, std::make_unique<KnockDownTaskHandler>());
    handlers.emplace(TaskType::PlayMatch, std::make_unique<PlayMatchTaskHandler>());
    handlers.emplace(TaskType::StealBall, std::make_unique<StealBallTaskHandler>());
    handlers.emplace(TaskType::CollectCoin, std::make_unique<CollectCoinTaskHandler>());
    // The map owns the handlers through pointers, so returning it leaves each handler at the
    // address it was initialised at.
    for (auto& [type, handler] : handlers)
        handler->Initialize();
    return handlers;
}

std::shared_ptr<QuestProgress> CreateQuestProgress(const BaseQuestInfo& info) {
    std::shared_ptr<TaskBase> task = info.CreateTaskBase();
    if (!task)
        return nullptr;
    const float coinReward = GameController::CalculateCoinRewardForWin(PlayerData::Instance().Level());
    const auto& multipliers = GameConfig::Instance().QuestRewardMultipliers;
    const auto index = static_cast<size_t>(info.Difficulty);
    // A difficulty beyond the configured list pays the plain win reward. With a reward of 120.5
    // and a multiplier of 2 the quest pays 241, while a coin target of 3 becomes 3 * 120 = 360,
    // because there the reward is truncated first.
    const int multiplier = index < multipliers.size() ? multipliers[index] : 1;

    // The configured target of a coin quest counts win rewards.
    if (info.Type() == TaskType::CollectCoin)
        task->TargetValue = WholeCoins(info.TargetValue * std::trunc(double{coinReward}));

    auto quest = std::make_shared<QuestProgress>();
    quest->Task = std::move(task);
    quest->Id = info.DescriptionKey;
    quest->Reward = WholeCoins(double{coinReward} * multiplier);
    quest->Progress = info.Progress;
    return quest;
}

} // namespace Game::TaskUtilities
