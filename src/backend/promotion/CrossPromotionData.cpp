#include "backend/promotion/CrossPromotionData.h"

#include "backend/OrvCache.h"
#include "backend/OrvGmHelper.h"
#include "engine/core/Log.h"
#include "engine/net/Url.h"

#include <fmt/core.h>

namespace Orvanta {

using namespace Engine;

namespace {

struct Field {
    std::string CrossPromotionData::*Member;
    const char* StoredKey;
    const char* WireKey; ///< Null for what the backend does not send.
};

constexpr std::array<Field, 9> Fields = {{
    {&CrossPromotionData::Id, "Id", "id"},
    {&CrossPromotionData::GameId, "GameId", "gameId"},
    {&CrossPromotionData::GameName, "GameName", "gameName"},
    {&CrossPromotionData::ImpressionUrl, "ImpressionUrl", "impressionUrl"},
    {&CrossPromotionData::StoreUrl, "StoreUrl", "storeUrl"},
    {&CrossPromotionData::AdjustUrl, "AdjustUrl", "adjustUrl"},
    {&CrossPromotionData::UrlScheme, "UrlScheme", nullptr},
    {&CrossPromotionData::CachedVideoLocalPath, "CachedVideoLocalPath", nullptr},
    {&CrossPromotionData::VideoUrl, "VideoUrl", "videoUrl"},
}};

bool IsSafe(const CrossPromotionData& data) {
    const auto isWebOrEmpty = [](const std::string& url) { return url.empty() || Url::IsWeb(url); };
    return Url::IsWeb(data.VideoUrl) && isWebOrEmpty(data.ImpressionUrl) && isWebOrEmpty(data.StoreUrl) &&
           isWebOrEmpty(data.AdjustUrl) && OrvCache::IsPlainFileName(data.Id) &&
           OrvCache::IsPlainFileName(data.VideoFileName());
}

} // namespace

std::optional<CrossPromotionData> CrossPromotionData::FromWire(const Json& json) {
    CrossPromotionData data;
    for (const Field& field : Fields) {
        if (!field.WireKey)
            continue;
        if (!json.Has(field.WireKey)) {
            Log::Error("Downloaded Cross Promotion Info doesn't contain all necessary info...");
            return std::nullopt;
        }
        data.*field.Member = OrvGmHelper::TextOf(json[field.WireKey]);
    }
    if (!IsSafe(data)) {
        Log::Error("The cross promotion has an unusable id or address: " + json.ToText());
        return std::nullopt;
    }
    return data;
}

std::string CrossPromotionData::VideoFileName() const {
    // With no dot left in the id, the name's first dot starts the extension, so that no two ids share a name: "a" and
    // "a.mp4" would both be "a.mp4" for a video at "/v.mp4" and one at "/v". Other ids keep the names they had.
    std::string name;
    for (const char character : Id) {
        if (character == '.' || character == '%')
            name += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        else
            name += character;
    }
    return name + std::filesystem::path(Url::Path(VideoUrl)).extension().string();
}

Json CrossPromotionData::ToJson() const {
    Json json;
    for (const Field& field : Fields)
        json.Set(field.StoredKey, this->*field.Member);
    return json;
}

CrossPromotionData CrossPromotionData::FromJson(const Json& json) {
    CrossPromotionData data;
    for (const Field& field : Fields)
        data.*field.Member = json[field.StoredKey].AsString().value_or("");
    return data;
}

} // namespace Orvanta
