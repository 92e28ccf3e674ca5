/*
 * Puts a `BoidsController` on the stage and fills it from two sources: formations from
 * tuning/boids.json, and bot parameters and stats parsed from the default values of `GameConfig`
 * settings. The two treat bad input differently. A tuning file with an incomplete or unknown rule
 * set throws, while a setting that does not parse quietly becomes a default-constructed value.
 */
#include "content/characters/BoidsSetup.h"

#include "characters/boids/BoidsController.h"
#include "data/GameConfig.h"
#include "engine/core/Assets.h"
#include "engine/scene/SceneObject.h"
#include "match/difficulty/BotBehaviourConfig.h"

#include <map>

namespace Game::BoidsSetup {
using namespace Engine;

namespace {

BoidParameters Parameters(const Orvanta::RemoteString& setting) {
    return BoidParameters::Parse(setting.DefaultValue()).value_or(BoidParameters{});
}

// Makes a separate object on each call, so the tutorial, base and friendly configs can be changed
// independently. The first member starts out null.
std::shared_ptr<BotBehaviourConfig> Bots(const Orvanta::RemoteString& setting) {
    return std::make_shared<BotBehaviourConfig>(
        BotBehaviourConfig{nullptr, CharacterStats::Parse(setting.DefaultValue()).value_or(CharacterStats{})});
}

std::vector<TeamPreset> ReadPresets() {
    const Json tuning = Assets::ReadJson("tuning/boids.json");
    std::map<std::string, BoidBehaviourConfig, std::less<>> ruleSets;
    for (const auto& [name, json] : tuning["ruleSets"].Members()) {
        if (const std::optional<BoidBehaviourConfig> config = BoidBehaviourConfig::FromJson(json))
            ruleSets.emplace(name, *config);
        else
            throw std::runtime_error("tuning/boids.json: the rule set " + name + " is incomplete");
    }
    const auto slot = [&](const Json& preset, std::string_view place) {
        // Anything but a string is looked up as an empty name.
        const auto found = ruleSets.find(preset[place].AsString().value_or(""));
        if (found == ruleSets.end())
            throw std::runtime_error("tuning/boids.json: a formation names no known rule set for " +
                                     std::string(place));
        // Returns a copy, which a preset needs because `ruleSets` ends with this function.
        return found->second;
    };
    std::vector<TeamPreset> presets;
    // The five values fill `TeamPreset` by position, so their order must follow its members. They
    // are evaluated left to right, so an error names the first bad place.
    for (const Json& preset : tuning["presets"].Items())
        presets.push_back({slot(preset, "leftAttacker"), slot(preset, "rightAttacker"), slot(preset, "leftDefender"),
                           slot(preset, "centerDefender"), slot(preset, "rightDefender")});
    if (presets.empty())
        throw std::runtime_error("tuning/boids.json has no formation");
    return presets;
}

} // namespace

void AddTo(SceneObject& stage) {
    const GameConfig& config = GameConfig::Instance();
    auto& boids = stage.Add<BoidsController>();
    boids.TeamPresets = ReadPresets();
    boids.TutorialAI = Parameters(config.BoidsTutorialBotParameter);
    boids.DumbAI = Parameters(config.BoidsDumbParameter);
    boids.AverageAI = Parameters(config.BoidsAverageParameter);
    boids.CleverAI = Parameters(config.BoidsCleverParameter);
    boids.PlayerStats = CharacterStats::Parse(config.BoidsPlayerStats.DefaultValue()).value_or(CharacterStats{});
    boids.TutorialConfig = Bots(config.BoidsTutorialBotStats);
    boids.BaseConfig = Bots(config.BoidsBaseBotStats);
    boids.FriendlyConfig = Bots(config.BoidsFriendlyBotStats);
}

} // namespace Game::BoidsSetup
