/*
 * Runs a match from setup to the final whistle. The constructor places the teams, opens their
 * statistics and shares the characters out between the human, the bot agents and the flocking
 * brains. PrepareMatch then locks the ball, and StartMatch starts the clock, kicks off and
 * subscribes to the events through which goals, hits, tackles and ball transfers come back here.
 * Those handlers keep the statistics and raise BallKeeperChanged, while MatchClock counts the
 * seconds and calls EndMatch. Dispose undoes the control and most subscriptions.
 */
#include "match/MatchController.h"

#include "services/ads/AdController.h"

#include "backend/OrvGm.h"
#include "backend/tuning/OrvGmLiveTune.h"
#include "characters/CharacterBehaviour.h"
#include "characters/boids/AIBrain.h"
#include "characters/boids/BoidComponent.h"
#include "characters/boids/BoidsController.h"
#include "characters/botai/AIController.h"
#include "characters/input/DragHandler.h"
#include "characters/input/PlayerController.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/CoroutineController.h"
#include "match/BallBehaviour.h"
#include "match/CollisionResolveBehaviour.h"
#include "match/GameController.h"
#include "match/GameFieldBehaviour.h"
#include "match/cameras/CameraController.h"
#include "match/difficulty/DifficultyController.h"
#include "progression/quests/QuestController.h"

#include <algorithm>

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {
constexpr int FrameRateSnapshotSeconds = 5;
}

MatchController::MatchController(GameFieldBehaviour& gameField, Game::MatchType matchType, const TeamData& homeTeamData,
                                 const TeamData& awayTeamData)
    : MatchType(matchType), GameField(&gameField) {
    GameController::Instance()->StartSession();
    _aiController = std::make_unique<AIController>(*this);
    _playerController = std::make_unique<Game::PlayerController>();
    PlayerData::Instance().SetFirstAttackCompleted(false);
    PlayerData::Instance().SetLastMatchedPlayerId(awayTeamData.PlayerId);
    _matchTime = static_cast<float>(GameConfig::Instance().MatchTime.Value());

    gameField.InitializePositions();
    gameField.PlaceAndActivatePlayers();
    _matchStatistics.HomeTeamData = homeTeamData;
    _matchStatistics.AwayTeamData = awayTeamData;
    _matchStatistics.Stadium = gameField.Id;

    DifficultyController& difficulties = DifficultyController::Instance();
    // One difficulty value feeds both configs, so what tells the sides apart is the flag, true for
    // Home.
    const float difficulty = difficulties.CalculateDifficulty();
    HomeConfig = std::make_shared<BotBehaviourConfig>(difficulties.GetInterpolatedConfig(difficulty, true));
    AwayConfig = std::make_shared<BotBehaviourConfig>(difficulties.GetInterpolatedConfig(difficulty, false));

    for (const Ref<CharacterBehaviour>& character : Players()) {
        // The entry is made before Initialize runs, so the character can already be found in the
        // statistics by then. Both side lists keep the pitch order, which makes
        // _homePlayers.front() the first home character.
        _matchStatistics.PlayerStatistics->emplace_back(character, PlayerStatistics());
        character->Initialize(*this);
        (character->Side() == Side::Home ? _homePlayers : _awayPlayers).push_back(character);
    }
    // Needs the filled side lists and both configs. There must be a home player, since front() on
    // an empty vector is undefined.
    AssignControl();
    CameraController::Instance()->AdjustVcams(*_homePlayers.front(), *Ball());
}

// Defined here, where AIController and PlayerController are complete types; the header only
// declares them, and unique_ptr needs the full type to delete its object.
MatchController::~MatchController() = default;

void MatchController::AssignControl() {
    // Boids take precedence; when they can't be set up, the agents below take over all the same
    // characters.
    if (GameController::BoidsEnabled() && AssignBoids())
        return;
    for (const Ref<CharacterBehaviour>& character : Players()) {
        // The agents take everyone first, then hand the first home character over to the human.
        _aiController->AssumeControl(*character);
        if (character == _homePlayers.front()) {
            _aiController->DismissControl(*character);
            _playerController->AssumeControl(*character);
        }
    }
}

