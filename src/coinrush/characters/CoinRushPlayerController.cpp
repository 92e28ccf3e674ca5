/*
 * Connects drag input, match events and knock-downs to the player's runner. Enabling it creates
 * the indicator, applies upgrades and skin, and opens input if the match is already on; otherwise
 * MatchStarted opens it. Drags then become Move and releases become Halt, while touches are
 * announced through the shared notification. When a knock-down comes back with this controller as
 * the knocker, the runner rages and the coin pops. The character must be set before the controller
 * is enabled.
 */
#include "coinrush/characters/CoinRushPlayerController.h"

#include "characters/input/DragHandler.h"
#include "coinrush/CoinRushController.h"
#include "coinrush/characters/CoinRushCharacterBehaviour.h"
#include "coinrush/characters/CoinRushPlayerIndicator.h"
#include "data/models/GameUpgrades.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "match/SceneController.h"
#include "match/cameras/CameraController.h"
#include "progression/upgrades/UpgradeCalculations.h"
#include "progression/upgrades/UpgradeController.h"
#include "services/VibrationController.h"

namespace Game::CoinRush {
using namespace Engine;

namespace {

constexpr float CoinSmall = 0.3f;
constexpr float CoinLarge = 0.7f;
constexpr float CoinTweenSeconds = 0.16f;

Ref<CoinRushController> Running() {
    const Ref<SceneController> scene = SceneController::TryInstance();
    return scene ? scene->CoinRushController() : nullptr;
}

} // namespace

// Bonuses already in the base are taken off first, so the result depends on the upgrade levels
// alone.
CharacterStats CoinRushPlayerController::PlayerUpgradeHandler(CharacterStats base, const GameUpgrades& upgrades) {
    CharacterStats stats = CharacterStats::WithoutBonuses(base);
    UpgradeCalculations::ApplySpeedUpgrade(stats, upgrades.SpeedLevel, 1.0f);
    return UpgradeCalculations::ApplyAgilityUpgrade(stats, upgrades.AgilityLevel, 1.0f);
}

void CoinRushPlayerController::OnEnable() {
    CoinRushController::MatchStarted.Subscribe(this, &CoinRushPlayerController::CoinRushStarted);
    RagdolledNotification.Subscribe(this, &CoinRushPlayerController::OnAgentRagdollEnabled);

    if (IndicatorTemplate) {
        _indicator = &IndicatorTemplate.Instantiate(&Owner()).Require<CoinRushPlayerIndicator>();
        if (const Ref<CameraController> cameras = CameraController::TryInstance())
            _indicator->Initialize(cameras->GameCamera(), *_character);
    }
    const Ref<CoinRushController> rush = Running();
    if (!rush)
        return;

    // Upgrades are worked out from the original stats, not the current ones, so enabling again
    // does not stack them. The character's own OnEnable puts back the plain stats and therefore
    // has to run before this.
    const auto upgradable = UpgradeController::CreateUpgradableStats(
        _character->GetOriginalStats(), UpgradeController::GetPlayerUpgrades(), &PlayerUpgradeHandler);
    _character->UpdateStats(upgradable->GetStats());
    _character->SetSkinData(rush->PlayerUniform, rush->PlayerHat);
    // A controller enabled in mid-match has missed MatchStarted, so it opens input itself.
    if (rush->IsMatchStarted()) {
        _matchStart = true;
        EnableInput();
    }
}

// The events are static and outlive this controller, so its handlers have to be taken off here.
// Clearing _inputEnabled at the end lets a later EnableInput subscribe again.
void CoinRushPlayerController::OnDisable() {
    RagdolledNotification.Unsubscribe(this, &CoinRushPlayerController::OnAgentRagdollEnabled);
    DragHandler::DragInProgress.Unsubscribe(this, &CoinRushPlayerController::OnDrag);
    DragHandler::PointerUp.Unsubscribe(this, &CoinRushPlayerController::OnPointerUp);
    DragHandler::DragEnd.Unsubscribe(this, &CoinRushPlayerController::OnDragEnd);
    CoinRushController::MatchStarted.Unsubscribe(this, &CoinRushPlayerController::CoinRushStarted);
    CharacterStopped.Raise();
    if (_indicator)
        std::exchange(_indicator, nullptr)->Owner().Destroy();
    if (const Ref<DragHandler> drag = DragHandler::TryInstance())
        drag->Toggle(false);
    _inputEnabled = false;
}

void CoinRushPlayerController::CoinRushStarted() {
    _matchStart = true;
    EnableInput();
}

void CoinRushPlayerController::EnableInput() {
    // Input opens only after the match has started, and a second call does nothing, so a drag is
    // not handled twice.
    if (_inputEnabled || !_matchStart)
        return;
    DragHandler::DragInProgress.Subscribe(this, &CoinRushPlayerController::OnDrag);
    DragHandler::PointerUp.Subscribe(this, &CoinRushPlayerController::OnPointerUp);
    DragHandler::DragEnd.Subscribe(this, &CoinRushPlayerController::OnDragEnd);
    if (const Ref<DragHandler> drag = DragHandler::TryInstance())
        drag->Toggle(true);
    _inputEnabled = true;
}

void CoinRushPlayerController::OnDrag(Vec3 worldDirection, Vec3 /*screenDirection*/) {
    _character->Move(worldDirection);
}

void CoinRushPlayerController::OnPointerUp() {
    _character->Halt();
    CharacterStopped.Raise();
}

void CoinRushPlayerController::OnDragEnd() {
    _character->Halt();
}

void CoinRushPlayerController::OnTriggerEnter(Collider& other) {
    // A standing runner announces no touches. The controller is looked up through the parents
    // because the collider may sit on a body part, and the runner's own parts are left out.
    if (!_character->IsMoving())
        return;
    if (CoinRushCharacterController* touched = other.Owner().GetInParents<CoinRushCharacterController>();
        touched && touched != this)
        NotifyTriggerEnter(*touched);
}

void CoinRushPlayerController::OnAgentRagdollEnabled(CoinRushCharacterController&,
                                                     CoinRushCharacterController& knocker) {
    // The event reports every knock-down in the match, including those made by others. TryRaging
    // has no effect if the runner has halted by now, but the vibration and the coin still come.
    if (&knocker != this)
        return;
    _character->TryRaging();
    Orvanta::VibrationController::Vibrate(Orvanta::VibrationIntensity::Soft);
    ShowCoin();
}

void CoinRushPlayerController::ShowCoin() {
    if (!CoinObject)
        return;
    // The pop counts as running until its shrink has completed, after its routine has returned.
    if (_coinRoutine != RoutineId::None) {
        // A second knock-down during a pop starts it afresh. If the old shrink were left to
        // finish, its callback would hide the new coin and clear the new routine's id.
        Tween::KillAll(*CoinObject);
        Routines::Stop(_coinRoutine);
    }
    _coinRoutine = StartRoutine(CoinPop());
}

Routine CoinRushPlayerController::CoinPop() {
    SceneObject& coin = *CoinObject;
    coin.SetActive(true);
    coin.SetLocalScale(Vec3(CoinSmall));
    Tween::Scale(coin, Vec3(CoinLarge), CoinTweenSeconds).WithEase(Ease::OutBack);
    // The wait begins together with the growth: with a CoinDuration of 0.5, the coin is large at
    // 0.16 s, starts to shrink at 0.5 s and is hidden at about 0.66 s.
    co_await Seconds(CoinDuration);
    Tween::Scale(coin, Vec3(CoinSmall), CoinTweenSeconds).WithEase(Ease::InQuad).OnComplete(WhileAlive(this, [this] {
        _coinRoutine = RoutineId::None;
        CoinObject->SetActive(false);
    }));
}

} // namespace Game::CoinRush
