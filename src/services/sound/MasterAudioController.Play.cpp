/*
 * Ties the events of the football match and of Coin Rush to their sounds. `ListenToMatch` and
 * `ListenToCoinRush` take the events that exist apart from a single match. The events of one
 * match's characters and of its human player are taken in `OnMatchStarted`, with
 * `_matchSubscriptions` as their owner, and that object is let go when the match ends. The fury
 * loop is started and stopped by separate events, so each way out of fury has to stop it.
 */
#include "services/sound/MasterAudioController.h"

#include "characters/CharacterBehaviour.h"
#include "characters/input/PlayerController.h"
#include "coinrush/CoinRushController.h"
#include "coinrush/bots/CoinRushAgentController.h"
#include "coinrush/characters/CoinRushCharacterBehaviour.h"
#include "coinrush/characters/CoinRushPlayerController.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "match/BallBehaviour.h"
#include "match/CollisionResolveBehaviour.h"
#include "match/MatchController.h"
#include "match/SceneController.h"
#include "match/presentation/MatchLineupAnimationBehaviour.h"

namespace Game {
using namespace Engine;

namespace {
constexpr const char* FuryLoop = "Acceleration_2_Loop";
}

void MasterAudioController::ListenToMatch() {
    On(MatchController::MatchStarted, [this] { OnMatchStarted(); });
    On(MatchController::KickOffDone, OnKickOff);
    On(MatchLineupAnimationBehaviour::CountdownIterated, [](int remaining) {
        // Zero still sounds and negative values are silent: a countdown of 2, 1, 0, -1 plays three
        // times.
        if (remaining >= 0)
            PlaySound("Countdown_1");
    });
    PlayOn(MatchController::GoalScored, "Goaall");
    On(CharacterBehaviour::HitTheBall, [](CharacterBehaviour& shooter) { PlaySound3DOnTransform(shooter, "Shoot"); });
    On(BallBehaviour::BallCollidedWithPlayer,
       [](Collider&, BallBehaviour& ball) { PlaySound3DOnTransform(ball, "BallTap"); });
    On(BallBehaviour::BallCollidedWithCrossbar, [](BallBehaviour& ball) { PlaySound3DOnTransform(ball, "Crossbar"); });
    On(CollisionResolveBehaviour::BallTransferred, [](CharacterBehaviour*, CharacterBehaviour*, BallBehaviour& ball) {
        PlaySound3DOnTransform(ball, "BallSteal");
    });
    On(MatchController::MatchEnded, [this] {
        // The subscriptions made in `OnMatchStarted` hang on this object, so letting it go is what
        // ends them.
        _matchSubscriptions.reset();
        PlayListControllers.At("InGame")->Stop();
        // A match can end in the middle of fury. The handler that would stop the loop has just
        // gone, so it is stopped here.
        StopSound(FuryLoop);
    });
}

// Serves both modes: the kick-off of a match and the start of Coin Rush.
void MasterAudioController::OnKickOff() {
    PlaySound("StartWhistle");
    Audio::Instance().StopBus("UI");
}

void MasterAudioController::OnMatchStarted() {
    // Each match gets a new owner. The assignment also drops an old one, so a match that never
    // reported its end leaves no doubled sounds.
    _matchSubscriptions = std::make_unique<Object>();
    const Object* owner = _matchSubscriptions.get();
    // The scene's match controller, with its players, has to be in place before `MatchStarted` is
    // raised.
    const MatchController& match = *SceneController::Instance()->MatchController();
    for (const Ref<CharacterBehaviour>& character : match.Players())
        character->StateChanged.Subscribe(owner, OnStateChanged);
    for (const Ref<CharacterBehaviour>& character : match.AwayPlayers())
        character->Falled.Subscribe(
            owner, [](CharacterBehaviour& fallen) { PlaySound3DOnTransform(fallen, "PlayerFallingImpact"); });

    PlayerController& human = match.PlayerController();
    // The handler keeps a reference to the player controller, which therefore has to live as long
    // as this subscription.
    human.FullyCharged.Subscribe(owner, [&human](bool charged) {
        // Becoming fully charged in another state, such as dribbling, is silent.
        if (charged && human.GetPlayer()->State() == CharacterStates::Running)
            PlaySound("Acceleration_1");
    });
    human.FuryModeActivated.Subscribe(owner, [](bool on) {
        if (on)
            PlaySound(FuryLoop);
        else
            StopSound(FuryLoop);
    });
}

// States not named here make no sound. A slide picks one of its two sounds with about equal
// chance, for variety.
void MasterAudioController::OnStateChanged(CharacterBehaviour& character, CharacterStates state) {
    if (state == CharacterStates::Dribbling)
        PlaySound("BallTap");
    else if (state == CharacterStates::Sliding)
        PlaySound3DOnTransform(character, Random::Value() < 0.5f ? "SlideTackle_1" : "SlideTackle_2");
    else if (state == CharacterStates::Tackled)
        PlaySound3DOnTransform(character, "Acceleration_1");
}

void MasterAudioController::ListenToCoinRush() {
    using namespace CoinRush;
    On(CoinRushController::MatchStarted, OnKickOff);
    On(CoinRushAgentController::Falled,
       [](CoinRushAgentController& bot) { PlaySound3DOnTransform(bot, "PlayerFallingImpact"); });
    // The loop is played without a position and stopped by its key, so there is one for the human
    // player and none for bots.
    On(CoinRushCharacterBehaviour::CharacterRaging, [](CoinRushCharacterBehaviour& character) {
        if (!character.IsBot)
            PlaySound(FuryLoop);
    });
    On(CoinRushPlayerController::CharacterStopped, [] { StopSound(FuryLoop); });
    // The sound comes from the one who knocked, the second argument, not from the one who fell.
    On(CoinRushCharacterController::RagdolledNotification,
       [](CoinRushCharacterController&, CoinRushCharacterController& knocker) {
           PlaySound3DOnTransform(knocker, "Acceleration_1");
       });
}

} // namespace Game