bool MatchController::AssignBoids() {
    const Ref<BoidsController> boids = BoidsController::Instance();
    if (!boids || !GameField->HomeBoidsBrain || !GameField->AwayBoidsBrain)
        return false;
    const auto [homePreset, homeIndex] = boids->RequestPreset();
    const auto [awayPreset, awayIndex] = boids->RequestPreset();
    // Both presets are checked before either brain is initialised, so returning false leaves the
    // characters free for the agents in AssignControl.
    if (!homePreset || !awayPreset)
        return false;
    // Both brains share this one parameter object; just the preset differs between the two calls
    // below.
    const std::shared_ptr<const BoidParameters> parameters = boids->GetBoidParametersByDifficulty();
    AIBrain& homeBrain = *GameField->HomeBoidsBrain;
    AIBrain& awayBrain = *GameField->AwayBoidsBrain;
    homeBrain.InitializeBrain(*this, *homePreset, parameters, _homePlayers, _awayPlayers);
    awayBrain.InitializeBrain(*this, *awayPreset, parameters, _homePlayers, _awayPlayers);
    PresetsInitialized.Raise(homeIndex, awayIndex);
    for (const Ref<CharacterBehaviour>& character : Players()) {
        // The human's character gets no boid component, though the brains still receive it in the
        // home list.
        if (character == _homePlayers.front())
            _playerController->AssumeControl(*character);
        else if (character->Side() == Side::Home)
            BoidComponent::Create(*this, homeBrain, *character, *HomeConfig);
        else if (character->Side() == Side::Away)
            BoidComponent::Create(*this, awayBrain, *character, *AwayConfig);
    }
    return true;
}

void MatchController::Dispose() {
    _aiController->Dispose();
    _playerController->Dispose();
    // The brains are reached through the field, which may be gone before the match is.
    if (GameField) {
        for (const Ref<AIBrain>& brain : {GameField->HomeBoidsBrain, GameField->AwayBoidsBrain}) {
            if (brain)
                brain->Dispose();
        }
    }
    UnregisterEvents();
    CollisionResolveBehaviour::Instance()->UnregisterEvents();
}

MatchController::Characters MatchController::Players() const {
    return GameField ? GameField->Players() : Characters();
}

Ref<BallBehaviour> MatchController::Ball() const {
    return GameField ? GameField->Ball() : nullptr;
}

Ref<Collider> MatchController::HomeGoal() const {
    // Reads the field without a check, so it may be called only while the stadium exists.
    return GameField->HomeGoalCollider();
}

bool MatchController::BallHasOwner() const {
    return GameField && std::ranges::any_of(GameField->Players(),
                                            [](const auto& character) { return character && character->HasBall(); });
}

MatchController::Characters MatchController::BallOwners() const {
    // Players() returns its own vector, so erasing from it leaves the field's list alone, and
    // callers may change who owns the ball while they loop over the result.
    Characters owners = Players();
    std::erase_if(owners, [](const auto& character) { return !character || !character->HasBall(); });
    return owners;
}

int MatchController::RemainingMatchTime() const {
    // Rounds up, so a fraction still counts as a second: 90 seconds with 30 passed gives 60, and
    // 90.5 would give 61.
    return Math::CeilToInt(_matchTime - static_cast<float>(_matchStatistics.PassedTime));
}

int MatchController::ScoreToWin() {
    return GameConfig::Instance().ScoreToWin;
}

int MatchController::GetExtraTime() {
    return GameConfig::Instance().ExtraTimeMatchTypeTime;
}

