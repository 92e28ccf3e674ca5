#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <string>

namespace Orvanta {

/// An advertisement for another of the maker's games.
struct CrossPromotionData {
    std::string Id;
    std::string GameId;
    std::string GameName;
    std::string ImpressionUrl; ///< Called once for each display, unless empty.
    std::string StoreUrl;
    std::string AdjustUrl; ///< Called on a tap.
    std::string UrlScheme;
    std::string CachedVideoLocalPath; ///< Empty while the video is not on disk.
    std::string VideoUrl;

    /// Reads a promotion as the backend sends it. None, with an error, when it lacks a key, names an address that is
    /// not http or https, or would not make a plain file name.
    static std::optional<CrossPromotionData> FromWire(const Engine::Json& json);

    /// The id, with its dots and percent signs written as "%2E" and "%25", followed by the extension of the video's
    /// address.
    std::string VideoFileName() const;

    /// The form in which the cache's index stores it.
    Engine::Json ToJson() const;
    static CrossPromotionData FromJson(const Engine::Json& json);
};

} // namespace Orvanta
