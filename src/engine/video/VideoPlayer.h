#pragma once

#include "engine/scene/Component.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

class Texture;
class VideoDecoder;

/// Plays a video file into a texture on the engine's real clock.
class VideoPlayer : public Component {
public:
    Event<VideoPlayer&> Prepared;                          ///< The first picture can be shown.
    Event<VideoPlayer&, const std::string&> ErrorReceived; ///< The file cannot be played; the reason.

    std::filesystem::path Source;
    bool IsLooping = true;

    VideoPlayer();
    ~VideoPlayer() override;

    void SetTargetTexture(std::shared_ptr<Texture> target);

    /// Opens `Source` and decodes its first picture, then raises `Prepared` or `ErrorReceived` before it returns.
    void Prepare();
    bool IsPrepared() const { return _prepared; }

    /// From the picture it stopped at, preparing first when needed.
    void Play();
    /// Back to the first picture, which stays shown.
    void Stop();
    bool IsPlaying() const { return _playing; }

    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Fail(const std::string& reason);
    bool ShowNextFrame();

    std::unique_ptr<VideoDecoder> _decoder;
    std::shared_ptr<Texture> _target;
    double _frameDuration = 0;
    double _untilNextFrame = 0;
    bool _prepared = false;
    bool _playing = false;
};

} // namespace Engine
