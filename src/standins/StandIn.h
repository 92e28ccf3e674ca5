#pragma once

#include "engine/core/Json.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "standins/Environment.h"
#include "standins/StateFile.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace StandIns {

/// Base of the stand-ins for outside services. Like the real service, one answers later than the call, on the main
/// thread; unlike it, it journals every call and can be told how things turn out.
class StandIn : public Engine::Object {
public:
    /// The outcomes that can be scripted.
    const std::vector<std::string>& Outcomes() const { return _outcomes; }

    /// Such as {"revenue", "0.25"}: a figure that the scripted outcome reports in place of the stand-in's own.
    using Details = std::map<std::string, std::string>;

    /// Makes `outcome` the result of every call from now on, with `details`; those not given go back to the stand-in's
    /// own. Gives what is wrong, with nothing changed, when the outcome is not one of `Outcomes` or a detail does not
    /// fit it; else the empty text.
    std::string Script(const std::string& outcome, const Details& details = {});

    ~StandIn() override;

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

    /// What this stand-in saved in an earlier run: an empty object when there is none.
    Engine::Json LoadState() const;

    /// Replaces the state in this stand-in's file in the profile folder. When it cannot, it tries again every few
    /// seconds with the newest state, and once more when the stand-in ends, until it can.
    void SaveState(Engine::Json state);

    /// Takes the details of a scripted outcome, all at once; gives what is wrong with them, or the empty text. A
    /// stand-in that takes none refuses any.
    virtual std::string TakeDetails(const std::string& outcome, const Details& details);

private:
    Engine::Routine SaveWhenItCan();

    Environment& _environment;
    std::string _name;
    std::vector<std::string> _outcomes;
    std::string _outcome;
    StateFile _stateFile;
    std::optional<Engine::Json> _unsaved; ///< The newest state, while it has not reached the file.
};

} // namespace StandIns
