/*
 * Gives the rating prompt its store address, conditions and translated texts, and shows it once a
 * connection check has succeeded. `Initialize` has to come before `Show`, since it is what sets
 * the prompt up, and it also repeats the setup after each language change. The trial count is only
 * read from and written to the preferences here; showing the prompt does not change it.
 */
#include "services/rating/RateUsController.h"

#include "data/GameConfig.h"
#include "data/player/OrvPlayerData.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Device.h"
#include "engine/device/RatingPrompt.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "services/InternetConnectionController.h"

#include <utility>

namespace Orvanta {

using namespace Engine;

namespace {

constexpr const char* TrialCountKey = "rateUsTotalTryCount";

} // namespace

int RateUsController::RateUsTotalTrialCount() {
    // A count that was never stored reads as 0.
    return Preferences::GetInt(TrialCountKey).value_or(0);
}

void RateUsController::SetRateUsTotalTrialCount(int count) {
    Preferences::SetInt(TrialCountKey, count);
}

void RateUsController::Initialize() {
    Log.Info("Initialize");
    Service<RatingPrompt>().SetDebugMode(false);
    // Calling `Initialize` again repeats this setup but adds no second subscription, because
    // `_followsLanguage` is true by then.
    SetUpPrompt();
    // The prompt shows its texts as they were given, so a language chosen later gives them again.
    if (!std::exchange(_followsLanguage, true))
        Localization::Applied.Subscribe([] { RateUsController::Instance().SetUpPrompt(); });
}

void RateUsController::SetUpPrompt() {
    // Set before the translations below, so that texts which use the parameter can be filled in.
    Localization::SetParameter("AppName", AppInfo::Current().ProductName);
    const RatingPrompt::Conditions conditions{.RequireInternetConnection = true};
    RatingPrompt::Texts texts;
    texts.Title = Localization::Translate("RateUs/NativeTitle");
    texts.Message = Localization::Translate("RateUs/NativeDescription");
    texts.RateButton = Localization::Translate("RateUs/RateButton");
    texts.PostponeButton = Localization::Translate("RateUs/NotInterested");
    Service<RatingPrompt>().Init(GetStoreUrl(), conditions, texts, {.UseNativeDialogOnApple = true});
}

std::string RateUsController::GetStoreUrl() {
    switch (Service<Device>().Platform()) {
    // The query is appended with its own question mark, so the configured address must not already
    // carry one.
    case DevicePlatform::Ios: return Game::GameConfig::Instance().StoreUrl() + "?action=write-review";
    case DevicePlatform::Android: return Game::GameConfig::Instance().StoreUrl();
    case DevicePlatform::Other: break;
    }
    // Platforms without a store get an empty address.
    return {};
}

void RateUsController::Show() {
    // The answer comes later, and `WhileAlive` guards the callback against this object being gone
    // by then.
    InternetConnectionController::PingGoogle(WhileAlive(this, [this](bool answered) {
        if (!answered) {
            Log.Error("Cannot show rateus, unsuccessful pinging.");
            return;
        }
        Service<RatingPrompt>().Show();
        // Stored only after a successful ping, so a failed attempt does not count as shown. It
        // says nothing about whether the player rated.
        OrvPlayerData::SetRateUsShown(true);
    }));
}

} // namespace Orvanta
