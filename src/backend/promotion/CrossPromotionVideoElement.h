#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Engine {
class Image;
class Texture;
class VideoPlayer;
} // namespace Engine

namespace Orvanta {

/// Plays the promotion's video into a picture of its own, shown by the image on the same object.
class CrossPromotionVideoElement : public Engine::Component {
public:
    static constexpr int TextureWidth = 360;
    static constexpr int TextureHeight = 480;

    /// Found on the same object at first use.
    Engine::VideoPlayer& Video();
    Engine::Image& Feed();

    /// Opens the player's source, letting go of the last picture first.
    void Prepare();
    /// Shows the video in a new picture and plays it from its start.
    void PlayVideo();
    void StopVideo();
    void ReleaseTexture();

    void OnCreate() override;

private:
    Engine::Ref<Engine::VideoPlayer> _video;
    Engine::Ref<Engine::Image> _feed;
    std::shared_ptr<Engine::Texture> _renderTexture;
};

} // namespace Orvanta
