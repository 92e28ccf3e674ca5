/*
 * Assembles the runners of the coin rush, with their effects, their indicator and the graphs that
 * drive them. Player and bot share one base, a capsule with a reach trigger and a figure inside.
 * The player then gets a controller, a camera target and a coin; the bot gets an agent, a disposer
 * and a second state machine for its decisions. The graphs are built once and shared by the
 * runners that use them, so what belongs to a single runner has to live in its components.
 */
#include "content/coinrush/CoinRushTemplates.h"

#include "characters/PhysicsNames.h"
#include "characters/PlayerBodyBehaviour.h"
#include "characters/RagdollHelper.h"
#include "coinrush/CoinRushSceneData.h"
#include "coinrush/bots/CoinRushAgentController.h"
#include "coinrush/bots/States.h"
#include "coinrush/characters/CoinRushCameraTarget.h"
#include "coinrush/characters/CoinRushCharacterBehaviour.h"
#include "coinrush/characters/CoinRushCharacterDisposer.h"
#include "coinrush/characters/CoinRushPlayerController.h"
#include "coinrush/characters/CoinRushPlayerIndicator.h"
#include "content/characters/CharacterAnimation.h"
#include "content/characters/CharacterRig.h"
#include "content/characters/CharacterTemplates.h"
#include "content/characters/PhysicsTuning.h"
#include "content/effects/Effects.h"
#include "content/pitch/PitchDimensions.h"
#include "content/ui/theme/Theme.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/Assets.h"
#include "engine/core/Global.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "framework/OrvObjectPoolManager.h"

