/*
 * Switches its own object on or off by two conditions: the shop is initialised and the player's
 * level has reached the configured one. Set-up waits for the game's initialisation, and later
 * enablings check both again. A player below the level is followed through the level stat until it
 * is reached.
 */
#include "screens/elements/PremiumShopRouterButtonBehaviour.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "match/GameBaseController.h"
#include "progression/shop/PremiumShopController.h"

namespace Game {
using namespace Engine;

void PremiumShopRouterButtonBehaviour::OnCreate() {
    Orvanta::GameBaseController::DoAfterInitialized(WhileAlive(this, [this] { SetUp(); }));
}

void PremiumShopRouterButtonBehaviour::SetUp() {
    BlockedTillLevel = GameConfig::Instance().PSDisplayLevel;
    const bool reached = PlayerData::Instance().Level() >= BlockedTillLevel;
    Owner().SetActive(PremiumShopController::IsInitialized() && reached);
    if (!reached)
        PlayerData::Stats()["Level"].Changed.Subscribe(this, &PremiumShopRouterButtonBehaviour::LevelChanged);
    // Until this is set, OnEnable returns early, so the level is not compared with the default of
    // BlockedTillLevel.
    _initialized = true;
}

void PremiumShopRouterButtonBehaviour::OnEnable() {
    if (!_initialized)
        return;
    if (!PremiumShopController::IsInitialized())
        Owner().SetActive(false);
    else
        Owner().SetActive(PlayerData::Instance().Level() >= BlockedTillLevel);
}

void PremiumShopRouterButtonBehaviour::LevelChanged() {
    // With a threshold of 4, a change from 2 to 3 returns here and keeps the subscription.
    if (!PremiumShopController::IsInitialized() || PlayerData::Instance().Level() < BlockedTillLevel)
        return;
    PlayerData::Stats()["Level"].Changed.Unsubscribe(this, &PremiumShopRouterButtonBehaviour::LevelChanged);
    Owner().SetActive(true);
}

} // namespace Game
