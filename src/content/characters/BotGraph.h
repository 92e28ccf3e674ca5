#pragma once

#include <memory>

namespace Engine {
struct StateGraph;
}

namespace Game {

/// The decision graph of a match's bots, for a `BotBehaviourConfig`.
std::shared_ptr<const Engine::StateGraph> MakeBotGraph();

} // namespace Game
