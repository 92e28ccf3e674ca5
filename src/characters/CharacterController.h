#pragma once

#include "characters/CharacterActions.h"
#include "framework/OrvLog.h"

namespace Game {

/// Base of whoever steers characters by installing its own table of actions.
class CharacterController : public Engine::Object {
public:
    void AssumeControl(CharacterBehaviour& character);

    /// Gives the character its default actions back.
    void DismissControl(CharacterBehaviour& character);

protected:
    explicit CharacterController(std::string name) : _log(std::move(name), Orvanta::DebugLevels::Info) {}

    virtual CharacterActions OnAssumeControl(CharacterBehaviour& character) = 0;
    virtual void OnDismissControl(CharacterBehaviour& character) = 0;

    Orvanta::OrvLog _log;
};

} // namespace Game
