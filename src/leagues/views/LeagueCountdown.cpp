/*
 * Turns the time left into a translated day text or a clock, depending on the largest unit left.
 */
#include "leagues/views/LeagueCountdown.h"

#include "engine/text/Localization.h"

#include <fmt/format.h>

namespace Game {

using namespace Engine;

std::string LeagueCountdownText(TimeSpan remaining, const std::string& lessThanDayText) {
    if (remaining.Ticks < 0)
        remaining = {};
    if (remaining.Days() >= 1) {
        // The parameters are set before Translate so that the text can use them.
        Localization::SetParameter("DAY", fmt::format("{:d}", remaining.Days()));
        Localization::SetParameter("HOUR", fmt::format("{:d}", remaining.Hours()));
        return Localization::Translate("LeagueTexts/CountdownText");
    }
    if (remaining.Hours() >= 1)
        return fmt::format("{}: {:02}:{:02}:{:02}", lessThanDayText, remaining.Hours(), remaining.Minutes(),
                           remaining.Seconds());
    // Under an hour the hour field is dropped: 5 minutes 9 seconds ends in 05:09.
    return fmt::format("{}: {:02}:{:02}", lessThanDayText, remaining.Minutes(), remaining.Seconds());
}

} // namespace Game
