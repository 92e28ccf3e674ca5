#include "backend/promotion/CrossPromoCacheManager.h"

#include "backend/OrvCache.h"
#include "engine/core/DateTime.h"
#include "engine/core/Global.h"
#include "engine/core/Guid.h"
#include "engine/net/Http.h"
#include "engine/storage/Preferences.h"
#include "framework/JsonCodec.h"
#include "framework/OrvLog.h"

namespace Orvanta::CrossPromoCacheManager {

using namespace Engine;

namespace {

const OrvLog Logger{"CrossPromoCacheManager", DebugLevels::Debug};

constexpr const char* InfoKey = "CachedCrossPromotions";
constexpr const char* CacheFolderName = "OrvCrossPromo";
constexpr const char* RecycleFolderName = "Recycle";
constexpr size_t MaxVideoBytes = size_t{128} << 20;

struct Cache {
    std::vector<CrossPromotionData> Promotions;
    RandomGenerator Names{static_cast<std::uint64_t>(DateTime::UtcNow().Ticks)};
};

std::vector<CrossPromotionData>& Index() {
    return Global<Cache>().Promotions;
}

CrossPromotionData* FindEntry(const std::string& promotionId) {
    const auto entry = std::ranges::find(Index(), promotionId, &CrossPromotionData::Id);
    return entry != Index().end() ? &*entry : nullptr;
}

void SaveInfo() {
    Preferences::SetString(InfoKey, Json::Object({{"Promotions", JsonCodec::WriteArray(Index())}}).ToText());
}

void MoveToTrash(const std::string& fileName) {
    if (OrvCache::DoesFileExist(CacheFolderName, fileName))
        OrvCache::MoveFile(CacheFolderName, fileName, RecycleFolderName, NewGuid(Global<Cache>().Names));
}

void StoreVideo(CrossPromotionData& data, const HttpResponse& response) {
    if (!response.IsOk()) {
        Logger.Warning(fmt::format("Status: {} - {}", response.Status, response.Error));
        return;
    }
    MoveToTrash(data.VideoFileName());
    data.CachedVideoLocalPath = OrvCache::WriteFile(CacheFolderName, data.VideoFileName(), response.Text).value_or("");
    if (CrossPromotionData* entry = FindEntry(data.Id))
        *entry = data;
    SaveInfo();
}

/// Brings the index's entry up to date with `promotion`; true when its video must be downloaded.
bool EnterInIndex(const CrossPromotionData& promotion) {
    Logger.Debug(
        fmt::format("Search cache for cross promotion with id {} (Video URL: {})", promotion.Id, promotion.VideoUrl),
        "CacheCrossPromotion");
    CrossPromotionData* entry = FindEntry(promotion.Id);
    if (!entry) {
        Index().push_back(promotion);
        Logger.Debug(fmt::format(
            "Caching for the first time:\n\rid: {}\n\rgameId: {}\n\rgameName: {}\n\rimpressionUrl: {}"
            "\n\rstoreUrl: {}\n\radjustUrl: {}\n\rurlScheme: {}\n\rcachedVideoLocalPath: {}\n\rvideoUrl: {}",
            promotion.Id, promotion.GameId, promotion.GameName, promotion.ImpressionUrl, promotion.StoreUrl,
            promotion.AdjustUrl, promotion.UrlScheme, promotion.CachedVideoLocalPath, promotion.VideoUrl));
        return true;
    }
    if (entry->VideoUrl == promotion.VideoUrl)
        return false;
    Logger.Debug(fmt::format("Updating cached video for promotion {} from {} to {}", entry->Id, entry->VideoUrl,
                             promotion.VideoUrl));
    entry->VideoUrl = promotion.VideoUrl;
    return true;
}

} // namespace

void Initialize() {
    OrvCache::DeleteDirectory(RecycleFolderName);
    Logger.Info("Cleared unused cross promotion cache directory");
    const Json info = Json::Parse(Preferences::GetString(InfoKey).value_or("")).value_or(Json());
    Index() = JsonCodec::ReadArray<CrossPromotionData>(info["Promotions"]).value_or(std::vector<CrossPromotionData>());
    Logger.Info("Cross Promotion Cache Manager initialized!");
}

Routine CacheCrossPromotion(CrossPromotionData crossPromo, Callback onComplete) {
    const bool mustDownload = EnterInIndex(crossPromo);
    CrossPromotionData entry = GetCachedPromo(crossPromo.Id).value_or(crossPromo);
    if (mustDownload) {
        const HttpCall call = Http::Send({.Url = entry.VideoUrl, .MaxReplyBytes = MaxVideoBytes});
        co_await call.Done();
        StoreVideo(entry, call.Response());
    }
    onComplete(entry);
}

std::optional<CrossPromotionData> GetCachedPromo(const std::string& promotionId) {
    const CrossPromotionData* entry = FindEntry(promotionId);
    return entry ? std::optional(*entry) : std::nullopt;
}

void DeleteCachedPromotion(const std::string& promotionId) {
    if (const CrossPromotionData* entry = FindEntry(promotionId))
        MoveToTrash(std::filesystem::path(entry->CachedVideoLocalPath).filename());
    std::erase_if(Index(), [&](const CrossPromotionData& entry) { return entry.Id == promotionId; });
    SaveInfo();
}

} // namespace Orvanta::CrossPromoCacheManager
