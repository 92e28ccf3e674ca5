/*
 * Plays an attribution service on a timer: `Init` keeps the listener, `Start` sets off one
 * delivery, and that delivery turns the outcome in force by then into a callback. Details that
 * pass `TakeDetails` wait in `_data` until the delivery lays them over its own members. The saved
 * state holds a single flag, which tells a first launch from later ones.
 */
#include "standins/analytics/AttributionStandIn.h"

#include "engine/core/Random.h"

#include <fmt/core.h>

namespace StandIns {

using namespace Engine;

AttributionStandIn::AttributionStandIn(Environment& environment)
    : StandIn(environment, "attribution", {"organic", "campaign", "fail", "malformed"}) {
    RandomGenerator random(environment.Seed ^ 0x5a17);
    // Each remainder fits its width and zeros fill the rest, so the id keeps one length: 42 as the
    // first remainder gives 0000000000042.
    _deviceId = fmt::format("{:013d}-{:019d}", random.Next() % 10'000'000'000'000ULL,
                            random.Next() % 10'000'000'000'000'000'000ULL);
}

void AttributionStandIn::Init(const std::string& /*devKey*/, const std::string& appId, Listener listener) {
    // The developer key is a secret of the account, so the journal does not show it.
    Record("init", appId);
    _listener = std::move(listener);
}

void AttributionStandIn::Start() {
    Record("start", "");
    // A repeated start is journaled but delivers nothing more.
    if (std::exchange(_started, true))
        return;
    AnswerLater(ConversionSeconds, [this] { DeliverConversionData(); });
}

void AttributionStandIn::DeliverConversionData() {
    const std::string& outcome = Outcome().empty() ? Outcomes().front() : Outcome();
    Record("conversion", outcome);
    if (outcome == "fail") {
        if (_listener.ConversionDataFail)
            _listener.ConversionDataFail("test attribution service: no conversion data");
        return;
    }
    if (outcome == "malformed") {
        if (_listener.ConversionDataSuccess)
            _listener.ConversionDataSuccess("{\"af_status\": \"Organic\", ");
        return;
    }
    // Reached only by "organic" and "campaign", so a profile that has seen nothing but "fail" or
    // "malformed" still has its first launch ahead.
    Json stored = LoadState();
    const bool isFirstLaunch = !stored["launched"].AsBool().value_or(false);
    if (isFirstLaunch) {
        stored.Set("launched", true);
        SaveState(stored);
    }
    Json data = outcome == "campaign" ? Json::Object({{"af_status", "Non-organic"},
                                                      {"media_source", "test_network"},
                                                      {"campaign", "Test campaign"},
                                                      {"af_adset", "Test ad set"},
                                                      {"af_ad", "Test ad"},
                                                      {"af_cpi", "0.5"},
                                                      {"clickid", "test-click"}})
                                      : Json::Object({{"af_status", "Organic"}, {"af_message", "organic install"}});
    data.Set("is_first_launch", isFirstLaunch);
    data.Set("iscache", false);
    // Last, so that scripted members win, even over is_first_launch: {"af_status": "Test"}
    // replaces the status and leaves the rest.
    for (const auto& [key, value] : _data.Members())
        data.Set(key, value);
    if (_listener.ConversionDataSuccess)
        _listener.ConversionDataSuccess(data.ToText());
}

std::string AttributionStandIn::TakeDetails(const std::string& outcome, const Details& details) {
    Json data = Json::Object();
    for (const auto& [key, value] : details) {
        if (key != "data")
            return "attribution takes only the detail data";
        if (outcome != "organic" && outcome != "campaign")
            return "conversion data goes with organic or campaign";
        const std::optional<Json> parsed = Json::Parse(value);
        if (!parsed || !parsed->IsObject())
            return "the conversion data is a JSON object";
        data = *parsed;
    }
    // Assigned only once every detail has passed, so a refusal keeps the earlier data; with no
    // details this empties it.
    _data = data;
    return "";
}

void AttributionStandIn::SendEvent(const std::string& name, const Json& values) {
    Record("event", name, values.IsNull() ? Json::Object() : values);
}

} // namespace StandIns
