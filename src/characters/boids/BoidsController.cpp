/*
 * Fills the bots' tuning sets and stat blocks from the settings in GameConfig, then chooses among
 * them by difficulty and player level. Initialize replaces only what it can read, so values
 * assigned before it serve as defaults. A request for tuning blends two neighbouring sets, while a
 * request for stats returns one whole configuration.
 */
#include "characters/boids/BoidsController.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/Random.h"
#include "framework/JsonCodec.h"
#include "match/difficulty/BotBehaviourConfig.h"
#include "match/difficulty/DifficultyController.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float HalfDifficulty = 50.0f;

/// The JSON that a setting holds, read once per settings that arrive.
Json TableOf(const Orvanta::RemoteString& setting) {
    return setting.Table().value_or(Json());
}

void Populate(BoidParameters& set, const Orvanta::RemoteString& setting) {
    if (const std::optional<BoidParameters> parsed = BoidParameters::Read(TableOf(setting)))
        set = *parsed;
}

void Populate(const std::shared_ptr<BotBehaviourConfig>& config, const Orvanta::RemoteString& setting) {
    // A null configuration is allowed and drops the parsed stats. Only BotStats is replaced; the
    // rest of the configuration, such as its decision graph, stays.
    if (const std::optional<CharacterStats> parsed = Orvanta::JsonCodec::Read<CharacterStats>(TableOf(setting));
        parsed && config)
        config->BotStats = *parsed;
}

} // namespace

BoidsController::BoidsController() = default;
BoidsController::~BoidsController() = default;

void BoidsController::Initialize() {
    const GameConfig& config = GameConfig::Instance();
    Populate(TutorialAI, config.BoidsTutorialBotParameter);
    Populate(DumbAI, config.BoidsDumbParameter);
    Populate(AverageAI, config.BoidsAverageParameter);
    Populate(CleverAI, config.BoidsCleverParameter);

    Populate(TutorialConfig, config.BoidsTutorialBotStats);
    Populate(BaseConfig, config.BoidsBaseBotStats);
    Populate(FriendlyConfig, config.BoidsFriendlyBotStats);
    if (const std::optional<CharacterStats> player =
            Orvanta::JsonCodec::Read<CharacterStats>(TableOf(config.BoidsPlayerStats)))
        PlayerStats = *player;
    // A formation forced before this call is forgotten.
    _debugPresetIndex = -1;
}

std::pair<const TeamPreset*, int> BoidsController::RequestPreset() const {
    if (TeamPresets.empty())
        return {nullptr, -1};
    const int count = static_cast<int>(TeamPresets.size());
    // A negative index means a random draw. A forced one past the end falls back to the last
    // formation: with 5 formations, 9 becomes 4. The returned pointer leads into TeamPresets and
    // is good only while that vector is unchanged.
    const int index = _debugPresetIndex < 0 ? Random::Range(0, count) : std::min(_debugPresetIndex, count - 1);
    return {&TeamPresets[index], index};
}

std::shared_ptr<const BoidParameters> BoidsController::GetBoidParametersByDifficulty() {
    // The object is made once and then overwritten in place, so whoever kept an earlier result
    // sees the new values too.
    if (!_currentParameters)
        _currentParameters = std::make_shared<BoidParameters>();
    *_currentParameters =
        ParametersFor(DifficultyController::Instance().CalculateDifficulty(), PlayerData::Instance().Level());
    return _currentParameters;
}

BoidParameters BoidsController::ParametersFor(float difficulty, int playerLevel) const {
    // Here the difficulty goes in unscaled as the blend factor: 0.25 is a quarter of the way to
    // DumbAI, and Lerp's clamp turns 1 and above into DumbAI itself.
    if (playerLevel < GameConfig::Instance().BoidsTutorialBotLevel)
        return BoidParameters::Lerp(TutorialAI, DumbAI, difficulty);
    // Each half of the scale is stretched to 0..1: 25 gives 0.5 between DumbAI and AverageAI, 75
    // gives 0.5 between AverageAI and CleverAI. At 50 the second blend starts at AverageAI, where
    // the first one ends, so there is no jump.
    if (difficulty < HalfDifficulty)
        return BoidParameters::Lerp(DumbAI, AverageAI, difficulty / HalfDifficulty);
    return BoidParameters::Lerp(AverageAI, CleverAI, (difficulty - HalfDifficulty) / HalfDifficulty);
}

const BotBehaviourConfig& BoidsController::ConfigFor(bool botOnPlayerTeam) const {
    // The level matters for opponents only. The chosen pointer is dereferenced, so the three
    // configurations must be assigned before this is called.
    if (botOnPlayerTeam)
        return *FriendlyConfig;
    return PlayerData::Instance().Level() < GameConfig::Instance().BoidsTutorialBotLevel ? *TutorialConfig
                                                                                         : *BaseConfig;
}

} // namespace Game
