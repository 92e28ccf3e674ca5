/*
 * Feeds the ring and the arrow from the runner's state: the charge is the fill, and the wanted
 * direction is the arrow's heading. Match events show and hide the arrow.
 */
#include "coinrush/characters/CoinRushPlayerIndicator.h"

#include "characters/PlayerBodyBehaviour.h"
#include "coinrush/CoinRushController.h"
#include "match/SceneController.h"

namespace Game::CoinRush {
using namespace Engine;

namespace {

constexpr float FullCharge = 0.99f;

bool IsPlaying() {
    const Ref<SceneController> scene = SceneController::TryInstance();
    return scene && scene->CoinRushController() && scene->CoinRushController()->IsMatchStarted();
}

} // namespace

void CoinRushPlayerIndicator::OnEnable() {
    CoinRushController::MatchStarted.Subscribe(this, &CoinRushPlayerIndicator::OnMatchStarted);
    CoinRushController::MatchEnded.Subscribe(this, &CoinRushPlayerIndicator::OnMatchEnded);
}

void CoinRushPlayerIndicator::OnDisable() {
    CoinRushController::MatchStarted.Unsubscribe(this, &CoinRushPlayerIndicator::OnMatchStarted);
    CoinRushController::MatchEnded.Unsubscribe(this, &CoinRushPlayerIndicator::OnMatchEnded);
}

void CoinRushPlayerIndicator::Initialize(Camera& gameCam, CoinRushCharacterBehaviour& character) {
    PlayerIndicator::Initialize(gameCam, character);
    // The match may have begun before this indicator was created, so the arrow's first state is
    // read from the controller instead of waiting for the event.
    ToggleDirectionArrow(IsPlaying());
}

float CoinRushPlayerIndicator::GetFillAmount() {
    const Ref<CoinRushCharacterBehaviour> character = Character();
    if (!character)
        return 0.0f;
    const float charge = character->Charge();
    const bool full = charge > FullCharge;
    if (full != _chargeEffectPlaying && character->CharacterBody) {
        _chargeEffectPlaying = full;
        character->CharacterBody->ToggleFullChargeParticle(full);
    }
    return charge;
}

Vec3 CoinRushPlayerIndicator::GetForward() const {
    const Ref<CoinRushCharacterBehaviour> character = Character();
    if (!character)
        return Math::Forward;
    const Vec3 wanted = character->TargetDirection();
    // The arrow shows the wanted way, ahead of the body, which turns at a limited rate. Halt
    // clears that direction, and the arrow then follows the facing.
    return glm::length(wanted) > 0.1f ? Math::Normalized(wanted) : character->Owner().Forward();
}

void CoinRushPlayerIndicator::OnMatchStarted() {
    ToggleDirectionArrow(true);
    UpdateArrowDirection();
}

} // namespace Game::CoinRush
