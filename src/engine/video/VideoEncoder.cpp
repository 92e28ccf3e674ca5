/*
 * Paints pictures one by one, converts them from BGRA to YUV 4:2:0, encodes them as MPEG-4 and
 * writes them into an mp4 container. Write sets up the encoder, the stream and the file in the
 * order FFmpeg needs, then passes each picture through Output::Encode and finally flushes the
 * encoder. Failures are thrown, and Output frees whatever had been made by then. The file is put
 * in place only after the last write has been checked.
 */
#include "engine/video/VideoEncoder.h"

#include "engine/video/FileIo.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace Engine::VideoEncoder {

namespace {

// FFmpeg reports failure as a negative number; zero and positive results pass.
void Check(int result, const char* what) {
    if (result < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, text, sizeof text);
        throw std::runtime_error(std::string(what) + ": " + text);
    }
}

/// Everything that the writing needs, freed however it ends.
struct Output {
    std::unique_ptr<FileIo> Io; ///< Outlives the format, which writes through it.
    AVFormatContext* Format = nullptr;
    AVCodecContext* Codec = nullptr;
    SwsContext* Scaler = nullptr;
    AVFrame* Frame = nullptr;
    AVPacket* Packet = nullptr;

    // Runs after a throw at any stage of the setup, so some pointers may still be null, which
    // these functions accept. The format does not own its I/O context; `Io` frees that afterwards,
    // as members are destroyed after this body.
    ~Output() {
        sws_freeContext(Scaler);
        av_frame_free(&Frame);
        av_packet_free(&Packet);
        avcodec_free_context(&Codec);
        avformat_free_context(Format);
    }

    /// Hands `frame` (or the end, for null) to the encoder and writes what comes out.
    void Encode(const AVFrame* frame, const AVStream& stream) {
        // Each call takes out all packets that are ready, so the encoder has room for the next
        // picture.
        Check(avcodec_send_frame(Codec, frame), "Cannot encode a picture");
        while (true) {
            const int received = avcodec_receive_packet(Codec, Packet);
            // The first code means that the encoder wants another picture, the second that it is
            // empty after the null frame.
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
                return;
            Check(received, "Cannot encode a picture");
            // Each picture stands one tick; without a duration the container would cut the last one off.
            if (Packet->duration == 0)
                Packet->duration = 1;
            // The encoder counts in pictures, but the container may have chosen a finer unit. If
            // that is 1/15360 s at 30 pictures a second, time 1 becomes 512.
            av_packet_rescale_ts(Packet, Codec->time_base, stream.time_base);
            Packet->stream_index = stream.index;
            // Takes over the packet's data and leaves the packet blank, so it can be reused
            // without an unref.
            Check(av_interleaved_write_frame(Format, Packet), "Cannot write the video");
        }
    }
};

} // namespace

void Write(const std::filesystem::path& file, int width, int height, int framesPerSecond, int frameCount,
           const Painter& paint) {
    // The size must be even because 4:2:0 stores colour at half the width and height: 640 by 360
    // has colour planes of 320 by 180.
    if (width <= 0 || height <= 0 || width % 2 || height % 2 || framesPerSecond <= 0 || frameCount <= 0)
        throw std::invalid_argument("A video needs an even size, a frame rate and frames");
    Output out;
    Check(avformat_alloc_output_context2(&out.Format, nullptr, "mp4", file.c_str()), "Cannot start the video");
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!codec)
        throw std::runtime_error("No MPEG-4 encoder");
    AVStream* stream = avformat_new_stream(out.Format, nullptr);
    out.Codec = avcodec_alloc_context3(codec);
    out.Frame = av_frame_alloc();
    out.Packet = av_packet_alloc();
    if (!stream || !out.Codec || !out.Frame || !out.Packet)
        throw std::bad_alloc();

    out.Codec->width = width;
    out.Codec->height = height;
    out.Codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one picture, so a picture's index serves as its time: at 30 a second, index 45
    // is shown at 1.5 s.
    out.Codec->time_base = AVRational{1, framesPerSecond};
    out.Codec->framerate = AVRational{framesPerSecond, 1};
    // Asks for a key frame at least once a second.
    out.Codec->gop_size = framesPerSecond;
    // Generous for small pictures: a starved rate control drops whole pictures.
    out.Codec->bit_rate = std::max<std::int64_t>(std::int64_t{width} * height * framesPerSecond / 2, 400'000);
    // Such containers keep the codec's headers once, apart from the packets. The encoder must know
    // this before it is opened.
    if (out.Format->oformat->flags & AVFMT_GLOBALHEADER)
        out.Codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(out.Codec, codec, nullptr), "Cannot open the encoder");
    // Copied only after opening, since opening may fill in headers that the container needs.
    Check(avcodec_parameters_from_context(stream->codecpar, out.Codec), "Cannot describe the video");
    // Only a wish: writing the header may change it, which is why Encode reads the stream's unit
    // anew for each packet.
    stream->time_base = out.Codec->time_base;
    // Made again, or fetched again, when it is lost.
    out.Io = std::make_unique<FileIo>(RegularFile::Create(file, RegularFile::Durability::Unsynced), true);
    out.Format->pb = out.Io->Context();
    // Tells FFmpeg that the I/O context belongs to the caller.
    out.Format->flags |= AVFMT_FLAG_CUSTOM_IO;
    Check(avformat_write_header(out.Format, nullptr), "Cannot write the video");

    out.Frame->format = AV_PIX_FMT_YUV420P;
    out.Frame->width = width;
    out.Frame->height = height;
    // Allocates by the format and size set just above, so those must come first.
    Check(av_frame_get_buffer(out.Frame, 0), "Out of memory");
    out.Scaler = sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                nullptr, nullptr, nullptr);
    if (!out.Scaler)
        throw std::runtime_error("Cannot convert the pictures");

    Bitmap picture(width, height);
    for (int index = 0; index < frameCount; ++index) {
        // Every picture starts as opaque black, so nothing of the previous one shows where the
        // painter draws nothing.
        std::ranges::fill(picture.Pixels, 0xFF000000u);
        paint(index, picture);
        // The encoder may still hold the last picture's buffer; in that case the frame gets one of
        // its own before it is overwritten.
        Check(av_frame_make_writable(out.Frame), "Out of memory");
        const std::uint8_t* planes[4] = {reinterpret_cast<const std::uint8_t*>(picture.Pixels.data())};
        const int strides[4] = {width * 4};
        sws_scale(out.Scaler, planes, strides, 0, height, out.Frame->data, out.Frame->linesize);
        out.Frame->pts = index;
        out.Encode(out.Frame, *stream);
    }
    // Draws out the pictures that the encoder still holds back; this must come before the trailer.
    out.Encode(nullptr, *stream);
    Check(av_write_trailer(out.Format), "Cannot finish the video");
    // The last bytes may still be in the buffer, and a failure to write them shows only in the
    // context's error field.
    avio_flush(out.Format->pb);
    Check(out.Format->pb->error, "Cannot write the video");
    out.Io->File().PutInPlace();
}

} // namespace Engine::VideoEncoder
