#pragma once

#include "characters/CharacterController.h"

#include <memory>
#include <vector>

namespace Game {

class AiAgent;
class AIContext;
struct BotBehaviourConfig;

/// Plays the characters that the human does not, each through an agent and its decision graph. One for each match.
class AIController final : public CharacterController {
public:
    explicit AIController(MatchController& matchController);
    ~AIController() override;

    /// Lets go of every character.
    void Dispose();

    /// Null for a character on neither side.
    std::shared_ptr<BotBehaviourConfig> GetConfig(const CharacterBehaviour& character) const;

    /// Null for a character that this controller has never played.
    AiAgent* GetAgent(const CharacterBehaviour& character) const;
    AIContext* GetContext(const CharacterBehaviour& character) const;

private:
    CharacterActions OnAssumeControl(CharacterBehaviour& character) override;
    void OnDismissControl(CharacterBehaviour& character) override;

    MatchController& _matchController;
    std::vector<std::unique_ptr<AiAgent>> _agents;
};

} // namespace Game
