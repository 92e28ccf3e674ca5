#include "standins/StandIn.h"

#include "engine/core/Routines.h"
#include "engine/core/Text.h"

#include <algorithm>

namespace StandIns {

using namespace Engine;

namespace {

/// Between tries at a state that could not be saved, for a disk that may have room again.
constexpr float SaveRetrySeconds = 5.0f;

Routine Answer(float seconds, std::function<void()> answer) {
    co_await RealSeconds(seconds);
    answer();
}

} // namespace

StandIn::StandIn(Environment& environment, std::string name, std::vector<std::string> outcomes)
    : _environment(environment), _name(std::move(name)), _outcomes(std::move(outcomes)),
      _stateFile(_environment.ProfileFolder / (_name + ".json"), "It will keep trying.") {
    _environment.ByName[_name] = this;
    if (IsDriven() && !_outcomes.empty())
        _outcome = _outcomes.front();
}

std::string StandIn::Script(const std::string& outcome, const Details& details) {
    if (std::ranges::find(_outcomes, outcome) == _outcomes.end())
        return "the outcomes of " + _name + " are " + Text::Join(_outcomes, ", ");
    // The details go first: when an override refuses them, the old outcome still stands.
    if (std::string error = TakeDetails(outcome, details); !error.empty())
        return error;
    _outcome = outcome;
    return "";
}

std::string StandIn::TakeDetails(const std::string& /*outcome*/, const Details& details) {
    return details.empty() ? "" : _name + " takes no details";
}

void StandIn::Record(std::string_view call, std::string_view name, const Json& data, const Json& extra) {
    _environment.Calls.Write(_name, call, name, data, extra);
}

void StandIn::AnswerLater(float seconds, std::function<void()> answer) {
    Routines::Start(Answer(seconds, std::move(answer)), this);
}

StandIn::~StandIn() {
    // A routine still waiting out its pause would not get to this state, so it has one last try
    // here.
    if (_unsaved)
        _stateFile.Save(*_unsaved);
}

Json StandIn::LoadState() const {
    return _stateFile.Load();
}

void StandIn::SaveState(Json state) {
    // Asked before the assignment below, since a state left over means that `SaveWhenItCan` is
    // already running, and a second routine would be one too many.
    const bool isRetrying = _unsaved.has_value();
    _unsaved = std::move(state);
    if (isRetrying)
        return; // the routine takes the newest
    if (_stateFile.Save(*_unsaved))
        _unsaved.reset();
    else
        Routines::Start(SaveWhenItCan(), this);
}

Routine StandIn::SaveWhenItCan() {
    while (_unsaved) {
        co_await RealSeconds(SaveRetrySeconds);
        if (_unsaved && _stateFile.Save(*_unsaved))
            _unsaved.reset();
    }
}

} // namespace StandIns
