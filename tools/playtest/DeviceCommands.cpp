#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "standins/StandIn.h"
#include "standins/device/NetworkStandIn.h"
#include "standins/device/PushStandIn.h"

namespace Playtest {

using namespace Engine;

namespace {

Json LetTimePass(Driver& driver, const Arguments& arguments) {
    driver.RunSeconds(arguments.Seconds(0));
    return {};
}

Json Pause(Driver& driver, const Arguments&) {
    driver.Application().Runtime().SetPaused(true);
    return {};
}

Json Resume(Driver& driver, const Arguments&) {
    driver.Application().Runtime().SetPaused(false);
    return {};
}

Json Focus(Driver& driver, const Arguments& arguments) {
    driver.Application().Runtime().SetFocused(arguments.Switch(0));
    return {};
}

/// `net on|off`, or `net latency MS` for the time that each ping takes from now on.
Json Net(Driver& driver, const Arguments& arguments) {
    // Anything but "latency" is left to Switch, which rejects words other than "on" and "off".
    if (arguments.Word(0) != "latency") {
        driver.Application().SetConnected(arguments.Switch(0));
        return {};
    }
    // Seconds is used only because it refuses negative numbers; the value stays in milliseconds.
    const float milliseconds = arguments.Seconds(1);
    const auto& standIns = driver.Application().Services().ByName;
    const auto found = standIns.find("network");
    // A missing entry and one of another type both end as null, so a single check covers them.
    auto* network = found == standIns.end() ? nullptr : dynamic_cast<StandIns::NetworkStandIn*>(found->second.Get());
    if (!network)
        throw CommandError("there is no network");
    network->SetLatency(Math::RoundToInt(milliseconds));
    return {};
}

/// The `KEY=VALUE` details after the outcome. A value that begins with `{` or `[` is JSON and runs to the end.
StandIns::StandIn::Details ReadDetails(std::string_view text) {
    // Reads from the front and cuts off what it has read: `a=1 b={"x": 2}` gives a as `1` and b as
    // `{"x": 2}`. JSON may contain blanks and takes all that is left, so it has to come last. A
    // key given twice keeps its later value, and `a=` gives an empty one.
    StandIns::StandIn::Details details;
    while (!(text = Text::Trim(text)).empty()) {
        const size_t equals = text.find('=');
        const size_t blank = text.find_first_of(" \t");
        // An equals sign after the first blank belongs to a later detail, so `a b=1` is refused
        // for its `a`. Without a blank, `blank` is the largest size_t and the comparison cannot
        // fail.
        if (equals == std::string_view::npos || equals == 0 || equals > blank)
            throw CommandError("a detail is written KEY=VALUE, not " + std::string(text.substr(0, blank)));
        const std::string key(text.substr(0, equals));
        text.remove_prefix(equals + 1);
        const bool isJson = text.starts_with('{') || text.starts_with('[');
        const size_t end = isJson ? text.size() : std::min(text.find_first_of(" \t"), text.size());
        details[key] = std::string(text.substr(0, end));
        text.remove_prefix(end);
    }
    return details;
}

/// `service NAME OUTCOME [KEY=VALUE ...]`.
Json ScriptService(Driver& driver, const Arguments& arguments) {
    const std::string& name = arguments.Word(0);
    const std::string& outcome = arguments.Word(1);
    const auto& standIns = driver.Application().Services().ByName;
    const auto found = standIns.find(name);
    if (found == standIns.end() || found->second->Outcomes().empty())
        throw CommandError("there is no service " + name + " to script");
    const std::string_view whole = arguments.Whole();
    // The search starts behind the name, as the outcome may also occur within it: in "ads ad" the
    // outcome is at 4, not at 0. The details are cut from the whole text because splitting into
    // words would lose the blanks inside JSON.
    const size_t outcomeAt = whole.find(outcome, whole.find(name) + name.size());
    // Script reports a refusal as text, and an empty text means that it accepted.
    if (const std::string error = found->second->Script(outcome, ReadDetails(whole.substr(outcomeAt + outcome.size())));
        !error.empty())
        throw CommandError(error);
    return {};
}

/// `push open [DATA]` opens the oldest kept reminder as the player would, with DATA (a JSON object) as what it
/// carries; `push reminders` lists those kept.
Json Push(Driver& driver, const Arguments& arguments) {
    const auto& standIns = driver.Application().Services().ByName;
    const auto found = standIns.find("push");
    auto* push = found == standIns.end() ? nullptr : dynamic_cast<StandIns::PushStandIn*>(found->second.Get());
    if (!push)
        throw CommandError("there is no push service");
    const std::string& action = arguments.Word(0);
    if (action == "reminders")
        return Json::Object({{"reminders", Json::Array(push->Reminders())}});
    if (action != "open")
        throw CommandError("push takes open or reminders");
    const std::string_view whole = arguments.Whole();
    const std::string_view rest = Text::Trim(whole.substr(whole.find(action) + action.size()));
    std::optional<Json> data;
    // The data is checked before Open is called, so a malformed object leaves the kept reminders
    // as they were. With no data given, `data` stays empty.
    if (!rest.empty()) {
        data = Json::Parse(rest);
        if (!data || !data->IsObject())
            throw CommandError("a notification's data is a JSON object");
    }
    const std::string opened = push->Open(data);
    // A null tells the caller that no reminder was named by Open.
    return Json::Object({{"reminder", opened.empty() ? Json() : Json(opened)}});
}

Json Quit(Driver& driver, const Arguments&) {
    // Serve writes the answer before it looks for an ending, so the caller still hears that the
    // command worked.
    driver.EndAfterAnswer(Driver::Ending::Quit);
    return {};
}

Json Crash(Driver& driver, const Arguments&) {
    driver.EndAfterAnswer(Driver::Ending::Crash);
    return {};
}

} // namespace

void AddDeviceCommands(CommandTable& commands) {
    // Assigning by key means that a name entered twice keeps the later handler without any
    // warning.
    commands["wait"] = LetTimePass;
    commands["pause"] = Pause;
    commands["resume"] = Resume;
    commands["focus"] = Focus;
    commands["net"] = Net;
    commands["service"] = ScriptService;
    commands["push"] = Push;
    commands["quit"] = Quit;
    commands["crash"] = Crash;
}

} // namespace Playtest
