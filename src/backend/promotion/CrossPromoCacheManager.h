#pragma once

#include "backend/promotion/CrossPromotionData.h"
#include "engine/core/Routine.h"

#include <functional>

/// Keeps the videos of the last few promotions served on disk, with an index in the preferences. A file that may still
/// be playing is never deleted, only moved to a folder that the next start empties.
namespace Orvanta::CrossPromoCacheManager {

using Callback = std::function<void(const CrossPromotionData& entry)>;

/// Loads the index, moves what it does not keep to the recycle folder, and empties that.
void Initialize();

/// Downloads the video if the promotion is new or its address has changed, then hands on the index's entry, whether or
/// not that went well.
Engine::Routine CacheCrossPromotion(CrossPromotionData crossPromo, Callback onComplete);

std::optional<CrossPromotionData> GetCachedPromo(const std::string& promotionId);
void DeleteCachedPromotion(const std::string& promotionId);

} // namespace Orvanta::CrossPromoCacheManager
