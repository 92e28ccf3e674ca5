/*
 * Turns the player's progress into a difficulty from 0 to 100, and that number into a bot
 * configuration. Calculate counts levels and recent wins; GetInterpolatedConfig blends the two
 * nearest of the easy, default and hard configurations. The boids model shifts the level count and
 * takes its configuration from the boids controller when there is one.
 */
#include "match/difficulty/DifficultyModel.h"

#include "characters/boids/BoidsController.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "match/GameController.h"
#include "match/SceneController.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float MaxDifficulty = 100.0f;
constexpr float DefaultBotDifficulty = 50.0f;
constexpr int FirstLevelWithWinSteps = 4;

float Clamped(float difficulty) {
    return Math::Clamp(difficulty, 0.0f, MaxDifficulty);
}

} // namespace

// Each counted level adds an equal step: with `MaxDifficultyLevel` at 20 the step is 5, so 6
// levels give 30. Negative counts end at 0 and high ones at 100.
float BaseDifficultyModel::FromProgress(int countedLevels) {
    const GameConfig& config = GameConfig::Instance();
    const PlayerData& player = PlayerData::Instance();

    // The step is infinite when the hardest level is 0, and no levels of that are still nothing.
    const float step = MaxDifficulty / static_cast<float>(config.MaxDifficultyLevel);
    float difficulty = countedLevels == 0 ? 0.0f : Clamped(step * static_cast<float>(countedLevels));
    if (player.Level() < FirstLevelWithWinSteps)
        return difficulty;

    // If a level needs 3 wins, this is 2: the first win adds the ordinary factor, and the second,
    // which leads to the deciding match, adds the last one.
    const int winsBeforeLastMatch = GameController::GetRequiredWinCountForLevel(player.Level()) - 1;
    const int wins = player.WinCountAtCurrentLevel();
    for (int counted = 0; counted < wins; ++counted) {
        const bool leadsToLastMatch = counted + 1 == winsBeforeLastMatch;
        // Clamped after each win, so the next factor starts from a value within the range.
        difficulty = Clamped(difficulty + (leadsToLastMatch ? config.LevelProgressionBotDifficultyLastFactor
                                                            : config.LevelProgressionBotDifficultyFactor));
    }
    return difficulty;
}

BotBehaviourConfig BaseDifficultyModel::GetInterpolatedConfig(float difficulty, bool botOnPlayerTeam) const {
    // Applied before the half is chosen, so a team mate can fall into the easier one: 80 with a
    // multiplier of 0.5 becomes 40. The clamp matters for multipliers above 1.
    if (botOnPlayerTeam)
        difficulty = Clamped(GameConfig::Instance().TeamMateBotDifficultyMultiplier * difficulty);

    const SceneController& scene = *SceneController::Instance();
    // 25 lies halfway between easy and default, 75 halfway between default and hard, and 50 gives
    // the default stats exactly. As a blend keeps the easier side's decision graph, the hard
    // configuration adds just its stats.
    if (difficulty < DefaultBotDifficulty)
        return BotBehaviourConfig::Lerp(*scene.EasyBotConfig, *scene.DefaultBotConfig,
                                        difficulty / DefaultBotDifficulty);
    const float t = (difficulty - DefaultBotDifficulty) / (MaxDifficulty - DefaultBotDifficulty);
    return BotBehaviourConfig::Lerp(*scene.DefaultBotConfig, *scene.HardBotConfig, t);
}

float DefaultDifficultyModel::Calculate() const {
    return FromProgress(PlayerData::Instance().Level());
}

float BoidsDifficultyModel::Calculate() const {
    const int level = std::max(PlayerData::Instance().Level(), 0);
    const int tutorialLevel = GameConfig::Instance().BoidsTutorialBotLevel;
    // `level` is at least 0 here, so this branch implies a tutorial level above 0 and the division
    // is never by zero.
    if (level < tutorialLevel)
        return static_cast<float>(std::max(level - 1, 0)) / static_cast<float>(tutorialLevel);
    // Counting restarts after the tutorial: with a tutorial level of 5, level 8 counts as 3. The
    // steps for wins still go by the player's real level.
    return FromProgress(Math::TruncateToInt(static_cast<float>(level) - static_cast<float>(tutorialLevel)));
}

BotBehaviourConfig BoidsDifficultyModel::GetInterpolatedConfig(float difficulty, bool botOnPlayerTeam) const {
    // With a boids controller present, `difficulty` has no influence on the configuration.
    if (const Ref<BoidsController> boids = BoidsController::TryInstance())
        return boids->ConfigFor(botOnPlayerTeam);
    return BaseDifficultyModel::GetInterpolatedConfig(difficulty, botOnPlayerTeam);
}

// The setting is read once per model, so a change needs a newly created model to take effect.
std::unique_ptr<IDifficultyModel> DifficultyModelFactory::Create() {
    if (GameController::BoidsEnabled())
        return std::make_unique<BoidsDifficultyModel>();
    return std::make_unique<DefaultDifficultyModel>();
}

} // namespace Game
