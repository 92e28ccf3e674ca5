/*
 * Shows a purchase button while ads are active and turns its click into a purchase. Between
 * OnCreate and OnDestroy, changes to the Ads and IsVip stats switch the button's object on and
 * off. A click needs a connection before it reaches OnClickHandler, which buys the product by
 * default.
 */
#include "services/ads/NoAdsButtonBehaviour.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "data/stats/StatTable.h"
#include "engine/scene/SceneObject.h"
#include "framework/CoroutineController.h"
#include "services/InternetConnectionController.h"
#include "services/purchases/IapController.h"
#include "ui/navigation/Nav.h"

namespace Game {

using namespace Engine;
using namespace Orvanta;

void NoAdsButtonBehaviour::OnCreate() {
    PlayerData::Stats()["Ads"].Changed.Subscribe(this, &NoAdsButtonBehaviour::OnStateChanged);
    PlayerData::Stats()["IsVip"].Changed.Subscribe(this, &NoAdsButtonBehaviour::OnStateChanged);
    Owner().SetActive(OrvPlayerData::IsAdsActive() && !GameConfig::Instance().SpEnabled);
    if (!OnClickHandler)
        OnClickHandler = DefaultClickHandler;
}

void NoAdsButtonBehaviour::OnDestroy() {
    PlayerData::Stats()["Ads"].Changed.Unsubscribe(this, &NoAdsButtonBehaviour::OnStateChanged);
    PlayerData::Stats()["IsVip"].Changed.Unsubscribe(this, &NoAdsButtonBehaviour::OnStateChanged);
}

void NoAdsButtonBehaviour::OnStateChanged() {
    Owner().SetActive(OrvPlayerData::IsAdsActive());
}

void NoAdsButtonBehaviour::OnClick() {
    if (!InternetConnectionController::HasConnection()) {
        if (const Ref<OverlayManager> overlays = Nav::Overlay())
            overlays->Open(OverlayParams("NoInternetOverlay"));
        return;
    }
    // The handler is a public field and may be empty; calling an empty std::function would throw.
    if (OnClickHandler)
        OnClickHandler();
}

void NoAdsButtonBehaviour::DefaultClickHandler() {
    IapController::Instance().BuyItem(ProductId);
}

void GameNoAdsBehaviour::OnCreate() {
    // Set ahead of the base OnCreate, which fills in its default only when there is no handler.
    // The purchase starts 0.3 seconds after the click and is dropped if the button is destroyed in
    // between.
    OnClickHandler = [this] {
        CoroutineController::DoAfterGivenTime(0.3f, WhileAlive(this, [] { DefaultClickHandler(); }));
    };
    NoAdsButtonBehaviour::OnCreate();
}

} // namespace Game
