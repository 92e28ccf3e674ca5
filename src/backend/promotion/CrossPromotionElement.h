#pragma once

#include "backend/promotion/CrossPromotionData.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Button;
class Image;
class Label;
class SceneObject;
class VideoPlayer;
} // namespace Engine

namespace Orvanta {

class CrossPromotionVideoElement;

/// The menu's frame that shows the promotion's video and the promoted game's name, and opens its store page on a
/// tap. It shows each promotion that the client announces once its place is on the screen, and hides for a player
/// without ads.
class CrossPromotionElement : public Engine::Component {
public:
    Engine::Ref<CrossPromotionVideoElement> CrossPromotionVideo;
    Engine::Ref<Engine::Image> MaskImage;
    Engine::Ref<Engine::Button> MaskButton;
    Engine::Ref<Engine::Image> PanelBackground;
    Engine::Ref<Engine::SceneObject> Container;           ///< The frame with the video and the name.
    Engine::Ref<Engine::SceneObject> ContainerAdSpan;     ///< The area around the frame.
    std::vector<Engine::Ref<Engine::Button>> PlayButtons; ///< Each opens the store page.
    Engine::Ref<Engine::Label> GameNameText;

    /// Whether the frame is visible in the scene.
    bool PanelActive() const;

    void RedirectToAppStorePage();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void AfterClientInitialized();
    void OnCrossPromotionInfoReady(const CrossPromotionData& data);
    void PreparePromo(const CrossPromotionData& data);
    void OnVideoPrepared(Engine::VideoPlayer& player);
    void OnErrorReceived(Engine::VideoPlayer& player, const std::string& message);
    void UnsubscribeVideo();
    void DisplayPromo();
    void OnAppRedirected(bool adjustResultArrived);
    void OnAdsStateChanged();
    void DisableCrossPromotion();
    void ContainerState(bool active);

    CrossPromotionData _currentPromotion;
    bool _redirecting = false;
    bool _videoReady = false;
};

} // namespace Orvanta
