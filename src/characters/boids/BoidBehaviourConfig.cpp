/*
 * Turns a situation on the pitch into a steering wish. FromJson reads which behaviour belongs to
 * which situation; a Calculate method then takes the behaviour of its situation, with a draw where
 * two are given, and runs the function that GetCalculationMethod finds for it. Those functions
 * read the brain's shared context and the boid, and answer with a velocity and four rule weights.
 * Calculating is not free of effects: GivePass, TakeShot and SlideToEnemy can set off a shot or a
 * slide on the way, so a call should stand for one decision.
 */
#include "characters/boids/BoidBehaviourConfig.h"

#include "characters/CharacterBehaviour.h"
#include "characters/boids/AIBrain.h"
#include "characters/boids/IBoid.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "match/BallBehaviour.h"

#include <array>
#include <limits>

namespace Game {

using namespace Engine;

namespace {

// Charge that SlideToEnemy asks for before a slide. GivePass does not read it, but relies on
// PassReady in the boid's context.
constexpr float PassReadyCharge = 0.7f;
constexpr float PassAngle = 20.0f;           ///< Degrees off its facing within which a pass goes.
constexpr float PassLeadShare = 0.4f;        ///< Of the passer's shooting distance, ahead of the receiver.
constexpr float PassWithoutReceiver = 5.0f;  ///< Along the pitch, when nobody is ahead.
constexpr float ShotAngle = 15.0f;           ///< Degrees off its facing within which a shot goes.
constexpr float ShotReachShare = 0.9f;       ///< Of the shooting distance, within which the goal must be.
constexpr float GoalArrivalDistance = 10.0f; ///< Along the pitch from the goal, where running at it ends.
constexpr float SupporterLead = 3.0f;        ///< Ahead of the carrier, along z.
constexpr float SlideReach = 10.0f;          ///< An opponent nearer than this may be slid at.
constexpr float CelebrationCentre = 10.0f;   ///< The scorer brakes once this near the middle line.
constexpr float StandingScorerSpeed = 1.0f;  ///< Slower than this, team-mates stop running to the scorer.
constexpr int ChanceDraws = 100;

// The spellings that the configuration may use. A new behaviour needs an entry here and a case in
// GetCalculationMethod, and the array size must grow with it: a spare slot would hold a null name,
// which cannot be compared with a string.
constexpr std::array<std::pair<const char*, Behaviours>, 12> Names{{
    {"RunToBall", Behaviours::RunToBall},
    {"RunToBaller", Behaviours::RunToBaller},
    {"CloseTheGap", Behaviours::CloseTheGap},
    {"AttackToSupporter", Behaviours::AttackToSupporter},
    {"GivePass", Behaviours::GivePass},
    {"TakeShot", Behaviours::TakeShot},
    {"RunWithBaller", Behaviours::RunWithBaller},
    {"RunToGoal", Behaviours::RunToGoal},
    {"RequestPass", Behaviours::RequestPass},
    {"AttackToCloseEnemy", Behaviours::AttackToCloseEnemy},
    {"Celebration", Behaviours::Celebration},
    {"SlideToEnemy", Behaviours::SlideToEnemy},
}};

// The match is exact, including upper and lower case. A value that is missing or not a string
// leaves `name` empty, which equals no entry, so it ends as nullopt just like an unknown name.
std::optional<Behaviours> BehaviourNamed(const Json& json) {
    const std::optional<std::string> name = json.AsString();
    for (const auto& [known, behaviour] : Names) {
        if (name == known)
            return behaviour;
    }
    return std::nullopt;
}

// All four parts are required; a single missing bound or unknown name rejects the whole entry
// instead of falling back to a default.
std::optional<ChancedBehaviour> ChancedFromJson(const Json& json) {
    const std::optional<Behaviours> fallback = BehaviourNamed(json["default"]);
    const std::optional<Behaviours> alternative = BehaviourNamed(json["alternative"]);
    const std::optional<int> from = json["when"][0].AsInt();
    const std::optional<int> to = json["when"][1].AsInt();
    if (!fallback || !alternative || !from || !to)
        return std::nullopt;
    return ChancedBehaviour{*from, *to, *fallback, *alternative};
}

bool IsHome(const CharacterBehaviour& character) {
    return character.Side() == Side::Home;
}

// A missing object counts as standing at the origin, so callers can do sums with goals without
// checking them first.
Vec3 PositionOf(const Ref<SceneObject>& object) {
    return object ? object->Position() : Vec3{};
}

// Any side other than Home is treated as Away here and in OwnGoal.
Vec3 OpponentGoal(const BrainContext& context, const CharacterBehaviour& character) {
    return PositionOf(IsHome(character) ? context.AwayGoalTransform : context.HomeGoalTransform);
}

Vec3 OwnGoal(const BrainContext& context, const CharacterBehaviour& character) {
    return PositionOf(IsHome(character) ? context.HomeGoalTransform : context.AwayGoalTransform);
}

// Null for a character that is on neither side, which callers must check before looping.
const std::vector<Ref<CharacterBehaviour>>* Opponents(const BrainContext& context,
                                                      const CharacterBehaviour& character) {
    switch (character.Side()) {
    case Side::Home: return &context.AwayPlayers;
    case Side::Away: return &context.HomePlayers;
    default: return nullptr;
    }
}

// Compares straight distances from `p` and skips empty entries. Starting from infinity lets the
// first real opponent win, and the strict comparison keeps the earlier one on a tie. Null when
// there is no opponent to find.
Ref<CharacterBehaviour> FindClosestEnemy(const BrainContext& context, const CharacterBehaviour& character, Vec3 p) {
    const auto* opponents = Opponents(context, character);
    if (!opponents)
        return nullptr;
    Ref<CharacterBehaviour> closest;
    float closestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<CharacterBehaviour>& opponent : *opponents) {
        if (!opponent)
            continue;
        const float distance = glm::distance(opponent->Owner().Position(), p);
        if (distance < closestDistance) {
            closest = opponent;
            closestDistance = distance;
        }
    }
    return closest;
}

// Dropping the sign makes a limit count to both sides: with PassAngle at 20, a target 15 degrees
// to the left or right passes, and one at 25 does not.
float AngleFromFacing(const CharacterBehaviour& character, Vec3 direction) {
    return std::abs(Math::SignedAngle(character.Owner().Forward(), direction, Math::Up));
}

/// Nought for the boid that is nearest to the ball, whom nothing should hold back from it.
float Restraint(const AIBrain& brain, const IBoid& boid) {
    return brain.GetContext().ClosestBoidToBall == &boid ? 0.0f : 1.0f;
}

// The boid nearest to the ball gets zero for every rule, so neither mates nor bounds pull it off
// its line. Without a ball the result is empty, weights included.
RuleSetResult RunToBall(AIBrain& brain, IBoid& boid) {
    const BrainContext& context = brain.GetContext();
    if (!context.Ball)
        return {};
    const float c = Restraint(brain, boid);
    return ReturnRuleSetResult(context.Ball->Owner().Position() - boid.GetPosition(), 0, c, c, c);
}

// Unlike in RunToBall, the bounds keep their full weight even for the boid nearest to the ball.
// With no carrier the target is the origin.
RuleSetResult RunToBaller(AIBrain& brain, IBoid& boid) {
    const Ref<CharacterBehaviour> baller = brain.GetContext().Baller;
    const Vec3 target = baller ? baller->Owner().Position() : Vec3{};
    const float c = Restraint(brain, boid);
    return ReturnRuleSetResult(target - boid.GetPosition(), 0, c, c, 1);
}

// Stands between the ball and its own goal, at the midpoint: with the ball at z 20 and the goal at
// z -50 it heads for z -15. Without a ball it wishes for nothing, yet the flocking rules still
// steer it.
RuleSetResult CloseTheGap(AIBrain& brain, IBoid& boid) {
    const BrainContext& context = brain.GetContext();
    if (!context.Ball)
        return ReturnRuleSetResult({}, 0, 1, 1, 1);
    const Vec3 middle = (context.Ball->Owner().Position() + OwnGoal(context, boid.GetCharacter())) * 0.5f;
    return ReturnRuleSetResult(middle - boid.GetPosition(), 0, 1, 1, 1);
}

// When no team-mate carries the ball, the wish is the boid's present velocity, so it keeps its
// course while the rules adjust it.
RuleSetResult AttackToSupporter(AIBrain& brain, IBoid& boid) {
    const Ref<CharacterBehaviour> baller = brain.GetContext().Baller;
    if (baller && baller->Team() == boid.GetCharacter().Team())
        return ReturnRuleSetResult(baller->Owner().Position() + Vec3{0, 0, SupporterLead} - boid.GetPosition(), 0, 1, 1,
                                   1);
    return ReturnRuleSetResult(boid.GetVelocity(), 0, 1, 1, 1);
}

// Looks for a team-mate to play to and steers towards the point where the ball should meet him.
// Home plays towards growing z and the others towards falling z, which decides what counts as
// ahead.
RuleSetResult GivePass(AIBrain& brain, IBoid& boid) {
    CharacterBehaviour& character = boid.GetCharacter();
    const Vec3 p = boid.GetPosition();
    const Vec3 forward = character.Owner().Forward();
    const bool home = IsHome(character);
    const float lead = character.ShootDistance() * PassLeadShare;
    for (IBoid* mate : brain.GetBoids()) {
        if (mate == &boid)
            continue;
        // The lead point is tested, not the mate himself: with a shooting distance of 20 it lies 8
        // in front of him, so a mate slightly behind who faces forward can still qualify.
        const Vec3 point = mate->GetPosition() + mate->GetCharacter().Owner().Forward() * lead;
        if (home ? point.z <= p.z : point.z >= p.z)
            continue;
        const Vec3 velocity = point - p;
        const BoidContext situation = boid.GetContext();
        if (situation.HasBall && situation.PassReady && AngleFromFacing(character, velocity) < PassAngle)
            boid.TakeShot();
        // The first mate who qualifies ends the search, in the order of the brain's list and not
        // by distance, whether or not the pass was played. Until the boid faces the point closely
        // enough, this velocity turns it there.
        return ReturnRuleSetResult(velocity, 0, 1, 1, 1);
    }
    return ReturnRuleSetResult({forward.x, forward.y, home ? PassWithoutReceiver : -PassWithoutReceiver}, 0, 1, 1, 1);
}

// Runs at the goal and shoots on the way once it has the ball, is ready, is near enough and faces
// the goal. Nearness counts along z alone: a shooting distance of 20 allows a shot from less than
// 18. The bounds weigh nothing, so they cannot push it back from the goal line.
RuleSetResult TakeShot(AIBrain& brain, IBoid& boid) {
    CharacterBehaviour& character = boid.GetCharacter();
    const Vec3 p = boid.GetPosition();
    const Vec3 target = OpponentGoal(brain.GetContext(), character);
    const Vec3 velocity = target - p;
    const BoidContext situation = boid.GetContext();
    if (situation.HasBall && std::abs(target.z - p.z) < character.ShootDistance() * ShotReachShare &&
        situation.ShootReady && AngleFromFacing(character, velocity) < ShotAngle)
        boid.TakeShot();
    return ReturnRuleSetResult(velocity, 0, 1, 1, 0);
}

// The target trails the carrier by AttackerFollowDistance, against his facing. Separation weighs
// 1.5, more than in any other behaviour, which spreads out the followers who share this one point.
RuleSetResult RunWithBaller(AIBrain& brain, IBoid& boid) {
    const Ref<CharacterBehaviour> baller = brain.GetContext().Baller;
    const Vec3 behind =
        baller ? baller->Owner().Position() - baller->Owner().Forward() * brain.Parameters().AttackerFollowDistance
               : Vec3{};
    return ReturnRuleSetResult(behind - boid.GetPosition(), 0, 1.5f, 1, 1);
}

// Within 10 of the goal along z the wish drops to zero, leaving the boid to its own velocity and
// the rules. The low weight of the bounds lets it come close to the edge.
RuleSetResult RunToGoal(AIBrain& brain, IBoid& boid) {
    const Vec3 goal = OpponentGoal(brain.GetContext(), boid.GetCharacter());
    const Vec3 p = boid.GetPosition();
    const Vec3 velocity = std::abs(goal.z - p.z) < GoalArrivalDistance ? Vec3{} : goal - p;
    return ReturnRuleSetResult(velocity, 0, 1, 1, 0.2f);
}

// Heads for the average of the opponents' goal and their players, with the goal counting as one
// more player: a goal at z 50 and opponents at z 10 and 30 give z 30. No other behaviour here
// gives cohesion any weight.
RuleSetResult RequestPass(AIBrain& brain, IBoid& boid) {
    const BrainContext& context = brain.GetContext();
    const CharacterBehaviour& character = boid.GetCharacter();
    Vec3 sum = OpponentGoal(context, character);
    float count = 1;
    if (const auto* opponents = Opponents(context, character)) {
        for (const Ref<CharacterBehaviour>& opponent : *opponents) {
            if (opponent)
                sum += opponent->Owner().Position();
        }
        count += static_cast<float>(opponents->size());
    }
    return ReturnRuleSetResult(sum / count - boid.GetPosition(), 1, 1, 1, 1);
}

RuleSetResult AttackToCloseEnemy(AIBrain& brain, IBoid& boid) {
    const Vec3 p = boid.GetPosition();
    const Ref<CharacterBehaviour> enemy = FindClosestEnemy(brain.GetContext(), boid.GetCharacter(), p);
    return ReturnRuleSetResult(enemy ? enemy->Owner().Position() - p : Vec3{}, 0, 1, 1, 1);
}

// Braking works by wishing for the reverse of the present velocity, since the wish is added to it.
// A side that did not score brakes at once; the scorer runs to the middle between the goals, and
// his team-mates run to him until he stands.
RuleSetResult Celebration(AIBrain& brain, IBoid& boid) {
    CharacterBehaviour& character = boid.GetCharacter();
    const Vec3 p = boid.GetPosition();
    const Vec3 v = boid.GetVelocity();
    const RuleSetResult brake = ReturnRuleSetResult(-v, 0, 0, 0, 1);
    if (brain.GetScoreSide() != character.Side() || brain.GetScoreSide() == Side::None)
        return brake;
    const Ref<CharacterBehaviour> scorer = brain.GetScorerChar();
    if (!scorer)
        return ReturnRuleSetResult({}, 0, 1, 1, 1);
    if (scorer == &character) {
        if (std::abs(p.z) < CelebrationCentre)
            return brake;
        const BrainContext& context = brain.GetContext();
        const Vec3 middle = (PositionOf(context.HomeGoalTransform) + PositionOf(context.AwayGoalTransform)) * 0.5f;
        return ReturnRuleSetResult(middle - p, 0, 1, 1, 1);
    }
    const Rigidbody* scorerBody = scorer->PhysicsBody().Get();
    if (!scorerBody || glm::length(scorerBody->Velocity()) < StandingScorerSpeed)
        return brake;
    return ReturnRuleSetResult(scorer->Owner().Position() - p, 0, 1, 1, 1);
}

// Separation has no weight in the chase, because keeping a distance would work against reaching
// the enemy.
RuleSetResult SlideToEnemy(AIBrain& brain, IBoid& boid) {
    CharacterBehaviour& character = boid.GetCharacter();
    const Vec3 p = boid.GetPosition();
    const Ref<CharacterBehaviour> enemy = FindClosestEnemy(brain.GetContext(), character, p);
    if (!enemy)
        return ReturnRuleSetResult({}, 0, 1, 1, 1);
    const Vec3 towards = enemy->Owner().Position() - p;
    // The draw comes after the distance and charge checks, so it is made only when a slide is
    // within reach. A probability of 0.3 needs a random value above 0.7; zero never slides.
    if (glm::length(towards) < SlideReach && character.Charge() > PassReadyCharge &&
        brain.Parameters().SlideProbability > 1.0f - Random::Value() && boid.GetContext().ShootReady &&
        AngleFromFacing(character, towards) < ShotAngle) {
        character.SlideTackle();
        return ReturnRuleSetResult({}, 0, 0, 1, 1);
    }
    return ReturnRuleSetResult(towards, 0, 0, 1, 1);
}

RuleSetResult Nothing(AIBrain&, IBoid&) {
    return {};
}

} // namespace

