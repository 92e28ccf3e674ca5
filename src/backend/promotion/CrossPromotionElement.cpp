/*
 * Carries a promotion from the client's announcement to the screen in steps that wait on one
 * another. An announced promotion is held until the frame is hidden, then its cached video is
 * prepared, and it is displayed once the owner is active. Displaying reports back to the client,
 * which asks the backend for a successor, so the cycle repeats. `_currentPromotion` carries the
 * data across these callbacks, and reports and taps use it. The ads state is checked before
 * preparing and again before displaying, because it can change during the wait.
 */
#include "backend/promotion/CrossPromotionElement.h"

#include "backend/OrvGm.h"
#include "backend/promotion/CrossPromotionVideoElement.h"
#include "backend/promotion/OrvGmCrossPromotion.h"
#include "data/PlayerData.h"
#include "data/player/OrvPlayerData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/video/VideoPlayer.h"
#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"

namespace Orvanta {

using namespace Engine;

namespace {

const OrvLog Logger{"CrossPromotionElement", DebugLevels::Info};

constexpr std::array AdStats = {"IsVip", "Ads"};

} // namespace

bool CrossPromotionElement::PanelActive() const {
    return Container && Container->ActiveInHierarchy();
}

void CrossPromotionElement::OnCreate() {
    OrvGm::CrossPromotion().InitializeCrossPromotionElement(Ref<Component>(this));
    ContainerState(false);
    // The action waits in an event without an owner, so OnDestroy cannot unsubscribe it; hence it
    // is tied to this element through WhileAlive.
    OrvGmCrossPromotion::DoAfterInitialized(WhileAlive(this, [this] { AfterClientInitialized(); }));
    for (const char* stat : AdStats)
        Game::PlayerData::Stats()[stat].Changed.Subscribe(this, &CrossPromotionElement::OnAdsStateChanged);
}

void CrossPromotionElement::OnDestroy() {
    OrvGmCrossPromotion::CrossPromotionIsReady.Unsubscribe(this, &CrossPromotionElement::OnCrossPromotionInfoReady);
    OrvGmCrossPromotion::AppRedirectEvent.Unsubscribe(this, &CrossPromotionElement::OnAppRedirected);
    for (const char* stat : AdStats)
        Game::PlayerData::Stats()[stat].Changed.Unsubscribe(this, &CrossPromotionElement::OnAdsStateChanged);
    // The flag is shared state that outlives this element; left set, it would go on reporting a
    // promotion on the screen.
    if (OrvGmCrossPromotion::IsCrossPromotionVisible())
        OrvGmCrossPromotion::SetIsCrossPromotionVisible(false);
}

void CrossPromotionElement::AfterClientInitialized() {
    OrvGmCrossPromotion& client = OrvGm::CrossPromotion();
    // The client can be initialized before or after its first video is cached. A promotion that is
    // already ready was announced before this element subscribed, so it is fetched here; a later
    // one arrives through the event.
    if (client.CrossPromotionInfoReady())
        PreparePromo(client.CrossPromotionData());
    OrvGmCrossPromotion::CrossPromotionIsReady.Subscribe(this, &CrossPromotionElement::OnCrossPromotionInfoReady);
    OrvGmCrossPromotion::AppRedirectEvent.Subscribe(this, &CrossPromotionElement::OnAppRedirected);
}

void CrossPromotionElement::OnCrossPromotionInfoReady(const CrossPromotionData& data) {
    const Ref<CrossPromotionElement> self(this);
    // A promotion on the screen is not replaced while the player can see it. The data is copied
    // into the callback because the wait can outlast the event's reference, and a destroyed
    // element ends the wait without preparing anything.
    CoroutineController::DoAfterCondition([self] { return !self || !self->PanelActive(); },
                                          [self, data] {
                                              if (!self || !self->CrossPromotionVideo)
                                                  return;
                                              Logger.Info("Cross Promotion data is ready, begin prepare");
                                              self->PreparePromo(data);
                                          });
}

void CrossPromotionElement::PreparePromo(const CrossPromotionData& data) {
    if (!OrvPlayerData::IsAdsActive())
        return;
    ContainerState(false);
    _currentPromotion = data;
    GameNameText->SetText(data.GameName);
    VideoPlayer& video = CrossPromotionVideo->Video();
    // Clearing earlier subscriptions keeps a second preparation, begun before the first has ended,
    // from handling each event twice. The handlers and the source must be in place before Prepare
    // is called.
    UnsubscribeVideo();
    video.Prepared.Subscribe(this, &CrossPromotionElement::OnVideoPrepared);
    video.ErrorReceived.Subscribe(this, &CrossPromotionElement::OnErrorReceived);
    video.Source = data.CachedVideoLocalPath;
    video.IsLooping = true;
    _videoReady = false;
    CrossPromotionVideo->Prepare();
    Logger.Info("Started preparing promotion video: " + data.CachedVideoLocalPath);
}

void CrossPromotionElement::UnsubscribeVideo() {
    VideoPlayer& video = CrossPromotionVideo->Video();
    video.Prepared.Unsubscribe(this, &CrossPromotionElement::OnVideoPrepared);
    video.ErrorReceived.Unsubscribe(this, &CrossPromotionElement::OnErrorReceived);
}

void CrossPromotionElement::OnVideoPrepared(VideoPlayer& /*player*/) {
    Logger.Info("Video prepared, waiting for cross promotion element to be active in the scene...");
    UnsubscribeVideo();
    _videoReady = true;
    CrossPromotionVideo->StopVideo();
    const Ref<CrossPromotionElement> self(this);
    // The wait looks at the owner, not at the container: PreparePromo has switched the container
    // off, and only DisplayPromo switches it on again.
    CoroutineController::DoAfterCondition([self] { return !self || self->Owner().ActiveInHierarchy(); },
                                          [self] {
                                              if (self)
                                                  self->DisplayPromo();
                                          });
}

void CrossPromotionElement::OnErrorReceived(VideoPlayer& /*player*/, const std::string& message) {
    UnsubscribeVideo();
    Logger.Error("Failed preparing video: " + message, "OnErrorReceived");
    // The client deletes the cached video and fetches it again; a successful retry comes back
    // through CrossPromotionIsReady like a new promotion.
    OrvGm::CrossPromotion().NotifyPromotionFailed(_currentPromotion);
}

void CrossPromotionElement::DisplayPromo() {
    if (!OrvPlayerData::IsAdsActive())
        return;
    Logger.Info("Display cross promotion");
    ContainerState(true);
    CrossPromotionVideo->PlayVideo();
    OrvGm::CrossPromotion().TrackImpression(_currentPromotion);
    OrvGm::CrossPromotion().NotifyPromotionShown(_currentPromotion);
}

void CrossPromotionElement::RedirectToAppStorePage() {
    if (!_redirecting)
        OrvGm::CrossPromotion().RedirectToAppPage(_currentPromotion);
}

void CrossPromotionElement::OnAppRedirected(bool adjustResultArrived) {
    // The event's value is the reverse of the flag: false at the start blocks further taps, true
    // at the end allows them again.
    _redirecting = !adjustResultArrived;
    for (const Ref<Button>& button : PlayButtons) {
        button->SetInteractable(adjustResultArrived);
        button->SetEnabled(adjustResultArrived);
    }
}

void CrossPromotionElement::OnAdsStateChanged() {
    if (!OrvPlayerData::IsAdsActive())
        DisableCrossPromotion();
}

void CrossPromotionElement::DisableCrossPromotion() {
    OrvGmCrossPromotion::CrossPromotionIsReady.Unsubscribe(this, &CrossPromotionElement::OnCrossPromotionInfoReady);
    OrvGmCrossPromotion::AppRedirectEvent.Unsubscribe(this, &CrossPromotionElement::OnAppRedirected);
    ContainerState(false);
    CrossPromotionVideo->StopVideo();
}

void CrossPromotionElement::ContainerState(bool active) {
    // A request to show is turned into a request to hide for a player without ads, so the widgets
    // and the shared visibility flag agree.
    active = active && OrvPlayerData::IsAdsActive();
    Logger.Info(std::string("Change container state to active: ") + (active ? "True" : "False"));
    MaskImage->SetEnabled(active);
    PanelBackground->SetEnabled(active);
    MaskButton->SetInteractable(active);
    Container->SetActive(active);
    ContainerAdSpan->SetActive(active);
    OrvGmCrossPromotion::SetIsCrossPromotionVisible(active);
}

} // namespace Orvanta
