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
/// The videos kept of the promotions served last: the one on show, the one to follow it, and one more, so that a
/// server that takes turns with a few promotions need not send their videos again.
constexpr size_t MaxCachedPromotions = 3;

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

/// Stores the entries that have a video: one whose download failed is fetched again in the next run.
void SaveInfo() {
    std::vector<CrossPromotionData> stored;
    std::ranges::copy_if(Index(), std::back_inserter(stored),
                         [](const CrossPromotionData& entry) { return !entry.CachedVideoLocalPath.empty(); });
    Preferences::SetString(InfoKey, Json::Object({{"Promotions", JsonCodec::WriteArray(stored)}}).ToText());
}

/// Deletes a video that nothing plays: one no longer served, one that failed, or one that no index names.
void Discard(const std::string& fileName) {
    if (OrvCache::DoesFileExist(CacheFolderName, fileName))
        OrvCache::DeleteFile(CacheFolderName, fileName);
}

/// Moves a replaced video, which may be on show, to the recycle folder. A video is replaced only after another
/// promotion has been displayed, so the one recycled before is shown no longer and goes now.
void MoveToTrash(const std::string& fileName) {
    if (!OrvCache::DoesFileExist(CacheFolderName, fileName))
        return;
    OrvCache::DeleteDirectory(RecycleFolderName);
    OrvCache::MoveFile(CacheFolderName, fileName, RecycleFolderName, NewGuid(Global<Cache>().Names));
}

std::string FileNameOf(const CrossPromotionData& entry) {
    return std::filesystem::path(entry.CachedVideoLocalPath).filename();
}

/// Deletes the videos of the promotions served before the last few, of which none is on show; true when there were any.
bool KeepOnlyRecent() {
    std::vector<CrossPromotionData>& index = Index();
    const size_t excess = index.size() - std::min(index.size(), MaxCachedPromotions);
    for (size_t i = 0; i < excess; ++i)
        Discard(FileNameOf(index[i]));
    index.erase(index.begin(), index.begin() + static_cast<std::ptrdiff_t>(excess));
    return excess > 0;
}

/// Takes the promotion as the one served last, and keeps only the recent ones; true when the index has changed.
bool KeepAsServedLast(const std::string& promotionId) {
    std::vector<CrossPromotionData>& index = Index();
    const auto entry = std::ranges::find(index, promotionId, &CrossPromotionData::Id);
    const bool moved = entry != index.end() && entry + 1 != index.end();
    if (moved)
        std::rotate(entry, entry + 1, index.end());
    return KeepOnlyRecent() || moved;
}

/// Forgets the promotions whose stored video is not their own file of the cache, such as an address or a path
/// elsewhere, which the player would open as they stand; true when there were any. They are fetched anew if served.
/// A link in place of the cache or its folder would lead even the right path elsewhere, so it makes every video
/// foreign.
bool ForgetForeignVideos() {
    const bool ownFolder = !OrvCache::LeadsElsewhere(CacheFolderName);
    return std::erase_if(Index(), [ownFolder](const CrossPromotionData& entry) {
               const std::string own = (OrvCache::GetFolderPath(CacheFolderName) / entry.VideoFileName()).string();
               if (ownFolder && entry.CachedVideoLocalPath == own)
                   return false;
               Logger.Warning(fmt::format("The video stored for promotion {} is not its own file of the cache: {}",
                                          entry.Id, entry.CachedVideoLocalPath));
               return true;
           }) > 0;
}

/// Deletes what the index does not name, such as a video written by a run that ended before its index was stored.
void DiscardUnknownFiles() {
    std::vector<std::string> unknown;
    try {
        for (const auto& file : std::filesystem::directory_iterator(OrvCache::GetFolderPath(CacheFolderName))) {
            const std::string name = file.path().filename();
            const auto names = [&](const CrossPromotionData& entry) { return FileNameOf(entry) == name; };
            if (std::ranges::none_of(Index(), names))
                unknown.push_back(name);
        }
    } catch (const std::filesystem::filesystem_error&) {
        // No folder yet, or none that can be read: nothing is moved.
    }
    for (const std::string& name : unknown)
        Discard(name);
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
    const Json info = Json::Parse(Preferences::GetString(InfoKey).value_or("")).value_or(Json());
    Index() = JsonCodec::ReadArray<CrossPromotionData>(info["Promotions"]).value_or(std::vector<CrossPromotionData>());
    const bool forgotten = ForgetForeignVideos();
    // Nothing plays yet, so what is not kept goes at once.
    if (KeepOnlyRecent() || forgotten)
        SaveInfo();
    DiscardUnknownFiles();
    OrvCache::DeleteDirectory(RecycleFolderName);
    Logger.Info("Cleared unused cross promotion cache directory");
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
    if (KeepAsServedLast(entry.Id))
        SaveInfo();
    onComplete(entry);
}

std::optional<CrossPromotionData> GetCachedPromo(const std::string& promotionId) {
    const CrossPromotionData* entry = FindEntry(promotionId);
    return entry ? std::optional(*entry) : std::nullopt;
}

void DeleteCachedPromotion(const std::string& promotionId) {
    if (const CrossPromotionData* entry = FindEntry(promotionId))
        Discard(FileNameOf(*entry));
    std::erase_if(Index(), [&](const CrossPromotionData& entry) { return entry.Id == promotionId; });
    SaveInfo();
}

} // namespace Orvanta::CrossPromoCacheManager
