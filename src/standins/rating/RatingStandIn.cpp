/*
 * Shows the rating prompt as a sheet and journals the choice. Init has to come before Show, which
 * takes its texts from there; every answer, tapped or driven, ends in Choose.
 */
#include "standins/rating/RatingStandIn.h"

#include "engine/device/Links.h"
#include "standins/ui/StandInSheet.h"

namespace StandIns {

using namespace Engine;

namespace {

constexpr float DrivenAnswerSeconds = 1.0f; ///< Under the driver the player thinks it over this long, and declines.

} // namespace

void RatingStandIn::Init(const std::string& reviewUrl, const Conditions& conditions, const Texts& texts,
                         const Settings& /*settings*/) {
    _reviewUrl = reviewUrl;
    _texts = texts;
    Record("init", reviewUrl, Json::Object({{"internetRequired", conditions.RequireInternetConnection}}));
}

void RatingStandIn::Show() {
    Record("show", _texts.Title);
    // A sheet left from an earlier Show is closed first, so that two never stand on top of each
    // other.
    StandInSheet::Close(_sheet);
    std::vector<StandInSheet::Choice> choices;
    // A button without a text is left out, while the one for rating is offered in any case.
    if (!_texts.PostponeButton.empty())
        choices.push_back({"RatingLater", _texts.PostponeButton, [this] { Choose("later"); }});
    if (!_texts.RejectButton.empty())
        choices.push_back({"RatingNever", _texts.RejectButton, [this] { Choose("never"); }});
    choices.push_back({"RatingRate", _texts.RateButton, [this] { Choose("rate"); }});
    _sheet = StandInSheet::Show(_texts.Title, {_texts.Message, "Test rating prompt: nothing is sent."},
                                IsDriven() ? std::vector<StandInSheet::Choice>{} : std::move(choices), "RatingLater");
    if (IsDriven())
        AnswerLater(DrivenAnswerSeconds, [this] {
            // Under the driver the sheet has no buttons, so this timer has to close it as well as
            // answer.
            StandInSheet::Close(_sheet);
            Choose("later");
        });
}

void RatingStandIn::Choose(const char* choice) {
    Record(choice, _reviewUrl);
    // Only rate opens the page, and with an empty address it is journalled and nothing more.
    if (std::string_view(choice) == "rate" && !_reviewUrl.empty())
        Service<Links>().OpenUrl(_reviewUrl);
}

} // namespace StandIns
