#pragma once

#include "match/difficulty/CharacterStats.h"

#include <memory>

namespace Engine {
struct StateGraph;
}

namespace Game {

/// How a bot decides, and how good it is.
struct BotBehaviourConfig {
    /// Blends the stats, and keeps the easier one's decision graph.
    static BotBehaviourConfig Lerp(const BotBehaviourConfig& easier, const BotBehaviourConfig& harder, float t) {
        return {easier.StateMachine, CharacterStats::Lerp(easier.BotStats, harder.BotStats, t)};
    }

    std::shared_ptr<const Engine::StateGraph> StateMachine;
    CharacterStats BotStats;
};

} // namespace Game
