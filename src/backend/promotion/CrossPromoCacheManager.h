#pragma once

#include "backend/promotion/CrossPromotionData.h"
#include "engine/core/Routine.h"

#include <functional>

/// Keeps the videos of the last few promotions served on disk, with an index in the preferences. A video that may still
/// be on show is never deleted, only moved to a recycle folder, which the next such move or the next start empties.
namespace Orvanta::CrossPromoCacheManager {

using Callback = std::function<void(const CrossPromotionData& entry)>;

/// Loads the index, deletes the videos that it does not keep, and empties the recycle folder.
void Initialize();

/// Downloads the video if the promotion is new or its address has changed, then hands on the index's entry, whether or
/// not that went well.
Engine::Routine CacheCrossPromotion(CrossPromotionData crossPromo, Callback onComplete);

std::optional<CrossPromotionData> GetCachedPromo(const std::string& promotionId);
void DeleteCachedPromotion(const std::string& promotionId);

} // namespace Orvanta::CrossPromoCacheManager
