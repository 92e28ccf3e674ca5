#pragma once

#include "standins/backend/Endpoint.h"

#include <filesystem>

namespace StandIns {

/// The local backend's one promotion: another game of ours, with a short looping video that is drawn and encoded
/// here the first time it is asked for.
class Promotion {
public:
    static constexpr const char* VideoPath = "/crossPromotion/videos/golf-rush.mp4";

    explicit Promotion(const std::filesystem::path& profileFolder);

    /// The promotion object of the handshake and of "getPromotion".
    static Engine::Json Offer(const std::string& baseUrl);

    BackendReply GetPromotion(const BackendRequest& request);
    BackendReply Video(const BackendRequest& request);

    /// Writes the video; throws when it cannot.
    static void WriteVideo(const std::filesystem::path& file);

private:
    std::filesystem::path _videoFile;
};

} // namespace StandIns
