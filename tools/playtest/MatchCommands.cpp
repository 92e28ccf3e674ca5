/*
 * Reports on the game being played and drives it, for matches and for Coin Rush alike. `match`
 * only reads the state, while `kickoff`, `autoplay` and `goal` run frames through the driver until
 * a condition holds, and throw a `CommandError` when the wait is in vain. Autoplay first waits for
 * the kick-off, then lets a scripted player move a thumb before each frame. Both kinds of game
 * describe their characters with largely the same keys, so that a reader can treat them alike.
 */
#include "characters/AnimationBehaviour.h"
#include "characters/CharacterBehaviour.h"
#include "characters/CurrentMatch.h"
#include "coinrush/CoinRushController.h"
#include "coinrush/CoinRushSpawnController.h"
#include "coinrush/bots/CoinRushAgentController.h"
#include "coinrush/characters/CoinRushCharacterBehaviour.h"
#include "engine/animation/StateMachine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "match/BallBehaviour.h"
#include "match/GameFieldBehaviour.h"
#include "match/SceneController.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"
#include "playtest/MatchPlayer.h"
#include "playtest/Outfit.h"
#include "playtest/Thumb.h"

namespace Playtest {

using namespace Engine;
using namespace Game;

namespace {

// Indexed by the number of a character's state, so the order must follow that enum. The Coin Rush
// description below picks from the same words.
constexpr std::array StateNames = {"Idle", "Running", "Dribbling", "Sliding", "Tackled"};

// These waits count seconds on the driver's virtual clock, not real ones. At 60 frames a second,
// 30 seconds come to about 1800 frames.
constexpr double KickOffWaitSeconds = 30;
constexpr double LongestPlaySeconds = 600;
constexpr double GoalWaitSeconds = 1;
constexpr float SpeedIntoNet = 10.0f;

Json Describe(Vec3 point) {
    return Json::Array().Add(point.x).Add(point.y).Add(point.z);
}

/// The numbers that upgrades and items change.
Json Describe(const CharacterStats& stats) {
    return Json::Object({{"baseSpeed", stats.BaseSpeed},
                         {"boostSpeed", stats.BoostSpeed},
                         {"shootingPower", stats.ShootingPower},
                         {"tacklePriority", stats.TacklePriority}});
}

/// The state of the animation's first layer; null without a state machine.
Json DescribeAnimation(const Ref<StateMachine>& animator) {
    return animator ? Json(std::string(animator->StateName())) : Json();
}

// The animation is optional, so its state is null when the character has no animation or no state
// machine. The hat and the uniform can be read without a check, because `DescribeOutfit` sets both
// keys even for a null body.
Json Describe(const CharacterBehaviour& character) {
    const Json outfit = DescribeOutfit(character.Body.Get());
    const Ref<AnimationBehaviour> animation = character.Animation();
    return Json::Object({{"side", character.Side() == Side::Home ? "home" : "away"},
                         {"human", !character.IsBot()},
                         {"state", StateNames.at(static_cast<size_t>(character.State()))},
                         {"animation", DescribeAnimation(animation ? animation->Owner().Get<StateMachine>() : nullptr)},
                         {"position", Describe(character.Owner().Position())},
                         {"speed", glm::length(character.PhysicsBody()->Velocity())},
                         {"hasBall", character.HasBall()},
                         {"stats", Describe(character.Stats())},
                         {"hat", outfit["hat"]},
                         {"uniform", outfit["uniform"]}});
}

/// A Coin Rush runner, in the terms of a match's: the player is the home side, and a bot knocked down is tackled.
Json Describe(const CoinRush::CoinRushCharacterBehaviour& runner) {
    const Json outfit = DescribeOutfit(runner.CharacterBody.Get());
    // Being knocked down outranks moving, so a bot that still slides along the ground counts as
    // tackled. A runner without an agent is told apart by its movement alone. No `stats` are
    // given, and `hasBall` is there only to match the other description.
    const auto* agent = runner.Owner().Get<CoinRush::CoinRushAgentController>();
    const char* state = agent && agent->IsKnockedDown() ? "Tackled" : runner.IsMoving() ? "Running" : "Idle";
    return Json::Object({{"side", runner.IsBot ? "away" : "home"},
                         {"human", !runner.IsBot},
                         {"state", state},
                         {"animation", DescribeAnimation(runner.Animator)},
                         {"position", Describe(runner.Owner().Position())},
                         {"speed", runner.RigidBody ? glm::length(runner.RigidBody->Velocity()) : 0.0f},
                         {"hasBall", false},
                         {"hat", outfit["hat"]},
                         {"uniform", outfit["uniform"]}});
}

/// Those of the Coin Rush on the pitch, the player first; none when there is none, though its controller stays.
Json DescribeCoinRush() {
    Json runners = Json::Array();
    const Ref<SceneController> scene = SceneController::TryInstance();
    const Ref<CoinRush::CoinRushController> rush = scene ? scene->CoinRushController() : nullptr;
    const Ref<CoinRush::CoinRushCharacterBehaviour> player = rush ? rush->Player() : nullptr;
    // An inactive player or a missing spawn controller means that no Coin Rush is on. The empty
    // list matters to `DescribeMatch`, which then turns to the characters of a match.
    if (!player || !player->Owner().ActiveInHierarchy() || !rush->SpawnController)
        return runners;
    runners.Add(Describe(*player));
    for (const Ref<CoinRush::CoinRushCharacterBehaviour>& bot : rush->SpawnController->Bots()) {
        if (bot && bot->Owner().ActiveInHierarchy())
            runners.Add(Describe(*bot));
    }
    return runners;
}

// Works without a match too: the score is then 0 to 0, and the ball, the remaining time and the
// scale are null.
Json DescribeMatch(Driver&, const Arguments&) {
    const Ref<MatchController> match = CurrentMatch();
    Json characters = DescribeCoinRush();
    if (characters.Size() == 0) {
        // With no current match, this falls back to whatever characters the match controller's
        // static list holds. Empty entries are skipped in both cases.
        for (const Ref<CharacterBehaviour>& character : match ? match->Players() : MatchController::Characters()) {
            if (character)
                characters.Add(Describe(*character));
        }
    }
    return Json::Object({{"playing", MatchPlayer::IsUnderWay()},
                         {"score", match ? MatchPlayer().Score() : Json::Array().Add(0).Add(0)},
                         {"ball", match && match->Ball() ? Describe(match->Ball()->Owner().Position()) : Json()},
                         {"characters", characters},
                         {"remaining", match ? Json(match->RemainingMatchTime()) : Json()},
                         {"scale", match && match->GameField ? Json(match->GameField->Scale().z) : Json()}});
}

// Play has begun once a scripted player can be had for it, so this serves a match and a Coin Rush
// with one condition. The arguments are ignored, which lets `Autoplay` pass on its own.
Json AwaitKickOff(Driver& driver, const Arguments&) {
    const auto waited =
        driver.RunUntil([] { return ScriptedPlayer::ForPlayUnderWay() != nullptr; }, KickOffWaitSeconds);
    if (!waited)
        throw CommandError("play has not begun");
    return Json::Object({{"waited", *waited}});
}

// With a number of seconds, running out of time is a normal end: `autoplay 20` answers with the
// score so far and 20 seconds. Without one, play must end by itself within 600 seconds, or the
// command fails. The wait for the kick-off comes on top of either limit.
Json Autoplay(Driver& driver, const Arguments& arguments) {
    AwaitKickOff(driver, arguments);
    const bool limited = arguments.Count() > 0;
    const double limit = limited ? arguments.Seconds(0) : LongestPlaySeconds;
    const std::unique_ptr<ScriptedPlayer> player = ScriptedPlayer::ForPlayUnderWay();
    // Lives only as long as this command. Its destructor lifts the finger even when the wait
    // throws, so no touch stays behind for the next command.
    Thumb thumb;
    // More than a condition: each call that finds play still going on also makes the player's move
    // for the coming frame. The end is tested first, so nothing is steered once play is over.
    const auto playOn = [&] {
        if (player->HasPlayEnded())
            return true;
        player->Act(thumb);
        return false;
    };
    const std::optional<double> seconds = driver.RunUntil(playOn, limit);
    if (!seconds && !limited)
        throw CommandError("play does not end");
    return Json::Object({{"score", player->Score()}, {"seconds", seconds.value_or(limit)}});
}

Json ScoreGoal(Driver& driver, const Arguments& arguments) {
    const std::string& side = arguments.Word(0);
    if (side != "home" && side != "away")
        throw CommandError(side + " is neither home nor away");
    // This check also guards the lines below, since play can be under way only if there is a
    // current match.
    if (!MatchPlayer::IsUnderWay())
        throw CommandError("the ball is not in play");

    MatchController& match = *CurrentMatch();
    const GameFieldBehaviour& field = *match.GameField;
    const bool home = side == "home";
    // The ball must be free before it is moved, so that no character still holds it when it is
    // placed in the goal.
    match.ReleaseBallFromAll();
    BallBehaviour& ball = *match.Ball();
    // A goal for home goes into the away goal, and the other way round. The ball starts at the
    // centre of the goal's collider with a speed of 10, against `HomeDirection` for home and along
    // it for away. The game's own rules then have to notice the goal.
    ball.Owner().SetPosition((home ? field.AwayGoalCollider() : field.HomeGoalCollider())->WorldBounds().Center());
    ball.PhysicsBody()->SetVelocity(field.HomeDirection() * (home ? -SpeedIntoNet : SpeedIntoNet));
    // Waits for the game itself to declare the goal, so the score in the answer is one that it has
    // counted.
    if (!driver.RunUntil([&] { return match.State == GameState::Goal; }, GoalWaitSeconds))
        throw CommandError("the goal was not given");
    return Json::Object({{"score", MatchPlayer().Score()}});
}

} // namespace

void AddMatchCommands(CommandTable& commands) {
    commands["match"] = DescribeMatch;
    commands["kickoff"] = AwaitKickOff;
    commands["autoplay"] = Autoplay;
    commands["goal"] = ScoreGoal;
}

} // namespace Playtest
