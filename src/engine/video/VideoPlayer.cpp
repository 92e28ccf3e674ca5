/*
 * Plays a video by counting down real time and decoding a picture into the target texture whenever
 * the count runs out. Prepare opens the file and shows the first picture, Play starts the count,
 * and OnUpdate advances it and rewinds a looping video at its end.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {

VideoPlayer::VideoPlayer() : _decoder(std::make_unique<VideoDecoder>()) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetTargetTexture(std::shared_ptr<Texture> target) {
    _target = std::move(target);
}

void VideoPlayer::Prepare() {
    _prepared = false;
    _playing = false;
    if (const std::string error = _decoder->Open(Source); !error.empty())
        return Fail(error);
    _frameDuration = _decoder->FrameDuration();
    if (!ShowNextFrame())
        return Fail("No picture in " + Source.string());
    // Set before the event, so that a handler can already call Play without preparing again.
    _prepared = true;
    Prepared.Raise(*this);
}

void VideoPlayer::Fail(const std::string& reason) {
    _decoder->Close();
    ErrorReceived.Raise(*this, reason);
}

void VideoPlayer::Play() {
    if (!_prepared)
        Prepare();
    // Stays false when preparing failed.
    _playing = _prepared;
    // The current picture is already shown, so it gets its full time before the next.
    _untilNextFrame = _frameDuration;
}

void VideoPlayer::Stop() {
    _playing = false;
    if (!_prepared)
        return;
    // The decoder stays open, so Play can go on without preparing again.
    _decoder->Rewind();
    ShowNextFrame();
}

bool VideoPlayer::ShowNextFrame() {
    // Without a texture the pictures are still decoded, at a token size, so that the video keeps
    // moving.
    const int width = _target ? _target->Width() : 2;
    const int height = _target ? _target->Height() : 2;
    Bitmap picture(width, height);
    if (!_decoder->NextFrame(picture))
        return false;
    if (_target)
        _target->SetPixels(std::move(picture));
    return true;
}

// With pictures of 0.04 s and 0.04 s left, an update of 0.1 s brings the count to -0.06; two
// pictures are decoded and 0.02 s remain. The loop ends because each round adds a picture's time.
void VideoPlayer::OnUpdate() {
    if (!_playing)
        return;
    _untilNextFrame -= Time::UnscaledDeltaTime();
    if (_untilNextFrame < -1.0)
        _untilNextFrame = 0; // after a stall, go on from here instead of racing through the pictures missed
    // A long frame skips pictures rather than letting the video fall behind the clock.
    while (_untilNextFrame <= 0 && _playing) {
        _untilNextFrame += _frameDuration;
        if (ShowNextFrame())
            continue;
        if (!IsLooping) {
            _playing = false;
        } else {
            _decoder->Rewind();
            // No picture even after rewinding means that there is nothing to loop, so playing
            // stops.
            if (!ShowNextFrame())
                _playing = false;
        }
    }
}

void VideoPlayer::OnDestroy() {
    _decoder->Close();
}

} // namespace Engine