void MatchController::PrepareMatch() {
    _log.Debug("Match Started.");
    State = GameState::Playing;
    CameraController::Instance()->ChangeToInGameCam();
    if (const Ref<AdController> ads = AdController::Instance())
        ads->ToggleBannerVisibility(false);
    // Cleared first so that a second call does not append to an older snapshot; it stays empty
    // when quests are off.
    _currentQuestProgresses.clear();
    if (const Ref<QuestController> quests = QuestController::TryInstance();
        quests && GameConfig::Instance().QuestsEnabled) {
        for (const auto& quest : quests->CurrentDailyQuestProgresses())
            _currentQuestProgresses.push_back(static_cast<int>(quest->DisplayProgress()));
    }
    // This count belongs to the class rather than to one character, so a value left from earlier
    // play would carry over into this match.
    CharacterBehaviour::BallOwners() = 0;
    // The ball stays fixed until KickOff unlocks it.
    LockBall(true);
}

void MatchController::StartMatch() {
    _log.Debug("Match started");
    if (const Ref<AdController> ads = AdController::Instance())
        ads->ToggleBannerVisibility(true);
    DragHandler::Instance()->SetActivityTracking(true);
    StartClock();
    KickOff();
    // Comes after KickOff, so goals, hits and transfers are handled from here on.
    RegisterEvents();
    MatchStarted.Raise();
    CollisionResolveBehaviour::Instance()->RegisterEvents();
    BallKeeperChanged.Raise(nullptr, Ball().Get());
    OrvGm::LiveTune().TakeSnapshot(FrameRateSnapshotSeconds);
    _stopWatch.Start();
}

// Serves both the first start and each restart after a goal. Setting State back to Playing is also
// what lets TogglePause work again after a celebration.
void MatchController::KickOff() {
    for (const Ref<CharacterBehaviour>& character : Players())
        character->StartTheMatch();
    DragHandler::Instance()->Toggle(true);
    State = GameState::Playing;
    LockBall(false);
    GoalCelebration = false;
    BallKeeperChanged.Raise(nullptr, Ball().Get());
    KickOffDone.Raise();
}

// These events are static and outlive the match, so a subscription added here needs its
// counterpart in UnregisterEvents.
void MatchController::RegisterEvents() {
    BallBehaviour::Goal.Subscribe(this, &MatchController::OnGoal);
    CharacterBehaviour::HitTheBall.Subscribe(this, &MatchController::OnBallHit);
    CollisionResolveBehaviour::SuccessfulTackle.Subscribe(this, &MatchController::OnSuccesfulTackle);
    CollisionResolveBehaviour::BallTransferred.Subscribe(this, &MatchController::OnBallTransferred);
    GameBaseController::PauseStateChanged.Subscribe(this, &MatchController::OnPauseStateChanged);
    GameBaseController::FocusStateChanged.Subscribe(this, &MatchController::OnFocusStateChanged);
    _log.Debug("Registered events.");
}

// Pause and focus stay, since coming back from an ad may be what opens the result.
void MatchController::UnregisterEvents() {
    BallBehaviour::Goal.Unsubscribe(this, &MatchController::OnGoal);
    CharacterBehaviour::HitTheBall.Unsubscribe(this, &MatchController::OnBallHit);
    CollisionResolveBehaviour::SuccessfulTackle.Unsubscribe(this, &MatchController::OnSuccesfulTackle);
    CollisionResolveBehaviour::BallTransferred.Unsubscribe(this, &MatchController::OnBallTransferred);
    _log.Debug("UNRegsitered events.");
}

void MatchController::StartClock() {
    // A Score match has no clock at all; its end comes from the score check after a goal.
    if (IsTimed())
        CoroutineController::StartCoroutine(MatchClock());
}

Routine MatchController::MatchClock() {
    while (!IsTimeUp()) {
        co_await Seconds(1);
        ++_matchStatistics.PassedTime;
        // A draw at full time extends the match once. With 60 seconds and 30 extra, a tie at tick
        // 60 makes the limit 90 and the loop goes on; at tick 90 _overTime is already set, so the
        // match ends even if still level.
        if (IsTimeUp() && _matchStatistics.Winner() == Side::None && !_overTime) {
            OverTime.Raise();
            _overTime = true;
            _matchTime += static_cast<float>(GetExtraTime());
        }
    }
    // Nobody may still hold the ball when it explodes, so the owners let go first.
    ReleaseBallFromAll();
    Ball()->ExplodeBall();
    TimeUp.Raise();
    EndMatch();
}