RuleSetResult ReturnRuleSetResult(Vec3 velocity, float rule1Factor, float rule2Factor, float rule3Factor,
                                  float rule4Factor) {
    return {velocity, rule1Factor, rule2Factor, rule3Factor, rule4Factor};
}

// Reads every entry even after one has failed, then rejects the whole configuration. The defaults
// of the members therefore never stand in for missing entries in a returned result.
std::optional<BoidBehaviourConfig> BoidBehaviourConfig::FromJson(const Json& json) {
    BoidBehaviourConfig config;
    bool complete = true;
    const auto read = [&](const char* key, Behaviours& into) {
        const std::optional<Behaviours> behaviour = BehaviourNamed(json[key]);
        complete = complete && behaviour;
        into = behaviour.value_or(into);
    };
    const auto readChanced = [&](const char* key, ChancedBehaviour& into) {
        const std::optional<ChancedBehaviour> chanced = ChancedFromJson(json[key]);
        complete = complete && chanced;
        into = chanced.value_or(into);
    };
    read("attackerInBox", config.AttackerInBox);
    readChanced("attackerOnOpponentSide", config.AttackerOnOpponentSide);
    readChanced("attackerOnFriendlySide", config.AttackerOnFriendlySide);
    read("supporterInBox", config.SupporterInBox);
    read("supporterOnOpponentSide", config.SupporterOnOpponentSide);
    read("supporterOnFriendlySide", config.SupporterOnFriendlySide);
    read("generalDefender", config.GeneralDefender);
    read("defenderInMarkingRange", config.DefenderInMarkingRange);
    read("defenderInCriticalRange", config.DefenderInCriticalRange);
    read("neutralBehaviour", config.NeutralBehaviour);
    read("celebrationBehaviour", config.CelebrationBehaviour);
    if (!complete)
        return std::nullopt;
    return config;
}

