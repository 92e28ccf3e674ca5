/*
 * Plays the home side of a match through the thumb alone, choosing a direction and whether to let
 * go. Every few frames `Act` asks `Decide` for a new intent, which attacks with the ball, supports
 * a teammate who has it, or goes after it otherwise. Between decisions the last intent is carried
 * out again, error of aim included. Positions are flattened to the ground first, so ranges and
 * angles ignore height.
 */
#include "playtest/MatchPlayer.h"

#include "characters/CharacterBehaviour.h"
#include "characters/CurrentMatch.h"
#include "characters/input/PlayerController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "match/BallBehaviour.h"
#include "match/GameFieldBehaviour.h"
#include "playtest/Thumb.h"

namespace Playtest {

using namespace Engine;
using namespace Game;

namespace {

// At the driver's 60 frames a second, 12 frames make 0.2 seconds between decisions.
constexpr int ReactionFrames = 12;
constexpr float AimErrorDegrees = 6.0f;

constexpr float ShootingRange = 24.0f;
constexpr float PointBlankRange = 9.0f; ///< This close it shoots whoever stands in the way.
constexpr float ShootingCharge = 0.7f;
constexpr float LaneHalfWidth = 1.6f;
constexpr std::array AimsAcrossGoal = {0.0f, -0.55f, 0.55f}; ///< As shares of the goal's half width.

constexpr float DodgeRange = 9.0f;
constexpr float DodgeStrength = 1.6f;

constexpr float SlidingRange = 5.5f;
constexpr float SlidingCharge = 0.6f;
constexpr float LetGoWithinDegrees = 10.0f;
constexpr float LongestLeadSeconds = 0.7f;
constexpr float SupportLead = 10.0f;

Vec3 PlaceOf(const Component& component) {
    return Math::Flat(component.Owner().Position());
}

bool IsFacing(const CharacterBehaviour& character, Vec3 direction) {
    return Math::Angle(character.Owner().Forward(), direction) < LetGoWithinDegrees;
}

bool IsStanding(const CharacterBehaviour& character) {
    return character.State() != CharacterStates::Tackled;
}

} // namespace

// The state alone is not enough: at least one player must also have started. Empty entries in the
// list are passed over.
bool MatchPlayer::IsUnderWay() {
    const Ref<MatchController> match = CurrentMatch();
    return match && match->State == GameState::Playing &&
           std::ranges::any_of(match->Players(), [](const auto& player) { return player && player->MatchStarted(); });
}

// Seeded from a copy of the game's generator, which differs from match to match.
MatchPlayer::MatchPlayer() : _match(CurrentMatch()), _random(RandomGenerator(Random::Shared()).Next()) {}

// A match that is gone counts as ended, so a wait on this does not go on without one. A goal does
// not end play; only the state `Over` does.
bool MatchPlayer::HasPlayEnded() const {
    return !_match || _match->State == GameState::Over;
}

Json MatchPlayer::Score() const {
    const MatchStatistics& statistics = _match->MatchStatistics();
    return Json::Array().Add(statistics.HomeTeamScore).Add(statistics.AwayTeamScore);
}

void MatchPlayer::Act(Thumb& thumb) {
    // Between a goal and the next kick-off the finger is off the screen, and the countdown to the
    // next decision stands still.
    if (!IsUnderWay()) {
        thumb.Lift();
        return;
    }
    // The counter starts at 0, so the first call decides at once. It is then set to 12 and reaches
    // 0 again on the twelfth call after that.
    if (--_framesToNextDecision <= 0) {
        _framesToNextDecision = ReactionFrames;
        _intent = Decide(*_match->PlayerController().GetPlayer());
        // Drawn once per decision, not per frame, so the aim is off by a steady angle of up to 6
        // degrees until the next one instead of jittering.
        const float error = _random.Range(-AimErrorDegrees, AimErrorDegrees);
        _intent.Direction = Math::AngleAxis(error, Math::Up) * _intent.Direction;
    }
    if (_intent.LetGo)
        thumb.Lift();
    else
        thumb.Steer(_intent.Direction);
}

MatchPlayer::Intent MatchPlayer::Decide(const CharacterBehaviour& self) const {
    if (self.HasBall())
        return Attack(self);
    const Ref<CharacterBehaviour> owner = _match->Ball()->BallOwner;
    return owner && owner->Side() == self.Side() ? Support(self) : WinTheBall(self);
}

// Closer than 9 it aims at the middle of the goal without looking for a lane. Up to 24 it needs a
// gap, and farther out, or with every lane covered, it runs on and dodges. It steers towards the
// aim until the charge is above 0.7 and the character faces within 10 degrees of it, and only then
// lets go.
MatchPlayer::Intent MatchPlayer::Attack(const CharacterBehaviour& self) const {
    const Vec3 place = PlaceOf(self);
    const Vec3 toGoal = GoalMouth() - place;
    const float range = glm::length(toGoal);
    const std::optional<Vec3> gap = range < PointBlankRange ? GoalMouth() : FindGap(place);
    if (range > ShootingRange || !gap)
        return {Dodge(place, Math::Normalized(toGoal))};
    const Vec3 aim = *gap - place;
    return {aim, self.Charge() > ShootingCharge && IsFacing(self, aim)};
}

MatchPlayer::Intent MatchPlayer::WinTheBall(const CharacterBehaviour& self) const {
    const BallBehaviour& ball = *_match->Ball();
    const float range = glm::distance(PlaceOf(self), PlaceOf(ball));
    const Vec3 velocity = (ball.BallOwner ? ball.BallOwner->PhysicsBody() : ball.PhysicsBody())->Velocity();
    // Aims at where the ball will be, not where it is. The lead is half the time that the run
    // would take at top speed: from 8 away at a speed of 8 it is 0.5 seconds. From 20 away it
    // would be 1.25, so the cap of 0.7 applies.
    const float lead = std::min(range / (2 * self.TopSpeed()), LongestLeadSeconds);
    const Vec3 course = PlaceOf(ball) + Math::Flat(velocity) * lead - PlaceOf(self);

    // A slide sends the ball on, so it is no help towards one's own goal.
    const bool upfield = glm::dot(course, GoalMouth() - PlaceOf(self)) > 0;
    const bool canSlide = range < SlidingRange && self.Charge() > SlidingCharge && IsFacing(self, course);
    // It slides only at an opponent who has the ball; a loose ball is simply run to. `Decide` has
    // already ruled out an owner on its own side.
    return {course, ball.BallOwner && upfield && canSlide};
}

MatchPlayer::Intent MatchPlayer::Support(const CharacterBehaviour& self) const {
    const Vec3 ball = PlaceOf(*_match->Ball());
    return {Math::MoveTowards(ball, GoalMouth(), SupportLead) - PlaceOf(self)};
}

// Expects a flat course of length 1, which makes `right` a unit vector as well. Opponents who are
// tackled, behind or 9 or more away have no effect. One standing 4.5 ahead and to the right has a
// closeness of 0.5 and pushes the course 0.8 to the left. Several pushes add up, and the result is
// not of length 1.
Vec3 MatchPlayer::Dodge(Vec3 from, Vec3 course) const {
    const Vec3 right = glm::cross(Math::Up, course);
    Vec3 bent = course;
    for (const Ref<CharacterBehaviour>& opponent : _match->AwayPlayers()) {
        const Vec3 offset = PlaceOf(*opponent) - from;
        const float closeness = 1 - glm::length(offset) / DodgeRange;
        if (IsStanding(*opponent) && closeness > 0 && glm::dot(offset, course) > 0)
            bent -= right * Math::Sign(glm::dot(offset, right)) * closeness * DodgeStrength;
    }
    return bent;
}

bool MatchPlayer::IsLaneOpen(Vec3 from, Vec3 to) const {
    const Vec3 along = Math::Normalized(to - from);
    return std::ranges::none_of(_match->AwayPlayers(), [&](const Ref<CharacterBehaviour>& opponent) {
        const Vec3 offset = PlaceOf(*opponent) - from;
        const float ahead = glm::dot(offset, along);
        // Subtracting the part along the lane leaves the distance to its middle line. An opponent
        // 3 ahead and 1 aside closes the lane, as 1 is less than 1.6. There is no upper bound on
        // `ahead`, so one beyond the target counts too.
        return IsStanding(*opponent) && ahead > 0 && glm::length(offset - along * ahead) < LaneHalfWidth;
    });
}

// Tries the middle first, then either side, and takes the first open lane. With a half width of 4
// the aims lie at 0, -2.2 and 2.2 across the goal, which is taken to span the world's x axis.
std::optional<Vec3> MatchPlayer::FindGap(Vec3 from) const {
    const float halfWidth = _match->GameField->AwayGoalCollider()->WorldBounds().Extents().x;
    for (const float share : AimsAcrossGoal) {
        if (const Vec3 aim = GoalMouth() + Math::Right * share * halfWidth; IsLaneOpen(from, aim))
            return aim;
    }
    return std::nullopt;
}

Vec3 MatchPlayer::GoalMouth() const {
    return Math::Flat(_match->GameField->GetAwayGoalTransform()->Position());
}

} // namespace Playtest
