/*
 * Runs one Coin Rush match from line-up to payout. Construction prepares the spawner, the
 * knock-down bonus and the uniforms and opens the panel; the end of the countdown then starts
 * spawning and the clock. Knock-downs add coins while these run, and when time is up the end
 * routine pays out, clears the pitch and unsubscribes.
 */
#include "coinrush/CoinRushController.h"

#include "coinrush/characters/CoinRushCharacterController.h"
#include "coinrush/ui/CoinRushPanelParams.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "data/models/CustomizationItemData.h"
#include "framework/CoroutineController.h"
#include "framework/NumberExtensions.h"
#include "match/CollisionResolveBehaviour.h"
#include "match/GameController.h"
#include "match/GameFieldBehaviour.h"
#include "match/cameras/CameraController.h"
#include "match/presentation/MatchLineupAnimationBehaviour.h"
#include "match/teams/TeamDataFactory.h"
#include "progression/customization/CustomizationController.h"
#include "services/ads/AdController.h"
#include "ui/navigation/Nav.h"
#include "ui/navigation/PanelManager.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <limits>

namespace Game::CoinRush {
using namespace Engine;
using namespace Orvanta;

namespace {

template <class T>
Ref<T> DrawRichItem() {
    const Ref<CustomizationController> items = CustomizationController::Instance();
    const Ref<T> rich = items->GetRandomCustomizationItem<T>([](const T& item) { return item.Tier > ItemTier::Tier2; });
    // A catalogue without rich items still dresses the bots.
    return rich ? rich : items->GetRandomCustomizationItem<T>();
}

void ToggleBanner(bool show) {
    // Without an ad controller this does nothing.
    if (const Ref<AdController> ads = AdController::Instance())
        ads->ToggleBannerVisibility(show);
}

} // namespace

// Spreads the scaled win reward over the bots expected in a match. With a reward of 1000, a scaler
// of 1, 60 seconds, a wave every 5 seconds and 4 bots a wave, that is 1000 / (4 * 12), about 20.8,
// which rounds to 21 if the coin bounds leave it alone.
int CoinRushController::KnockOutBonus(float winReward) {
    const GameConfig& config = GameConfig::Instance();
    int waves = Math::RoundToInt(config.CrMatchDuration / CoinRushSpawnController::SpawnInterval());
    // A match much shorter than the spawn interval rounds to no waves, 1 second over 5 for
    // example, and the bonus would be divided by zero. The default settings stand in for both
    // values.
    if (waves < 1)
        waves = Math::RoundToInt(config.CrMatchDuration.DefaultValue() / config.CrSpawnInterval.DefaultValue());
    const int bots = CoinRushSpawnController::WaveBotCount();
    const float bonus = winReward * config.CrLevelCoinScaler / (static_cast<float>(bots) * static_cast<float>(waves));
    return Math::RoundToInt(NumberExtensions::BoundedCoins(bonus));
}

CoinRushController::CoinRushController(GameFieldBehaviour& stadium) {
    GameController::Instance()->StartSession();
    SpawnController = std::make_unique<CoinRushSpawnController>(stadium.GetFieldBounds());
    stadium.CloseGoalMouths();

    // The reward is that of the level below the player's, but at least level 1: level 5 uses 4,
    // and level 1 stays at 1.
    const int rewardLevel = std::max(1, PlayerData::Instance().Level() - 1);
    _knockOutCoinBonus = KnockOutBonus(GameController::CalculateCoinRewardForWin(rewardLevel));
    _remainingTime = GameConfig::Instance().CrMatchDuration;
    _earnedCoin = 0;
    CoinRushCharacterController::RagdolledNotification.Subscribe(this, &CoinRushController::OnKnockDown);

    auto [player, rushed] = PrepareUniforms();
    Nav::Panel()->ChangePanel(CoinRushPanelParams(std::move(player), std::move(rushed)));
    MatchLineupAnimationBehaviour::CountdownFinished.Subscribe(this, &CoinRushController::StartMatch);
}

CoinRushController::~CoinRushController() {
    CoinRushCharacterController::RagdolledNotification.Unsubscribe(this, &CoinRushController::OnKnockDown);
    // Repeats part of Dispose for a controller destroyed before its match has run to the end.
    MatchLineupAnimationBehaviour::CountdownFinished.Unsubscribe(this, &CoinRushController::StartMatch);
}

std::pair<TeamData, TeamData> CoinRushController::PrepareUniforms() {
    TeamData player = TeamDataFactory::GetPlayerTeamData();
    PlayerUniform = player.UniformData;
    PlayerHat = player.HatData;
    TeamData rushed = TeamDataFactory::GetRandomTeamData();
    // One uniform and one hat are drawn, then kept in the members and copied into the team data,
    // so the line-up shows the same items that the members hold.
    BotUniform = DrawRichItem<UniformItemData>();
    BotHat = DrawRichItem<HatItemData>();
    rushed.UniformData = BotUniform;
    rushed.HatData = BotHat;
    return {std::move(player), std::move(rushed)};
}

void CoinRushController::StartMatch() {
    SpawnController->InitialSpawn();
    CoroutineController::StartCoroutine(SpawnController->BotSpawnRoutine(_remainingTime), BotSpawnRoutineKey);
    CoroutineController::StartCoroutine(RemainingTimeRoutine(), RemainingTimeRoutineKey);
    // Set before the event, so its listeners already find the match started; MatchEndRoutine
    // clears it before MatchEnded in the same way.
    _isMatchStarted = true;
    MatchStarted.Raise();
    ToggleBanner(true);
}

// Neither character is looked at: each knock-down earns the same fixed bonus, whoever caused it.
void CoinRushController::OnKnockDown(CoinRushCharacterController&, CoinRushCharacterController&) {
    // Each bonus is bounded, but a long run of them must not overflow.
    _earnedCoin = static_cast<int>(
        std::min<std::int64_t>(std::int64_t{_earnedCoin} + _knockOutCoinBonus, std::numeric_limits<int>::max()));
    EarnedCoinChanged.Raise(_earnedCoin);
}

Routine CoinRushController::RemainingTimeRoutine() {
    while (true) {
        co_await NextFrame();
        _remainingTime -= Time::DeltaTime();
        // A frame rarely lands on zero exactly: 0.010 seconds left and a frame of 0.016 gives
        // -0.006.
        if (_remainingTime <= 0.0f) {
            // The ending runs as a coroutine under its own key, so the clock can finish here
            // without waiting for it.
            CoroutineController::StartCoroutine(MatchEndRoutine(), MatchEndRoutineKey);
            co_return;
        }
    }
}

Routine CoinRushController::MatchEndRoutine() {
    // Spawning stops first, so that no further wave arrives while the match is being wound up.
    CoroutineController::StopCoroutine(BotSpawnRoutineKey);
    // A match without any knock-down still pays the default reward, put in place before the coins
    // are added.
    if (_earnedCoin <= 0)
        _earnedCoin = GameConfig::Instance().CrDefaultReward;
    _isMatchStarted = false;
    MatchEnded.Raise(CoinRushStatistics{});
    CameraController::Instance()->ChangeToMenuCam();
    GameController::Instance()->AddCoin(static_cast<float>(_earnedCoin));
    // The characters stay on the pitch for one more real second after the camera change, and are
    // removed before the closing panel opens.
    co_await RealSeconds(1.0f);
    SpawnController->DisposePlayers();
    Nav::Panel()->ChangePanel(CoinRushOverPanelParams(_earnedCoin));
    co_await NextFrame();
    Dispose();
}

void CoinRushController::Dispose() {
    CoinRushCharacterController::RagdolledNotification.Unsubscribe(this, &CoinRushController::OnKnockDown);
    MatchLineupAnimationBehaviour::CountdownFinished.Unsubscribe(this, &CoinRushController::StartMatch);
    // The resolver may not exist, in which case there is nothing to unregister.
    if (const Ref<CollisionResolveBehaviour> resolver = CollisionResolveBehaviour::TryInstance())
        resolver->UnregisterEvents();
}

} // namespace Game::CoinRush
