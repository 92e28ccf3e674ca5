/*
 * Stands in for the platform's tracking prompt and remembers the answer between runs. A request
 * either reports the known status or shows a sheet, which is answered by its buttons or, when an
 * outcome is set, by a timer. Both ways end in the same step, which stores the status, records it
 * and calls back.
 */
#include "standins/consent/ConsentStandIn.h"

#include "standins/ui/StandInSheet.h"

#include <array>
#include <utility>

namespace StandIns {

using namespace Engine;

namespace {

constexpr float AnswerSeconds = 1.0f; ///< Under the driver the player reads the prompt this long.

// These names go into the saved state and are looked up in it again, so changing one loses the
// answers saved under it.
constexpr std::array<std::pair<TrackingConsent::Status, const char*>, 4> StatusNames = {{
    {TrackingConsent::Status::NotDetermined, "notDetermined"},
    {TrackingConsent::Status::Restricted, "restricted"},
    {TrackingConsent::Status::Denied, "denied"},
    {TrackingConsent::Status::Authorized, "authorized"},
}};

const char* NameOf(TrackingConsent::Status status) {
    for (const auto& [known, name] : StatusNames)
        if (known == status)
            return name;
    return "notDetermined";
}

TrackingConsent::Status StatusNamed(std::string_view name) {
    for (const auto& [status, known] : StatusNames)
        if (name == known)
            return status;
    return TrackingConsent::Status::NotDetermined;
}

// Whatever is neither of the two named outcomes counts as a refusal, "deny" included.
TrackingConsent::Status StatusOf(std::string_view outcome) {
    if (outcome == "allow")
        return TrackingConsent::Status::Authorized;
    if (outcome == "restricted")
        return TrackingConsent::Status::Restricted;
    return TrackingConsent::Status::Denied;
}

} // namespace

ConsentStandIn::ConsentStandIn(Environment& environment, DevicePlatform platform)
    : StandIn(environment, "consent", {"allow", "deny", "restricted"}), _hasPrompt(platform == DevicePlatform::Ios) {
    // A missing or unknown saved status reads as not determined, so the prompt can be shown again.
    _status = StatusNamed(LoadState()["status"].AsString().value_or(""));
}

void ConsentStandIn::RequestAuthorization(AnswerCallback onAnswer) {
    Record("request", "", Json::Object({{"status", NameOf(_status)}}));
    // A platform without a prompt reports its status as it is, even if that is still undetermined.
    if (!_hasPrompt || _status != Status::NotDetermined) {
        // The platform does not ask again; it tells what it knows.
        AnswerLater(0.0f, [this, onAnswer = std::move(onAnswer)] { onAnswer(_status); });
        return;
    }
    // A second request before the first is answered replaces the sheet instead of stacking
    // another.
    StandInSheet::Close(_sheet);
    std::vector<StandInSheet::Choice> choices;
    // With an outcome set the sheet gets no buttons, so a press cannot compete with the timer.
    if (Outcome().empty()) {
        choices.push_back({"ConsentDeny", "Ask Not to Track", [this, onAnswer] { Answer(Status::Denied, onAnswer); }});
        choices.push_back({"ConsentAllow", "Allow", [this, onAnswer] { Answer(Status::Authorized, onAnswer); }});
    }
    _sheet = StandInSheet::Show("Test tracking prompt",
                                {"May this game use the phone's advertising id", "to tailor the ads it shows?",
                                 "Test prompt: nothing is tracked."},
                                std::move(choices));
    // The wait is one second under the driver and two otherwise.
    if (!Outcome().empty())
        AnswerLater(IsDriven() ? AnswerSeconds : AnswerSeconds * 2, [this, onAnswer = std::move(onAnswer)] {
            StandInSheet::Close(_sheet);
            Answer(StatusOf(Outcome()), onAnswer);
        });
}

// The status is set and saved before the callback runs, so a request made from inside it gets this
// answer and no second prompt.
void ConsentStandIn::Answer(Status status, const AnswerCallback& onAnswer) {
    _status = status;
    SaveState(Json::Object({{"status", NameOf(status)}}));
    Record(NameOf(status), "");
    onAnswer(status);
}

} // namespace StandIns
