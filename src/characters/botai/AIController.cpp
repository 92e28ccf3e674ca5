/*
 * Takes and gives up control of characters, with one agent for each character it has played. The
 * first takeover builds the agent and later ones revive it, so its context outlasts the times when
 * somebody else steers. Dismissal puts the context to sleep but leaves the agent in the list,
 * where the lookups still find it.
 */
#include "characters/botai/AIController.h"

#include "characters/CharacterBehaviour.h"
#include "characters/botai/AiAgent.h"
#include "match/MatchController.h"

#include <fmt/core.h>

namespace Game {

AIController::AIController(MatchController& matchController)
    : CharacterController("AIController"), _matchController(matchController) {}

AIController::~AIController() = default;

void AIController::Dispose() {
    for (const std::unique_ptr<AiAgent>& agent : _agents) {
        if (const Engine::Ref<CharacterBehaviour> character = agent->Character())
            DismissControl(*character);
        // The agents stay in the list; this makes the next takeover hand out the ball as a first
        // target again.
        agent->ResetInitializedState();
    }
}

std::shared_ptr<BotBehaviourConfig> AIController::GetConfig(const CharacterBehaviour& character) const {
    if (character.Side() == Side::None)
        return nullptr;
    return character.Side() == Side::Away ? _matchController.AwayConfig : _matchController.HomeConfig;
}

AiAgent* AIController::GetAgent(const CharacterBehaviour& character) const {
    const auto match =
        std::ranges::find_if(_agents, [&](const auto& agent) { return agent->Character() == &character; });
    return match == _agents.end() ? nullptr : match->get();
}

AIContext* AIController::GetContext(const CharacterBehaviour& character) const {
    AiAgent* agent = GetAgent(character);
    return agent ? &agent->GetContext() : nullptr;
}

CharacterActions AIController::OnAssumeControl(CharacterBehaviour& character) {
    AiAgent* agent = GetAgent(character);
    // A new agent takes its character in its own constructor, so only a known one needs the call.
    if (agent)
        agent->AssumeAgent();
    else
        agent =
            _agents.emplace_back(std::make_unique<AiAgent>(GetConfig(character), _matchController, character)).get();
    agent->GetContext().WakeUp();
    _log.Debug(fmt::format("Assumed control of character (ID: {})", character.InstanceId()));
    // The actions are bound to the agent. The list holds it by pointer, so its address stays the
    // same when the list grows.
    return agent->MakeActions();
}

void AIController::OnDismissControl(CharacterBehaviour& character) {
    AiAgent* agent = GetAgent(character);
    if (!agent)
        return;
    // Comes first, so that the reset in DismissAgent makes the graph decide again with the
    // sleeping flag already up.
    agent->GetContext().Hybernate();
    agent->DismissAgent();
    _log.Debug(fmt::format("Dismissed control of character (ID: {})", character.InstanceId()));
}

} // namespace Game
