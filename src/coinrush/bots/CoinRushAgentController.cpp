/*
 * Runs a bot from its spawn to its fall. Each update feeds the distance to the player into the
 * context, whose states choose a target, and moves the bot towards that target. The player's touch
 * stops the running, launches the ragdoll and starts a routine that raises Falled on landing.
 * Since bots are pooled, OnEnable has to restore what a knock-down switched off, and OnDisable
 * ends whatever is still going on.
 */
#include "coinrush/bots/CoinRushAgentController.h"

#include "characters/RagdollHelper.h"
#include "coinrush/CoinRushController.h"
#include "coinrush/CoinRushSceneData.h"
#include "coinrush/characters/CoinRushCharacterBehaviour.h"
#include "coinrush/characters/CoinRushCharacterDisposer.h"
#include "coinrush/characters/CoinRushPlayerController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "framework/CoroutineController.h"
#include "match/SceneController.h"

namespace Game::CoinRush {
using namespace Engine;
using Orvanta::CoroutineController;

namespace {

Ref<CoinRushController> Running() {
    const Ref<SceneController> scene = SceneController::TryInstance();
    return scene ? scene->CoinRushController() : nullptr;
}

} // namespace

void CoinRushAgentController::OnCreate() {
    // The instance id keeps the keys apart, so stopping one bot's fall detection leaves the others
    // running.
    _fallDetectRoutineKey = std::to_string(InstanceId()) + "FallDetectRoutineKey";
}

bool CoinRushAgentController::IsKnockedDown() const {
    return Ragdoll && Ragdoll->RagdollEnabled();
}

CharacterStats CoinRushAgentController::GetStats() const {
    return _character->Stats();
}

void CoinRushAgentController::OnEnable() {
    CoinRushController::MatchStarted.Subscribe(this, &CoinRushAgentController::OnCoinRushStarted);
    CoinRushController::MatchEnded.Subscribe(this, &CoinRushAgentController::OnCoinRushEnded);
    TriggerEnterNotification.Subscribe(this, &CoinRushAgentController::OnControllerEnteredTrigger);

    // Built anew at each enabling, and before the match check below, whose handler writes to it.
    _context = std::make_unique<AIContext>(*this);
    _context->Player = CoinRushSceneData::GetPlayer();
    // A knock-down switches both the character and its capsule off, so a reused bot needs them
    // back.
    _character->SetEnabled(true);
    if (Collider* body = Owner().Get<CapsuleCollider>())
        body->SetEnabled(true);

    if (const Ref<CoinRushController> rush = Running()) {
        _character->SetSkinData(rush->BotUniform, rush->BotHat);
        // A bot of a later wave is enabled after MatchStarted was raised and would otherwise never
        // learn that play has begun.
        if (rush->IsMatchStarted())
            OnCoinRushStarted();
    }
}

void CoinRushAgentController::OnDisable() {
    // A bot taken away in mid-fall must not raise Falled afterwards.
    if (CoroutineController::IsCoroutineRunning(_fallDetectRoutineKey))
        CoroutineController::StopCoroutine(_fallDetectRoutineKey);
    if (_context)
        _context->Reset();
    _character->SetEnabled(false);
    if (Ragdoll)
        Ragdoll->Reset();
    CoinRushController::MatchStarted.Unsubscribe(this, &CoinRushAgentController::OnCoinRushStarted);
    CoinRushController::MatchEnded.Unsubscribe(this, &CoinRushAgentController::OnCoinRushEnded);
    TriggerEnterNotification.Unsubscribe(this, &CoinRushAgentController::OnControllerEnteredTrigger);
}

void CoinRushAgentController::OnCoinRushStarted() {
    _context->SetMatchStarted(true);
}

void CoinRushAgentController::OnCoinRushEnded(const CoinRushStatistics&) {
    if (Disposer)
        Disposer->DisposeTarget();
}

void CoinRushAgentController::OnUpdate() {
    if (!_context)
        return;
    // Without a player the last distance stands, which is zero in a new context.
    if (const Ref<SceneObject> player = _context->Player) {
        const Vec3 flat = Math::Flat(player->Position()) - Math::Flat(Owner().Position());
        _context->SetPlayerDistance(glm::length(flat));
    }
    // A bot that is down still reports its distance but is no longer steered.
    if (const Ref<SceneObject> target = _context->Target; target && !IsKnockedDown())
        MoveTo(target->Position());
}

void CoinRushAgentController::MoveTo(Vec3 position) {
    const Vec3 way = Math::Flat(position - Owner().Position());
    // Height is ignored. Within 0.1 of the target the bot gets a zero direction and stops, rather
    // than stepping back and forth over the point.
    _character->Move(glm::length(way) > 0.1f ? Math::Normalized(way) : Vec3{});
}

void CoinRushAgentController::OnControllerEnteredTrigger(CoinRushCharacterController& notifier,
                                                         CoinRushCharacterController& touched) {
    // Only the player touching this very bot counts, and only while it is up; a second touch would
    // launch it and notify again.
    if (&touched != this || dynamic_cast<CoinRushPlayerController*>(&notifier) == nullptr || IsKnockedDown())
        return;
    _character->SetEnabled(false);
    // The capsule stays behind; the player runs on through it.
    if (Collider* body = Owner().Get<CapsuleCollider>())
        body->SetEnabled(false);
    Ragdoll->SetRagdollEnabled(true);
    Ragdoll->ForceBody->AddForce(RagdollForce, ForceMode::Impulse);
    // The landing check waits for a physics step, so that the impulse can act first. Started at
    // once, it could find the bot still on the ground and report a landing before any flight.
    CoroutineController::DoAfterFixedUpdate(WhileAlive(this, [this] {
        // Only a bot still out there falls; one taken away meanwhile has nothing left to detect.
        if (Owner().ActiveInHierarchy() && Enabled())
            CoroutineController::StartCoroutine(FallDetectRoutine(), _fallDetectRoutineKey);
    }));
    // Sent last, when IsKnockedDown can already answer for the new state.
    NotifyRagdollEnabled(notifier);
}

Routine CoinRushAgentController::FallDetectRoutine() {
    while (!Ragdoll->IsGrounded())
        co_await NextFrame();
    Falled.Raise(*this);
}

} // namespace Game::CoinRush
