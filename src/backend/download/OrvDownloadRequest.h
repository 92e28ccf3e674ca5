#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace Engine {
class Texture;
}

namespace Orvanta {

/// One file for `OrvDownloadManager` to fetch. Requests are told apart by identity, so they are shared, not copied.
struct OrvDownloadRequest {
    static constexpr int UnknownSize = -1;

    std::string Uri;
    int Version = 0;            ///< The cache keeps each version of an address apart.
    int FileSize = UnknownSize; ///< Bytes.
    bool IsSilenced = false;    ///< The file is fetched but not decoded.
    std::function<void(float progress)> DownloadProgressCallback;
};

struct OrvDownloadedText {
    std::string Text;
};

struct OrvDownloadedTexture2D {
    std::shared_ptr<Engine::Texture> Texture2D;
};

/// Packed content, which is kept in the cache.
struct OrvDownloadedAssetBundle {
    std::string Bytes;
};

using OrvDownloadedFile = std::variant<OrvDownloadedText, OrvDownloadedTexture2D, OrvDownloadedAssetBundle>;

} // namespace Orvanta
