/*
 * Makes up a phone's identity once and keeps it: the constructor takes the ids from the stored
 * state, draws those that are missing from the seed, and saves them if anything was new.
 */
#include "standins/device/DeviceStandIn.h"

#include "engine/core/Guid.h"

#include <cstdlib>

namespace StandIns {

using namespace Engine;

namespace {

constexpr float AdvertisingIdSeconds = 0.05f;

/// "pt_BR" for "pt_BR.UTF-8", from the variables in the order in which the C library heeds them.
std::string DesktopLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || *value == '\0')
            continue;
        const std::string setting = value;
        const std::string locale = setting.substr(0, setting.find_first_of(".@"));
        // The search stops here and does not try the next variable: with LC_ALL=C and
        // LANG=de_DE.UTF-8 the answer is en_US. C.UTF-8 counts as C too, as its ending is already
        // cut.
        if (locale == "C" || locale == "POSIX")
            break;
        return locale;
    }
    return "en_US";
}

} // namespace

DeviceStandIn::DeviceStandIn(Environment& environment, DevicePlatform platform)
    : StandIn(environment, "device"), _platform(platform), _locale(DesktopLocale()) {
    const Json stored = LoadState();
    RandomGenerator random(~environment.Seed);
    // The fallback is drawn even when a stored id exists, so the advertising id comes from the
    // same place in the sequence either way.
    _uniqueId = stored["uniqueId"].AsString().value_or(fmt::format("{:016x}", random.Next()));
    _advertisingId = stored["advertisingId"].AsString().value_or(NewGuid(random));

    const Json ids = Json::Object({{"uniqueId", _uniqueId}, {"advertisingId", _advertisingId}});
    if (ids != stored)
        SaveState(ids);
}

std::string DeviceStandIn::OperatingSystem() const {
    return _platform == DevicePlatform::Ios ? "iOS 17.0" : "Android OS 13 / API-33";
}

void DeviceStandIn::RequestAdvertisingId(AdvertisingIdCallback onAnswer) {
    AnswerLater(AdvertisingIdSeconds, [this, onAnswer = std::move(onAnswer)] { onAnswer(_advertisingId, true, ""); });
}

} // namespace StandIns