// Both bounds are excluded: 20 and 50 let draws 21 to 49 pick the alternative, 29 chances in 100.
// Equal bounds always give the default, and a draw of 0 can only count when the lower bound is
// negative.
Behaviours BoidBehaviourConfig::Choose(const ChancedBehaviour& chanced) {
    const int draw = Random::Range(0, ChanceDraws);
    return chanced.AlternativeFrom < draw && draw < chanced.AlternativeTo ? chanced.Alternative : chanced.Default;
}

// The switch has no default label, so a compiler can warn about a behaviour left out. Values
// outside the enumeration reach Nothing, and callers can call the result without checking it.
BoidBehaviourConfig::Calculation BoidBehaviourConfig::GetCalculationMethod(Behaviours mode) {
    switch (mode) {
    case Behaviours::RunToBall: return RunToBall;
    case Behaviours::RunToBaller: return RunToBaller;
    case Behaviours::CloseTheGap: return CloseTheGap;
    case Behaviours::AttackToSupporter: return AttackToSupporter;
    case Behaviours::GivePass: return GivePass;
    case Behaviours::TakeShot: return TakeShot;
    case Behaviours::RunWithBaller: return RunWithBaller;
    case Behaviours::RunToGoal: return RunToGoal;
    case Behaviours::RequestPass: return RequestPass;
    case Behaviours::AttackToCloseEnemy: return AttackToCloseEnemy;
    case Behaviours::Celebration: return Celebration;
    case Behaviours::SlideToEnemy: return SlideToEnemy;
    }
    return Nothing;
}

