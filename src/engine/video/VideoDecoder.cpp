#include "engine/video/VideoDecoder.h"

#include "engine/video/FileIo.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace Engine {

namespace {

std::string Describe(int error) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, text, sizeof text);
    return text;
}

int RefuseNestedOpen(AVFormatContext* /*format*/, AVIOContext** /*io*/, const char* /*url*/, int /*flags*/,
                     AVDictionary** /*options*/) {
    return AVERROR(EPERM);
}

} // namespace

struct VideoDecoder::State {
    std::unique_ptr<FileIo> Io; ///< Outlives the format, which reads through it.
    AVFormatContext* Format = nullptr;
    AVCodecContext* Codec = nullptr;
    SwsContext* Scaler = nullptr;
    AVPacket* Packet = nullptr;
    AVFrame* Frame = nullptr;
    int Stream = -1;
    double FrameDuration = 1.0 / 30;
    bool Draining = false;

    ~State() {
        sws_freeContext(Scaler);
        av_frame_free(&Frame);
        av_packet_free(&Packet);
        avcodec_free_context(&Codec);
        avformat_close_input(&Format);
    }

    /// The next decoded picture in `Frame`, feeding packets as the decoder asks for them.
    bool Receive() {
        while (true) {
            const int received = avcodec_receive_frame(Codec, Frame);
            if (received == 0)
                return true;
            if (received != AVERROR(EAGAIN) || Draining)
                return false;
            const int read = av_read_frame(Format, Packet);
            if (read < 0) {
                Draining = true;
                avcodec_send_packet(Codec, nullptr);
                continue;
            }
            const bool ours = Packet->stream_index == Stream;
            const int sent = ours ? avcodec_send_packet(Codec, Packet) : 0;
            av_packet_unref(Packet);
            if (sent < 0 && sent != AVERROR(EAGAIN))
                return false;
        }
    }
};

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

std::string VideoDecoder::Open(const std::filesystem::path& file) {
    Close();
    auto state = std::make_unique<State>();
    try {
        // Only a regular file is played: a link is not followed, a fifo never waited on, and an address never fetched.
        state->Io = std::make_unique<FileIo>(RegularFile::OpenToRead(file), false);
    } catch (const RegularFile::Error& error) {
        return error.what();
    }
    state->Format = avformat_alloc_context();
    if (!state->Format)
        return "Out of memory";
    state->Format->pb = state->Io->Context();
    // A container may name further files or addresses to read, such as a list's or a playlist's, which would be
    // opened outside these checks: none is. Demuxers that open them as inputs of their own inherit the whitelist.
    state->Format->io_open = RefuseNestedOpen;
    state->Format->protocol_whitelist = av_strdup("none");
    if (!state->Format->protocol_whitelist)
        return "Out of memory";
    if (const int opened = avformat_open_input(&state->Format, file.c_str(), nullptr, nullptr); opened < 0)
        return "Cannot open " + file.string() + ": " + Describe(opened);
    if (const int found = avformat_find_stream_info(state->Format, nullptr); found < 0)
        return "Cannot read " + file.string() + ": " + Describe(found);
    const AVCodec* codec = nullptr;
    state->Stream = av_find_best_stream(state->Format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (state->Stream < 0 || !codec)
        return "No video in " + file.string();
    const AVStream* stream = state->Format->streams[state->Stream];
    state->Codec = avcodec_alloc_context3(codec);
    if (!state->Codec || avcodec_parameters_to_context(state->Codec, stream->codecpar) < 0)
        return "Cannot set up the decoder of " + file.string();
    if (const int opened = avcodec_open2(state->Codec, codec, nullptr); opened < 0)
        return "Cannot decode " + file.string() + ": " + Describe(opened);
    if (state->Codec->width <= 0 || state->Codec->height <= 0)
        return "The video of " + file.string() + " has no size";
    const AVRational rate = av_guess_frame_rate(state->Format, const_cast<AVStream*>(stream), nullptr);
    if (rate.num > 0 && rate.den > 0)
        state->FrameDuration = av_q2d(av_inv_q(rate));
    state->Packet = av_packet_alloc();
    state->Frame = av_frame_alloc();
    if (!state->Packet || !state->Frame)
        return "Out of memory";
    _state = std::move(state);
    return {};
}

bool VideoDecoder::IsOpen() const {
    return _state != nullptr;
}

double VideoDecoder::FrameDuration() const {
    return _state ? _state->FrameDuration : 0.0;
}

bool VideoDecoder::NextFrame(Bitmap& into) {
    if (!_state || into.Width <= 0 || into.Height <= 0 || !_state->Receive())
        return false;
    State& state = *_state;
    const AVFrame& frame = *state.Frame;
    state.Scaler =
        sws_getCachedContext(state.Scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                             into.Width, into.Height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!state.Scaler)
        return false;
    // BGRA bytes are the 0xAARRGGBB words of a bitmap on a little-endian machine, and video is opaque.
    std::uint8_t* planes[4] = {reinterpret_cast<std::uint8_t*>(into.Pixels.data())};
    int strides[4] = {into.Width * 4};
    sws_scale(state.Scaler, frame.data, frame.linesize, 0, frame.height, planes, strides);
    av_frame_unref(state.Frame);
    return true;
}

void VideoDecoder::Rewind() {
    if (!_state)
        return;
    av_seek_frame(_state->Format, _state->Stream, 0, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(_state->Codec);
    _state->Draining = false;
}

void VideoDecoder::Close() {
    _state.reset();
}

} // namespace Engine
