/*
 * Shows a video by having the player draw into a texture that the image on the same object
 * displays. The caller sets the player's source, then calls Prepare, and later PlayVideo, which
 * makes the texture. StopVideo only hides the image and keeps the texture; the next Prepare
 * releases it.
 */
#include "backend/promotion/CrossPromotionVideoElement.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"

namespace Orvanta {

using namespace Engine;

VideoPlayer& CrossPromotionVideoElement::Video() {
    if (!_video)
        _video = &Owner().Require<VideoPlayer>();
    return *_video;
}

Image& CrossPromotionVideoElement::Feed() {
    if (!_feed)
        _feed = &Owner().Require<Image>();
    return *_feed;
}

void CrossPromotionVideoElement::OnCreate() {
    Feed().SetEnabled(false);
}

void CrossPromotionVideoElement::Prepare() {
    if (_renderTexture)
        ReleaseTexture();
    Video().Prepare();
}

void CrossPromotionVideoElement::PlayVideo() {
    _renderTexture = std::make_shared<Texture>(TextureWidth, TextureHeight);
    Video().SetTargetTexture(_renderTexture);
    Feed().SetPicture(Sprite::Of(_renderTexture));
    Feed().SetEnabled(true);
    Video().Stop(); // the first picture, now in the new texture
    Video().Play();
}

void CrossPromotionVideoElement::StopVideo() {
    Feed().SetEnabled(false);
    Video().Stop();
}

void CrossPromotionVideoElement::ReleaseTexture() {
    // The player and the image let go of the texture before the member's own reference is dropped.
    Video().SetTargetTexture(nullptr);
    Feed().SetPicture(nullptr);
    _renderTexture.reset();
}

} // namespace Orvanta