// `Chosen` is pasted into the method body and evaluated on every call, so a situation with Choose
// draws anew each time and may switch behaviour between two calls.
#define VELOTRIX_SITUATION(Name, Chosen)                                                                               \
    RuleSetResult BoidBehaviourConfig::Name(AIBrain& brain, IBoid& boid) const {                                       \
        return GetCalculationMethod(Chosen)(brain, boid);                                                              \
    }

// Some methods and members differ in name: the distant tackle range reads DefenderInMarkingRange,
// and the tackle range DefenderInCriticalRange. The neutral ball in critical range cannot be
// configured and always runs to the ball.
VELOTRIX_SITUATION(CalculateForAttackerInBox, AttackerInBox)
VELOTRIX_SITUATION(CalculateForAttackerOnOpponentSide, Choose(AttackerOnOpponentSide))
VELOTRIX_SITUATION(CalculateForAttackerOnFriendlySide, Choose(AttackerOnFriendlySide))
VELOTRIX_SITUATION(CalculateForSupporterInBox, SupporterInBox)
VELOTRIX_SITUATION(CalculateForSupporterOnOpponentSide, SupporterOnOpponentSide)
VELOTRIX_SITUATION(CalculateForSupporterOnFriendlySide, SupporterOnFriendlySide)
VELOTRIX_SITUATION(CalculateForDefender, GeneralDefender)
VELOTRIX_SITUATION(CalculateForDefenderInDistantTackleRange, DefenderInMarkingRange)
VELOTRIX_SITUATION(CalculateForDefenderInTackleRange, DefenderInCriticalRange)
VELOTRIX_SITUATION(CalculateForNoOneHasTheBall, NeutralBehaviour)
VELOTRIX_SITUATION(CalculateCelebration, CelebrationBehaviour)
VELOTRIX_SITUATION(CalculateForNeutralBallInCriticalRange, Behaviours::RunToBall)

#undef VELOTRIX_SITUATION

} // namespace Game
