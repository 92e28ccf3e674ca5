/*
 * Builds and sends the web requests of the cross promotion and passes their responses on. Fetching
 * a promotion and reporting a click go to the reporting server, while impression and adjust calls
 * use addresses carried by the promotion itself. A caller that needs the outcome hands the
 * returned call to AsyncWebRequest.
 */
#include "backend/promotion/CrossPromotionWebHandler.h"

#include "backend/OrvGm.h"
#include "data/GameConfig.h"
#include "engine/net/Url.h"
#include "framework/CoroutineController.h"

namespace Orvanta::CrossPromotionWebHandler {

using namespace Engine;

namespace {

std::string OrvGmCrossPromotionUrl() {
    return OrvGameConfig::OrvReportingServerUrl() + "/crossPromotion";
}

} // namespace

HttpCall CreateOrvGetCrossPromotionRequest(const std::string& lastPromotionId, const std::string& shownPromotions) {
    Form form;
    form.Add("playerId", OrvGm::PlayerId())
        .Add("gameId", Game::GameConfig::Instance().GameId())
        .Add("shownPromotions", shownPromotions)
        .Add("platform", OrvGameConfig::PlatformId())
        .AddUnlessEmpty("lastPromotionId", lastPromotionId);
    return Http::Post(OrvGmCrossPromotionUrl() + "/getPromotion", form);
}

HttpCall CreateImpressionTrackRequest(const CrossPromotionData& data) {
    return Http::Get(data.ImpressionUrl);
}

HttpCall CreateOrvAdClickRequest(const CrossPromotionData& data) {
    // The promotion's id is escaped because it comes from outside: an "&" in it would otherwise
    // begin another parameter.
    return Http::Get(fmt::format("{}/click?playerId={}&gameId={}&promotionId={}&platform={}", OrvGmCrossPromotionUrl(),
                                 OrvGm::PlayerId(), Game::GameConfig::Instance().GameId(), Url::Escape(data.Id),
                                 OrvGameConfig::PlatformId()));
}

HttpCall CreateAdjustTrackRequest(const CrossPromotionData& data) {
    return Http::Get(data.AdjustUrl);
}

void AsyncWebRequest(HttpCall call, ResponseHandler onResponse) {
    // Both callbacks hold their own copy of the call, since this function returns before the
    // request has ended.
    CoroutineController::DoAfterCondition([call] { return call.IsDone(); },
                                          [call, onResponse = std::move(onResponse)] { onResponse(call.Response()); });
}

} // namespace Orvanta::CrossPromotionWebHandler
