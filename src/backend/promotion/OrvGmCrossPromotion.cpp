/*
 * Runs the life of a promotion between the backend, the video cache and the view. The handshake's
 * promotion, and later each reply to a shown one, is parsed, cached and then announced through
 * CrossPromotionIsReady, unless a condition holds it back. The view answers with shown, failed or
 * tapped, which leads to the next request, a fresh download or a store redirect. Being initialized
 * means that a usable promotion was received, not that its video is already cached.
 */
#include "backend/promotion/OrvGmCrossPromotion.h"

#include "backend/OrvGm.h"
#include "backend/OrvGmHelper.h"
#include "backend/promotion/CrossPromoCacheManager.h"
#include "backend/promotion/CrossPromotionWebHandler.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "data/config/Deployment.h"
#include "engine/core/Text.h"
#include "framework/AppStoreHandler.h"
#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"

#include <chrono>

namespace Orvanta {

using namespace Engine;
using namespace CrossPromotionWebHandler;
using Promotion = CrossPromotionData;

namespace {

const OrvLog Logger{"OrvGmCrossPromotion", DebugLevels::Info};

constexpr const char* PromoteConditionCheckKey = "PromoteCondition";
constexpr std::array AdStats = {"IsVip", "Ads"};
constexpr int MaxRetries = 3;

// Kept through Global rather than in the module, so the static methods can answer without an
// instance.
struct Status {
    bool IsInitialized = false;
    bool IsVisible = false;
};

ResponseHandler LogOutcome(std::string request) {
    // The handler owns the request's name because it runs after the caller has returned.
    return [request = std::move(request)](const HttpResponse& response) {
        Logger.Warning(request + (response.Error.empty() ? " Succeeded" : " Failed: " + response.Error));
    };
}

void OpenStorePage(const std::string& storeUrl) {
    const std::string id = OrvGmCrossPromotion::ParseIdFromStoreUrl(storeUrl);
    if (id.empty()) {
        Logger.Error("Exception: The store address names no app.", "RedirectToAppPage");
        Logger.Error("URL: " + storeUrl);
    } else if (OrvGameConfig::PlatformId() == OrvGameConfig::PlatformIdIos) {
        Service<Links>().OpenStorePage(Deployment::Setting("appStoreHost") + "/app/id" + Url::Escape(id));
    } else {
        AppStoreHandler::OpenAppInStore(id);
    }
}

} // namespace

OrvGmCrossPromotion::OrvGmCrossPromotion() {
    OrvGm::DoAfterInitialized([this](const Json& parameters, const OrvGmGameSettings& gameSettings) {
        _parameters = parameters;
        _gameSettings = gameSettings;
        InitializeCrossPromotion();
    });
}

bool OrvGmCrossPromotion::IsInitialized() {
    return Global<Status>().IsInitialized;
}

void OrvGmCrossPromotion::DoAfterInitialized(std::function<void()> action) {
    if (IsInitialized())
        action();
    else
        Initialized.SubscribeOnce(nullptr, std::move(action));
}

bool OrvGmCrossPromotion::IsCrossPromotionVisible() {
    return Global<Status>().IsVisible;
}

void OrvGmCrossPromotion::SetIsCrossPromotionVisible(bool visible) {
    // The new value is stored before the event, so handlers that ask see it. Hiding what is
    // already hidden raises nothing.
    if (std::exchange(Global<Status>().IsVisible, visible) != visible)
        CrossPromotionVisibilityChanged.Raise(visible);
}

void OrvGmCrossPromotion::InitializeCrossPromotion() {
    if (!Game::GameConfig::Instance().CrossPromotionEnabled) {
        Logger.Debug("CrossPromotion is disabled from Remote Game Config");
        return;
    }
    if (!OrvPlayerData::IsAdsActive()) {
        Logger.Info("Ads are disabled for player, skipping cross promotion initialization");
        // Of the early returns, only this one leaves a way back: a change of either stat leads to
        // OnAdsStateChanged, which starts over once ads are active.
        for (const char* stat : AdStats)
            Game::PlayerData::Stats()[stat].Changed.Subscribe(this, &OrvGmCrossPromotion::OnAdsStateChanged);
        return;
    }
    if (!_gameSettings.CrossPromotionEnabled) {
        Logger.Debug("CrossPromotion is disabled in Server Game Config");
        return;
    }

    CrossPromoCacheManager::Initialize();
    if (!_parameters.Has("crossPromotion")) {
        Logger.Debug("Server did NOT return any Cross Promotion");
        return;
    }
    if (!ResolveAndCachePromo(_parameters["crossPromotion"]))
        return;

    Logger.Info("Initialized Cross Promotion Module!");
    // Set before the event is raised, so an action registered by one of its handlers runs at once
    // instead of waiting for an event that has passed.
    Global<Status>().IsInitialized = true;
    if (Initialized.Count() > 0) {
        Initialized.Raise();
        Logger.Info("CrossPromotionModule.Initialized event fired!");
    }
}

void OrvGmCrossPromotion::OnAdsStateChanged() {
    if (!OrvPlayerData::IsAdsActive())
        return;
    // Both subscriptions go before the restart, so a change of the other stat cannot initialize
    // the module a second time.
    for (const char* stat : AdStats)
        Game::PlayerData::Stats()[stat].Changed.Unsubscribe(this, &OrvGmCrossPromotion::OnAdsStateChanged);
    InitializeCrossPromotion();
}

bool OrvGmCrossPromotion::ResolveAndCachePromo(const Json& crossPromotionInfo) {
    const std::optional<Promotion> promotion = Promotion::FromWire(crossPromotionInfo);
    if (promotion) {
        CoroutineController::StartCoroutine(CrossPromoCacheManager::CacheCrossPromotion(
            *promotion, std::bind_front(&OrvGmCrossPromotion::OnCached, this)));
    }
    // True means that the data was usable and caching was started; the outcome of the download is
    // reported only through OnCached.
    return promotion.has_value();
}

void OrvGmCrossPromotion::CrossPromoteAfter(std::function<bool()> condition) {
    _promoteAfter = std::move(condition);
    // Only the newest condition may release a held promotion, so the wait for the previous one is
    // stopped first.
    if (CoroutineController::IsCoroutineRunning(PromoteConditionCheckKey))
        CoroutineController::StopCoroutine(PromoteConditionCheckKey);
    const auto promoteDelayed = [this] {
        if (_delayedPromotion)
            MakeReady(*_delayedPromotion);
    };
    CoroutineController::DoAfterCondition(_promoteAfter, promoteDelayed, PromoteConditionCheckKey);
}

void OrvGmCrossPromotion::OnCached(const Promotion& entry) {
    // The condition is asked when caching ends. If it does not hold yet, the promotion is kept for
    // the wait started by CrossPromoteAfter, and a later one takes its place.
    if (_promoteAfter && !_promoteAfter())
        _delayedPromotion = entry;
    else
        MakeReady(entry);
}

void OrvGmCrossPromotion::MakeReady(const Promotion& entry) {
    Logger.Info(fmt::format("Cached cross promotion with id {} at {} (Video URL: {})", entry.Id,
                            entry.CachedVideoLocalPath, entry.VideoUrl));
    _readyPromotion = entry;
    CrossPromotionIsReady.Raise(entry);
}

void OrvGmCrossPromotion::TrackImpression(const Promotion& data) {
    if (!data.ImpressionUrl.empty())
        CreateImpressionTrackRequest(data);
}

void OrvGmCrossPromotion::NotifyPromotionShown(const Promotion& data) {
    // Each id is listed once: after showing "a", "b" and "a" again, the request carries "a,b" as
    // shown and "a" as the last.
    if (std::ranges::find(_shownPromotions, data.Id) == _shownPromotions.end())
        _shownPromotions.push_back(data.Id);
    AsyncWebRequest(CreateOrvGetCrossPromotionRequest(data.Id, Text::Join(_shownPromotions, ",")),
                    std::bind_front(&OrvGmCrossPromotion::OnNextPromotion, this));
}

void OrvGmCrossPromotion::OnNextPromotion(const HttpResponse& response) {
    if (!response.Error.empty()) {
        OrvGmHelper::LogRejection(Logger, "GetCrossPromotion FAILED! ", response);
    } else if (Json reply; OrvGmHelper::GetServerResult(response.Text, reply)) {
        ResolveAndCachePromo(reply);
        Logger.Debug("GetCrossPromotion is sent!");
    }
}

void OrvGmCrossPromotion::NotifyPromotionFailed(const Promotion& data) {
    // The exchange stores the new id and yields the previous one, so failures of the same id in a
    // row add up. For "a" the count goes 1, 2, 3, each with a new download, and the fourth failure
    // returns here; a failure of "b" starts again at 1.
    _failCount = std::exchange(_failedPromotionId, data.Id) == data.Id ? _failCount + 1 : 1;
    if (_failCount > MaxRetries)
        return;
    Logger.Error(fmt::format("Failed displaying cross promotion {}! Retrying({})...", data.Id, _failCount));
    // The broken copy must go first, or caching could find it and hand it back.
    CrossPromoCacheManager::DeleteCachedPromotion(data.Id);

    // A view may find the video broken while the caching that announced it still holds the routine's key.
    CoroutineController::DoAfterFixedUpdate([this, data] {
        // MakeReady is called directly, not OnCached, because this promotion was already announced
        // and need not meet the holding condition again.
        CoroutineController::StartCoroutine(
            CrossPromoCacheManager::CacheCrossPromotion(data, std::bind_front(&OrvGmCrossPromotion::MakeReady, this)));
    });
}

void OrvGmCrossPromotion::RedirectToAppPage(const Promotion& data) {
    AppRedirectEvent.Raise(false);
    const auto start = std::chrono::steady_clock::now();
    AsyncWebRequest(CreateOrvAdClickRequest(data), LogOutcome("Orv Ad Click Request"));
    AsyncWebRequest(CreateAdjustTrackRequest(data), LogOutcome("Adjust Track Request"));
    // Neither request is awaited, so this measures only the time taken to start them. The
    // milliseconds are not padded: 5 ms is logged as "0:5" and 1250 ms as "1:250".
    const std::chrono::hh_mm_ss spent(
        std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start));
    Logger.Warning(fmt::format("TIME PASSED BEFORE OPENING STORE PAGE: {}:{}", spent.seconds().count(),
                               spent.subseconds().count()));
    OpenStorePage(data.StoreUrl);
    AppRedirectEvent.Raise(true);
}

std::string OrvGmCrossPromotion::ParseIdFromStoreUrl(const std::string& storeUrl) {
    if (const std::optional<std::string> id = Url::QueryValue(storeUrl, "id"))
        return *id;
    const std::string path = Url::Path(storeUrl);
    // For "/app/id123" the last character that is no digit is at 6, so the digits start at 7 and
    // "123" is returned. A path of digits alone, or an empty one, gives npos + 1, which wraps to
    // 0; the prefix is then empty and so is the result.
    const size_t firstDigit = path.find_last_not_of("0123456789") + 1;
    return path.substr(0, firstDigit).ends_with("id") ? path.substr(firstDigit) : "";
}

} // namespace Orvanta
