#pragma once

#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "standins/Environment.h"
#include "standins/StateFile.h"

#include <functional>
#include <string>
#include <vector>

namespace StandIns {

/// Base of the stand-ins for outside services. Like the real service, one answers later than the call, on the main
/// thread; unlike it, it journals every call and can be told how things turn out.
class StandIn : public Engine::Object {
public:
    /// The outcomes that can be scripted.
    const std::vector<std::string>& Outcomes() const { return _outcomes; }

    /// Makes `outcome` the result of every call from now on. False when it is not one of `Outcomes`.
    bool Script(const std::string& outcome);

protected:
    /// Under the driver the first of `outcomes` is scripted from the start.
    StandIn(Environment& environment, std::string name, std::vector<std::string> outcomes = {});

    /// The scripted outcome; empty when the player decides.
    const std::string& Outcome() const { return _outcome; }

    bool IsDriven() const { return _environment.IsDriven; }

    /// Adds a line to the journal, with the members of `extra` after `data`. Mask tokens and advertising ids first.
    void Record(std::string_view call, std::string_view name, const Engine::Json& data = Engine::Json::Object(),
                const Engine::Json& extra = {});

    /// Runs `answer` after that much real time, in a later frame at the earliest.
    void AnswerLater(float seconds, std::function<void()> answer);

    /// This stand-in's file in the profile folder.
    StateFile State() const;

private:
    Environment& _environment;
    std::string _name;
    std::vector<std::string> _outcomes;
    std::string _outcome;
};

} // namespace StandIns
