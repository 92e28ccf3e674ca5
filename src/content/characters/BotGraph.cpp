/*
 * Builds the state graph by which a bot chooses what to do. `Overriding` holds the transitions
 * that apply in whatever state the bot is, and `OpenPlay` makes the ordered choices shared by the
 * playing states. `MakeBotGraph` calls `OpenPlay` with different limits and fallbacks, so that
 * starting a chase, giving it up and coasting afterwards behave differently. States are linked by
 * name, so each target must match a state's name exactly.
 */
#include "content/characters/BotGraph.h"

#include "characters/botai/states/Attack.h"
#include "characters/botai/states/CallForPass.h"
#include "characters/botai/states/ChaseTarget.h"
#include "characters/botai/states/Defend.h"
#include "characters/botai/states/Dribble.h"
#include "characters/botai/states/EnjoyGoal.h"
#include "characters/botai/states/HoldPosition.h"
#include "characters/botai/states/Idle.h"
#include "characters/botai/states/RandomRun.h"
#include "characters/botai/states/TossTheBallAway.h"
#include "engine/core/Assets.h"

namespace Game {
namespace {

using namespace Engine;
using enum StateMachineParameters;
using Transitions = std::vector<StateGraph::Transition>;

Condition Is(StateMachineParameters parameter) {
    return Condition::Is(IdOf(parameter));
}

Condition Not(StateMachineParameters parameter) {
    return Condition::Not(IdOf(parameter));
}

/// What holds in whatever state the bot is. The first match wins.
Transitions Overriding() {
    // Order decides here: with `MatchEnded` and `Happy` both set the bot goes to RandomRun, and
    // with `MatchEnded` alone to EnjoyGoal. The entries for None come first so that a tackled or
    // unready bot does not celebrate.
    return {{"None", {Is(Hybernate)}},
            {"None", {Is(Hybernating)}},
            {"None", {Not(Ready)}},
            {"None", {Is(Tackled)}},
            {"RandomRun", {Is(MatchEnded), Is(Happy)}},
            {"EnjoyGoal", {Is(MatchEnded)}},
            {"EnjoyGoal", {Is(Goal)}},
            {"None", {Not(MatchStarted)}},
            {.To = "Idle", .When = {Is(Reset)}, .Restarts = true},
            {.To = "Idle", .When = {Is(ShotFired)}, .Restarts = true}};
}

/// The choices of open play. A defender for whom the ball is beyond `reach`, in both its measures, goes to `fallBack`.
Transitions OpenPlay(const Json& reach, const std::string& fallBack) {
    // The order below narrows each choice. HoldPosition, for instance, asks only for
    // `TeamHasBall`, but forwards have already left through Attack, so it is left to defenders.
    const Condition forward = Is(AssignedOffensivePlayer);
    const Condition defender = Not(AssignedOffensivePlayer);
    const Condition upfield =
        Condition::Above(IdOf(BallFieldPosPercentage), Required(reach, "ballDepth", &Json::AsFloat));
    // Both limits must be exceeded. A ball deep enough upfield but still closer than
    // `ballDistance` fails this one, so the defender drops through to ChaseTarget.
    const Condition distant = Condition::Above(IdOf(TargetDistance), Required(reach, "ballDistance", &Json::AsFloat));
    // A defender dribbles while it charges, since TossTheBallAway would not get a standing one going.
    return {{"TossTheBallAway", {Is(HasBall), defender, Is(FullCharged)}},
            {"Dribble", {Is(HasBall)}},
            {"CallForPass", {Is(TeamHasBall), forward, Is(TeamHasPlayer)}},
            {"Attack", {Is(TeamHasBall), forward}},
            {"HoldPosition", {Is(TeamHasBall)}},
            {fallBack, {Is(HasTarget), defender, upfield, distant}},
            {"ChaseTarget", {Is(HasTarget)}}};
}

// Stores a factory rather than a behaviour, so the constant graph can be shared while each call
// makes a fresh `Behaviour`.
template <class Behaviour>
StateGraph::State Running(std::string name, Transitions transitions) {
    return {.Name = std::move(name), .Transitions = std::move(transitions), .Behaviour = [] {
                return std::make_unique<Behaviour>();
            }};
}

} // namespace

std::shared_ptr<const StateGraph> MakeBotGraph() {
    using namespace BotStates;
    const Json tuning = Assets::ReadJson("tuning/defenders.json");
    // For a bot that is not chasing: a ball beyond the limits leaves a defender in HoldPosition.
    const Transitions play = OpenPlay(tuning["startChasing"], "HoldPosition");
    // Has no condition, so None, EnjoyGoal and RandomRun give way to Idle as soon as no overriding
    // transition holds them. Idle then picks from open play.
    const Transitions rethink{{"Idle"}};

    // A defender that gives up a chase runs on for a moment before it turns back.
    Transitions coast = OpenPlay(tuning["startChasing"], "Defend");
    // Must go in front. While the ball stays out of reach, the list's own fallback names Defend
    // again, which keeps the defender coasting; this entry ends that once the time is up. A ball
    // that comes within `startChasing` before then resumes the chase.
    coast.insert(coast.begin(),
                 {.To = "HoldPosition", .When = {Not(HasBall)}, .After = tuning["coastSeconds"].AsFloat()});

    auto graph = std::make_shared<StateGraph>(StateGraph{.Name = "Bot"});
    // Taken from the `BotParameters` table, so a new parameter needs no line here.
    for (const BotParameter& parameter : BotParameters)
        graph->Parameters.push_back({std::string(parameter.Name), parameter.Type});
    // ChaseTarget alone uses the `stopChasing` limits. Setting them apart from `startChasing`
    // keeps a ball near one limit from flipping a defender between chasing and holding.
    graph->Layers.push_back({.States = {{.Name = "None", .Transitions = rethink},
                                        Running<Idle>("Idle", play),
                                        Running<Dribble>("Dribble", play),
                                        Running<TossTheBallAway>("TossTheBallAway", play),
                                        Running<CallForPass>("CallForPass", play),
                                        Running<Attack>("Attack", play),
                                        Running<HoldPosition>("HoldPosition", play),
                                        Running<ChaseTarget>("ChaseTarget", OpenPlay(tuning["stopChasing"], "Defend")),
                                        Running<Defend>("Defend", coast),
                                        Running<EnjoyGoal>("EnjoyGoal", rethink),
                                        Running<RandomRun>("RandomRun", rethink)},
                             .FromAnyState = Overriding()});
    return graph;
}

} // namespace Game
