#include "standins/backend/Promotion.h"

#include "engine/core/Log.h"
#include "engine/render/Painter.h"
#include "engine/storage/RegularFile.h"
#include "engine/video/VideoEncoder.h"

#include <numbers>

namespace StandIns {

using namespace Engine;

namespace {

constexpr const char* PromotionId = "golf-rush";
constexpr int Width = 180;
constexpr int Height = 240;
constexpr int FramesPerSecond = 15;
constexpr int FrameCount = 45; ///< Three seconds, after which the ball is back where it started.
constexpr std::size_t MaxVideoBytes = std::size_t{16} << 20; ///< Far more than the video that is made here.

/// A ball that hops over rolling hills towards a flag, on a loop without a seam.
void PaintFrame(int index, Bitmap& picture) {
    Painter painter(picture);
    const float w = Width;
    const float h = Height;
    painter.Gradient({0, 0}, Color::Hex(0x59b7ff), {0, h * 0.65f}, Color::Hex(0xc9ecff));
    painter.Circle({w * 0.8f, h * 0.16f}, 18, Color::Hex(0xffe066));
    const float phase = static_cast<float>(index) / FrameCount;
    const float angle = 2 * std::numbers::pi_v<float> * phase;

    std::vector<Vec2> far{{0, h}};
    std::vector<Vec2> near{{0, h}};
    for (int x = 0; x <= Width; x += 6) {
        const float t = static_cast<float>(x) / w * 2 * std::numbers::pi_v<float>;
        far.push_back({static_cast<float>(x), h * 0.62f + 10 * std::sin(t * 1.5f + angle)});
        near.push_back({static_cast<float>(x), h * 0.74f + 8 * std::sin(t + 2 * angle)});
    }
    far.push_back({w, h});
    near.push_back({w, h});
    painter.Polygon(far, Color::Hex(0x3fae5a));
    painter.Polygon(near, Color::Hex(0x52d273));

    const Vec2 flag{w * 0.72f, h * 0.72f};
    painter.Line({flag, {flag.x, flag.y - 56}}, 3, Color::Hex(0xf4f7ff));
    painter.Polygon({{flag.x, flag.y - 56}, {flag.x + 26, flag.y - 48}, {flag.x, flag.y - 40}}, Color::Hex(0xff4d5e));
    painter.Ellipse({flag.x, flag.y + 2}, {10, 3}, Color::Hex(0x17204a));

    // Three hops a loop, each a parabola, with a shadow that shrinks as the ball rises.
    const float hop = std::fmod(phase * 3, 1.0f);
    const float rise = 4 * hop * (1 - hop);
    const float x = w * (0.15f + 0.5f * (0.5f - 0.5f * std::cos(angle)));
    const float ground = h * 0.8f;
    painter.Ellipse({x, ground + 6}, {12 - 5 * rise, 3}, Color::Hex(0x17204a).WithAlpha(0.35f));
    painter.Circle({x, ground - 10 - 70 * rise}, 10, Color::Hex(0xffffff));
    painter.Circle({x - 3, ground - 13 - 70 * rise}, 3, Color::Hex(0xd3dcf5));
}

} // namespace

Promotion::Promotion(const std::filesystem::path& profileFolder) : _videoFile(profileFolder / "promotion.mp4") {}

Json Promotion::Offer(const std::string& baseUrl) {
    return Json::Object({
        {"id", PromotionId},
        {"gameId", 17},
        {"gameName", "Golf Rush"},
        {"videoUrl", baseUrl + VideoPath},
        {"impressionUrl", baseUrl + "/crossPromotion/impression?promotionId=" + PromotionId},
        {"storeUrl", "https://play.example/store/apps/details?id=com.lumex.golfrush"},
        {"adjustUrl", baseUrl + "/crossPromotion/attribution?promotionId=" + PromotionId},
    });
}

BackendReply Promotion::GetPromotion(const BackendRequest& request) {
    return BackendReply::Success(Offer(request.BaseUrl));
}

BackendReply Promotion::Video(const BackendRequest& /*request*/) {
    try {
        try {
            return {.Body = RegularFile::Read(_videoFile, MaxVideoBytes), .ContentType = "video/mp4"};
        } catch (const RegularFile::Error&) {
            // Missing, or something that is not the video put in its place: it is ours to make again.
            WriteVideo(_videoFile);
            return {.Body = RegularFile::Read(_videoFile, MaxVideoBytes), .ContentType = "video/mp4"};
        }
    } catch (const std::exception& failure) {
        Log::Warning(std::string("The promotion's video cannot be made: ") + failure.what());
        return {.Status = 500, .Body = {}};
    }
}

void Promotion::WriteVideo(const std::filesystem::path& file) {
    VideoEncoder::Write(file, Width, Height, FramesPerSecond, FrameCount, PaintFrame);
}

} // namespace StandIns
