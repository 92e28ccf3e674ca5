/*
 * Ties one character to the drag events for as long as it is controlled. Taking control sets its
 * stats, attaches the indicator, opens input and hands over the action table; the drag handlers
 * then start, steer and stop it. Dismissal and disposal meet in DisposePlayer, which undoes this.
 */
#include "characters/input/PlayerController.h"

#include "characters/AnimationBehaviour.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CharacterUpgrades.h"
#include "characters/PlayerBodyBehaviour.h"
#include "characters/input/DragHandler.h"
#include "characters/input/PlayerBottomView.h"
#include "framework/CoroutineController.h"
#include "match/GameController.h"
#include "match/MatchController.h"
#include "match/SceneController.h"
#include "match/cameras/CameraController.h"
#include "progression/upgrades/UpgradeController.h"

namespace Game {

using namespace Engine;
using Orvanta::CoroutineController;

namespace {

/// A character taken over without a finger on the screen stands still after this many real seconds.
constexpr float NoInputResetDelay = 0.3f;

} // namespace

PlayerController::PlayerController() : CharacterController("PlayerController") {
    MatchController::MatchStarted.Subscribe(this, &PlayerController::OnMatchStarted);
}

void PlayerController::Dispose() {
    // The constructor's subscription ends here and not in a destructor, so the owner has to call
    // Dispose before letting the controller go.
    MatchController::MatchStarted.Unsubscribe(this, &PlayerController::OnMatchStarted);
    if (_player)
        DismissControl(*_player);
}

CharacterStats PlayerController::PlayerUpgradeHandler(const CharacterStats& stats, const GameUpgrades& upgrades) {
    return CharacterUpgrades::Apply(stats, upgrades, 1.0f);
}

CharacterActions PlayerController::OnAssumeControl(CharacterBehaviour& character) {
    // Must come first: the view, the input setup and the action table below all work on _player.
    _player = &character;
    CharacterStats stats = SceneController::Instance()->GetPlayerStats();
    // Set bonuses come from the equipment of the character's team and replace those in the
    // player's stats before the upgrades are applied.
    stats.SetBonuses = character.Team().EquippedSet.SetBonuses;
    character.SetCharacterParameters(
        *UpgradeController::CreateUpgradableStats(stats, character.Team().TeamUpgrades, PlayerUpgradeHandler));
    character.Body->FurryModeActivated.Subscribe(this, &PlayerController::PublishFuryModeActivatedEvent);
    character.InvalidateConfiguration();
    CreateBottomView();
    InitializePlayer();
    return MakeActions();
}

void PlayerController::CreateBottomView() {
    SceneObject& view = SceneController::Instance()->PlayerFillBarPrefab.Instantiate();
    _bottomViewObject = &view;
    view.SetParent(&_player->Owner(), Keep::World);
    view.Require<PlayerBottomView>().Initialize(CameraController::Instance()->GameCamera(), *_player);
    // Centres the view on the character, using its world height as the local height.
    view.SetLocalPosition({0.0f, view.Position().y, 0.0f});
    view.SetLocalScale(Vec3(1.0f));
}

void PlayerController::DestroyBottomView() {
    // The reference is emptied before the object is destroyed, so a second call finds nothing.
    // Dismissal needs this, since it reaches here directly and again through DisposePlayer.
    if (const Ref<SceneObject> view = std::exchange(_bottomViewObject, nullptr))
        view->Destroy();
}

void PlayerController::InitializePlayer() {
    TurnOnInput();
    _player->Animation()->CallForPass(false);
    // A character taken over in mid slide or tackle gets no input yet; its first change of state
    // decides.
    if (_player->State() == CharacterStates::Sliding || _player->State() == CharacterStates::Tackled)
        _player->StateChanged.Subscribe(this, &PlayerController::OnFirstStateChange);
    else
        DragHandler::Instance()->Toggle(true);

    if (DragHandler::Instance()->Pressed())
        return;
    // Everything is checked again when the delay ends: a finger put down meanwhile, or a character
    // since handed to a bot, prevents the reset.
    const auto freeze = [this] {
        if (!DragHandler::Instance()->Pressed() && _player && !_player->IsBot())
            _player->Reset();
    };
    CoroutineController::DoAfterGivenTime(NoInputResetDelay, WhileAlive(this, freeze), ResetPlayerKey);
}

void PlayerController::OnFirstStateChange(CharacterBehaviour& character, CharacterStates state) {
    // Listens for a single change. If that leads from a slide into a tackle, say, input stays off
    // here and the recovery action switches it on.
    character.StateChanged.Unsubscribe(this, &PlayerController::OnFirstStateChange);
    if (state == CharacterStates::Idle || IsRunning(state))
        DragHandler::Instance()->Toggle(true);
}

void PlayerController::OnDismissControl(CharacterBehaviour& character) {
    DestroyBottomView();
    if (character.Body)
        character.Body->FurryModeActivated.Unsubscribe(this, &PlayerController::PublishFuryModeActivatedEvent);
    DisposePlayer();
}

void PlayerController::DisposePlayer() {
    // Whoever takes the character next must not find it frozen.
    if (_matchStart)
        _player->StartTheMatch();
    TurnOffInput();
    // A disposed character has already given up its body, and there is then no particle or boost
    // to put back.
    if (!GameController::Terminating() && _player->Body) {
        _player->Body->ToggleFullChargeParticle(false);
        _player->SetBoostLevel(BoostLevels::Base);
    }
    _player->StateChanged.Unsubscribe(this, &PlayerController::OnFirstStateChange);
    if (CoroutineController::IsCoroutineRunning(ResetPlayerKey))
        CoroutineController::StopCoroutine(ResetPlayerKey);
    DestroyBottomView();
}

void PlayerController::TurnOnInput() {
    // Called both on taking control and at the match start, in either order. The first test
    // prevents double subscription, the second keeps drags away until the character has had its
    // StartMatch action.
    if (_inputEnabled || !_matchStart)
        return;
    _inputEnabled = true;
    DragHandler::DragBegin.Subscribe(this, &PlayerController::OnDragBegin);
    DragHandler::DragEnd.Subscribe(this, &PlayerController::OnDragEnd);
    DragHandler::DragInProgress.Subscribe(this, &PlayerController::OnDrag);
    DragHandler::PointerUp.Subscribe(this, &PlayerController::OnPointerUp);
}

void PlayerController::TurnOffInput() {
    _inputEnabled = false;
    DragHandler::DragBegin.Unsubscribe(this, &PlayerController::OnDragBegin);
    DragHandler::DragEnd.Unsubscribe(this, &PlayerController::OnDragEnd);
    DragHandler::DragInProgress.Unsubscribe(this, &PlayerController::OnDrag);
    DragHandler::PointerUp.Unsubscribe(this, &PlayerController::OnPointerUp);
}

void PlayerController::OnDragBegin(Vec3) {
    // The flag stays set once raised, so this runs at each beginning drag and not just the first.
    if (_matchStart)
        _player->StartTheMatch();
    _player->StartRunning();
}

void PlayerController::OnDrag(Vec3 worldDirection, Vec3) {
    _player->SetTargetDirection(worldDirection);
}

void PlayerController::OnDragEnd() {
    _player->StopRunning();
}

// Also reached by a tap that never became a drag. Unlike the end of a drag, it clears the charge
// display too.
void PlayerController::OnPointerUp() {
    _player->StopRunning();
    LoseCharge();
}

void PlayerController::LoseCharge() {
    _player->Body->ToggleFullChargeParticle(false);
    FullyCharged.Raise(false);
}

} // namespace Game
