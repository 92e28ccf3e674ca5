#pragma once

#include "backend/promotion/CrossPromotionData.h"
#include "engine/net/Http.h"

/// The requests of the cross promotion. Each is sent at once, without a time-out or a retry.
namespace Orvanta::CrossPromotionWebHandler {

using ResponseHandler = std::function<void(const Engine::HttpResponse&)>;

Engine::HttpCall CreateOrvGetCrossPromotionRequest(const std::string& lastPromotionId,
                                                   const std::string& shownPromotions);
Engine::HttpCall CreateImpressionTrackRequest(const CrossPromotionData& data);
Engine::HttpCall CreateOrvAdClickRequest(const CrossPromotionData& data);
Engine::HttpCall CreateAdjustTrackRequest(const CrossPromotionData& data);

/// Calls `onResponse` when the request has ended.
void AsyncWebRequest(Engine::HttpCall call, ResponseHandler onResponse);

} // namespace Orvanta::CrossPromotionWebHandler