void MatchController::LockBall(bool locked) {
    // A kinematic body ignores forces and collisions' pushes, which holds the ball still; without
    // a ball this does nothing.
    if (const Ref<BallBehaviour> ball = Ball())
        ball->PhysicsBody()->SetKinematic(locked);
}

void MatchController::ReleaseBallFromAll() {
    // BallOwners() hands over a separate list, so clearing the characters' hold does not disturb
    // the loop.
    for (const Ref<CharacterBehaviour>& owner : BallOwners())
        owner->SetBallBehaviour(nullptr);
    const Ref<BallBehaviour> ball = Ball();
    // Raised before BallOwner is cleared below. Without a field the ball is null here, and
    // listeners get null for both arguments.
    BallKeeperChanged.Raise(nullptr, ball.Get());
    if (ball)
        ball->BallOwner = nullptr;
}

void MatchController::OnBallHit(CharacterBehaviour& character) {
    if (PlayerStatistics* statistics = _matchStatistics.Of(&character))
        ++statistics->Shoot;
    // A hit ends possession, whoever had the ball.
    ReleaseBallFromAll();
}

void MatchController::OnSuccesfulTackle(CharacterBehaviour& character, bool sliding) {
    if (PlayerStatistics* statistics = _matchStatistics.Of(&character))
        ++(sliding ? statistics->Slide : statistics->Tackle);
}

void MatchController::OnBallTransferred(CharacterBehaviour* current, CharacterBehaviour* next, BallBehaviour& ball) {
    BallKeeperChanged.Raise(next, &ball);
    // A loose ball has no new keeper, so there is nobody to switch to or to credit.
    if (!next)
        return;
    // A boid has no agent that could be handed over.
    if (GameConfig::Instance().CharacterSwitchEnabled && next->Side() == Side::Home && !GameController::BoidsEnabled())
        SwitchPlayer(*next);
    if (PlayerStatistics* statistics = _matchStatistics.Of(next)) {
        // Taking the ball from a holder counts as a steal and a possession; picking up a loose one
        // counts as a possession alone.
        statistics->Steal += current ? 1 : 0;
        ++statistics->BallPossession;
    }
}

void MatchController::SwitchPlayer(CharacterBehaviour& character) {
    const Ref<CharacterBehaviour> previous = _playerController->GetPlayer();
    // Without this check the character would be dismissed and then given to both the human and the
    // bots.
    if (previous == &character)
        return;
    // Both controllers let go before either takes over, so neither character has two at once.
    _playerController->DismissControl(*previous);
    _aiController->DismissControl(character);
    _playerController->AssumeControl(character);
    _aiController->AssumeControl(*previous);
    CameraController::Instance()->AdjustVcams(character, *Ball());
}

void MatchController::TogglePause(bool pause) {
    // During a celebration or after the end the time scale is left as it is, for pausing and
    // resuming alike.
    if (State == GameState::Playing)
        Time::SetScale(pause ? 0.0f : 1.0f);
}

void MatchController::OnPauseStateChanged(bool paused) {
    OnPresenceChanged(!paused, "Pause Changed " + Text::FromBool(paused), "OnPauseStateChanged");
}

void MatchController::OnFocusStateChanged(bool hasFocus) {
    OnPresenceChanged(hasFocus, "Focus Changed " + Text::FromBool(hasFocus), "OnFocusStateChanged");
}

void MatchController::OnPresenceChanged(bool present, const std::string& change, const char* handler) {
    // Pause and focus changes both arrive here, with paused already turned into absent. Coming
    // back while an ad is awaited opens the result panels, as the recovered case.
    TogglePause(!present);
    _log.Debug(change + " _waitingAd: " + Text::FromBool(_waitingAd), handler);
    if (_waitingAd && present) {
        _log.Debug("Waiting for interstitial, disabled OnAdStarted", handler);
        OpenEndGamePanels(true);
    }
}

} // namespace Game