namespace Game::CoinRushTemplates {
namespace {

using namespace Engine;
using CoinRush::CharacterConfiguration;
using CoinRush::CharacterStats;
using Orvanta::OrvObjectPoolManager;

// These have to spell the names that the graphs below declare as parameters, since conditions and
// blends refer to them.
constexpr ParameterId Speed = "speed";
constexpr ParameterId Reset = "reset";
constexpr ParameterId Celebration = "celebration";
constexpr ParameterId MatchStarted = "matchStarted";
constexpr ParameterId Distance = "distance";

constexpr Vec3 PlayerStart{0.0f, 0.0f, -16.0f};
// One unit above the top of a figure that is 2 high.
constexpr float CoinHeight = 3.0f;

const Json& Tuning() {
    struct Loaded {
        Json Value = Assets::ReadJson("tuning/coinrush.json");
    };
    return Global<Loaded>().Value;
}

// `kind` names a block of the tuning file, "player" or "bot". Each call makes a new configuration.
std::shared_ptr<const CharacterConfiguration> Configuration(std::string_view kind) {
    const Json& block = Tuning()[kind];
    CharacterStats stats;
    stats.Manevuerability = Required(block, "manevuerability", &Json::AsFloat);
    stats.MaxRotationSpeed = Required(block, "maxRotationSpeed", &Json::AsFloat);
    stats.Acceleration = Required(block, "acceleration", &Json::AsFloat);
    stats.ReachingDistance = Required(block, "reachingDistance", &Json::AsFloat);
    stats.ChargeDuration = Required(block, "chargeDuration", &Json::AsFloat);
    // The thresholds stay in the order in which the file lists them.
    for (const Json& threshold : block["runningSpeedThresholds"].Items())
        stats.RunningSpeedThresholds.push_back(Expected(threshold.AsFloat(), "runningSpeedThresholds"));
    return std::make_shared<CharacterConfiguration>(CharacterConfiguration{std::move(stats)});
}

/// The capsule that runs, the reach that touches, and the dressed figure inside.
CoinRush::CoinRushCharacterBehaviour& BuildRunner(SceneObject& root, std::string_view kind) {
    // The size and the reach come from the match character's file, so both kinds of character have
    // the same capsules.
    const Json tuning = Assets::ReadJson("tuning/character.json");
    const Vec3 middle = Math::Up * (CharacterRig::Height * 0.5f);
    root.SetLayer(Layers::Named(LayerNames::Player));
    Rigidbody& body = root.Add<Rigidbody>();
    // Unlike the match character's, this body is not made kinematic, so forces and collisions move
    // it from the start.
    body.FreezeRotation = true;
    root.Add<CapsuleCollider>(middle, Required(tuning, "radius", &Json::AsFloat), CharacterRig::Height)
        .SetMaterial(PhysicsTuning::Material("Character"));

    const float reach = Required(tuning, "reach", &Json::AsFloat);
    SceneObject& trigger = root.AddChild("Reach");
    trigger.SetLayer(Layers::Named(LayerNames::PlayerTriggers));
    trigger.Add<CapsuleCollider>(middle, reach, CharacterRig::Height + reach).SetTrigger(true);

    // `BuildBot` finds the figure again by this name.
    SceneObject& figure = root.AddChild("Body");
    PlayerBodyBehaviour& look = CharacterTemplates::BuildFigure(figure, AnimationGraph());

    auto& runner = root.Add<CoinRush::CoinRushCharacterBehaviour>();
    runner.Parameters = Configuration(kind);
    runner.CharacterBody = &look;
    runner.RigidBody = &body;
    // This one plays the animation. A bot has another state machine on its root, so the two must
    // not be mixed up.
    runner.Animator = &figure.Require<StateMachine>();
    return runner;
}

void BuildIndicator(SceneObject& root) {
    CharacterTemplates::DressIndicator(root.Add<CoinRush::CoinRushPlayerIndicator>());
}

/// Plays its particles each time it is put out, and goes back to its pool once they are over.
class Burst : public Component {
public:
    // Runs again each time the pool puts the object out, so it must not count on a fresh one.
    void OnEnable() override {
        for (ParticleSystem* particles : Owner().GetAllInChildren<ParticleSystem>()) {
            // Clearing first removes what may be left of the last use.
            particles->Clear();
            particles->Play();
        }
        // The lambda captures nothing and takes the burst as an argument: arguments are copied
        // into the coroutine, while captures would be gone with the temporary lambda once it first
        // waits.
        StartRoutine([](Ref<Burst> self) -> Routine {
            co_await Seconds(Lifetime);
            // During the wait the burst may have been destroyed or already sent back, and it must
            // not be recycled twice.
            if (self && OrvObjectPoolManager::IsSpawned(self->Owner()))
                OrvObjectPoolManager::Recycle(self->Owner());
        }(this));
    }

private:
    // In seconds. The longest-lived particles here are the knock stars with at most 0.85, so they
    // have faded by then.
    static constexpr float Lifetime = 1.5f;
};

void BuildBurst(SceneObject& root) {
    Effects::AddPoof(root);
    Effects::AddKnockStars(root);
    root.Add<Burst>();
}

// Kept apart from `Templates`, which names `BuildPlayer`, because `BuildPlayer` itself needs this
// one. The burst's template is apart for the same reason, with `BuildBot`.
struct IndicatorTemplate {
    Template Value{"CoinRushIndicator", BuildIndicator};
};

struct BurstTemplate {
    Template Value{"CoinRushBurst", BuildBurst};
};

void BuildPlayer(SceneObject& root) {
    root.SetLocalPosition(PlayerStart);
    CoinRush::CoinRushCharacterBehaviour& runner = BuildRunner(root, "player");
    root.Add<CoinRush::CoinRushCameraTarget>();

    SceneObject& coin = root.AddChild("Coin", Math::Up * CoinHeight);
    coin.Add<SpriteRenderer>(Theme::Icon("coin")).Size = Vec2(2.0f);
    // Hidden at first; the controller gets the object and the time it is to last.
    coin.SetActive(false);

    auto& controller = root.Add<CoinRush::CoinRushPlayerController>();
    controller.SetCharacter(runner);
    controller.IndicatorTemplate = Global<IndicatorTemplate>().Value;
    controller.CoinObject = &coin;
    controller.CoinDuration = Required(Tuning(), "coinSeconds", &Json::AsFloat);
}

void BuildBot(SceneObject& root) {
    CoinRush::CoinRushCharacterBehaviour& runner = BuildRunner(root, "bot");
    runner.IsBot = true;
    // Goes on the root, while the figure keeps the machine for its animation. The agent below asks
    // the root for its own.
    root.Add<StateMachine>(DecisionGraph());

    SceneObject& figure = *root.FindDescendant("Body");
    SceneObject& hips = *figure.FindDescendant(CharacterRig::Hips);
    // Sits on the hips, where the ragdoll's chain of bodies begins, but its target is the whole
    // bot.
    auto& disposer = hips.Add<CoinRush::CoinRushCharacterDisposer>();
    disposer.Target = &root;
    disposer.DisposeDelay = Required(Tuning(), "disposeSeconds", &Json::AsFloat);
    disposer.Particle = Global<BurstTemplate>().Value;

    // Added last, since it is handed the runner, the disposer, the ragdoll and the decision
    // machine.
    auto& agent = root.Add<CoinRush::CoinRushAgentController>();
    agent.SetCharacter(runner);
    agent.Disposer = &disposer;
    agent.Ragdoll = &figure.Require<RagdollHelper>();
    agent.AiStateMachine = &root.Require<StateMachine>();
}

struct Templates {
    Template Player{"CoinRushPlayer", BuildPlayer};
    Template Bot{"CoinRushBot", BuildBot};
};

// The state takes the clip's name, so transitions lead to it by that name.
StateGraph::State Playing(const std::string& clip, std::vector<StateGraph::Transition> transitions = {}) {
    return {.Name = clip, .Motions = {CharacterAnimation::Clip(clip)}, .Transitions = std::move(transitions)};
}

StateGraph MakeAnimationGraph() {
    using enum ParameterType;
    StateGraph graph{.Name = "CoinRushCharacter", .Bones = CharacterAnimation::Bones()};
    graph.Parameters = {{"speed", Float},
                        {"reset", Trigger},
                        {"celebration", Trigger},
                        {"GetUpFromBack", Float},
                        {"GetUpFromBelly", Float}};
    // The numbers are the speeds at which a clip plays unmixed: a speed of 9 lies halfway between
    // running at 5 and sprinting at 13.
    const StateGraph::State locomotion{"Locomotion",
                                       {CharacterAnimation::Clip("Idle", 0), CharacterAnimation::Clip("Run", 5),
                                        CharacterAnimation::Clip("Sprint", 13)},
                                       Speed};
    // Cheering needs no trigger to end: its transition back has a time but no condition. Reset and
    // celebration work from any state, so a reset also cuts a cheer short.
    graph.Layers.push_back(
        {.States = {locomotion, Playing("Cheer", {{.To = "Locomotion", .Blend = 0.2f, .After = 1.0f}})},
         .FromAnyState = {{.To = "Locomotion", .When = {Condition::Is(Reset)}, .Blend = 0.1f},
                          {.To = "Cheer", .When = {Condition::Is(Celebration)}, .Blend = 0.2f}}});
    return graph;
}

// A state run by a `Behaviour` instead of a clip.
template <class Behaviour>
StateGraph::State Running(std::string name, std::vector<StateGraph::Transition> transitions) {
    // A factory and not an object, because all bots share the graph and each needs a behaviour of
    // its own.
    return {.Name = std::move(name), .Transitions = std::move(transitions), .Behaviour = [] {
                return std::make_unique<Behaviour>();
            }};
}

// Two distances keep a bot from wavering. With, say, 5 to flee and 8 to chase, a bot at 6 goes on
// with what it is doing: it is not near enough to start fleeing nor far enough to stop. The chase
// distance must therefore not be the smaller one, or both transitions would hold in between.
StateGraph MakeDecisionGraph() {
    using enum ParameterType;
    const Json& decisions = Tuning()["decisions"];
    const float flee = Required(decisions, "fleeWithin", &Json::AsFloat);
    const float chase = Required(decisions, "chaseBeyond", &Json::AsFloat);
    StateGraph graph{.Name = "CoinRushBot"};
    graph.Parameters = {{"matchStarted", Bool}, {"distance", Float}, {"reset", Trigger}};
    const Condition started = Condition::Is(MatchStarted);
    // From "Wait", "Avoid" is listed ahead of "Chase", whose one condition also holds when the
    // player is near. From any state, a bot goes back to waiting on a reset or while the match has
    // not started.
    graph.Layers.push_back(
        {.States = {{.Name = "Wait",
                     .Transitions = {{"Avoid", {started, Condition::Below(Distance, flee)}}, {"Chase", {started}}}},
                    Running<CoinRush::Chase>("Chase", {{"Avoid", {Condition::Below(Distance, flee)}}}),
                    Running<CoinRush::Avoid>("Avoid", {{"Chase", {Condition::Above(Distance, chase)}}})},
         .FromAnyState = {{.To = "Wait", .When = {Condition::Is(Reset)}, .Restarts = true},
                          {"Wait", {Condition::Not(MatchStarted)}}}});
    return graph;
}

} // namespace

const Template& Player() {
    return Global<Templates>().Player;
}

const Template& Bot() {
    return Global<Templates>().Bot;
}

// The graph is made once and handed out as const, so all figures can play from it.
std::shared_ptr<const StateGraph> AnimationGraph() {
    struct Shared {
        std::shared_ptr<const StateGraph> Value = std::make_shared<StateGraph>(MakeAnimationGraph());
    };
    return Global<Shared>().Value;
}

// This `Shared` is a different type from the one in `AnimationGraph`, as each is local to its
// function; the two globals therefore do not clash.
std::shared_ptr<const StateGraph> DecisionGraph() {
    struct Shared {
        std::shared_ptr<const StateGraph> Value = std::make_shared<StateGraph>(MakeDecisionGraph());
    };
    return Global<Shared>().Value;
}

// Adds everything below one object, so the points move and go with the stage.
void AddSceneData(SceneObject& stage) {
    SceneObject& root = stage.AddChild("CoinRushPoints");
    auto& data = root.Add<CoinRush::CoinRushSceneData>();
    // A grid over the play area, whose corners are the farthest a bot can get.
    constexpr float Across = PitchDimensions::GroundHalfWidth * 0.4f - 1.0f;
    // A share of the ground less a margin of 1: a half length of 40 would give 40 * 0.55 - 1 = 21,
    // with rows at -21, -10.5, 0, 10.5 and 21.
    constexpr float Along = PitchDimensions::GroundHalfLength * 0.55f - 1.0f;
    // Five rows of three make 15 points, listed row by row from the far negative z.
    for (const float z : {-Along, -Along / 2, 0.0f, Along / 2, Along}) {
        for (const float x : {-Across, 0.0f, Across})
            data.Waypoints.emplace_back(&root.AddChild("Waypoint", {x, 0.0f, z}));
    }
    // Stands at the origin of the points, in the middle of the grid.
    data.MockPlayer = &root.AddChild("MockPlayer");
}

} // namespace Game::CoinRushTemplates
