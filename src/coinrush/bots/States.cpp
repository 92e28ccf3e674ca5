/*
 * Steers a fleeing bot by scoring the waypoints and writing its choice to the context's Target,
 * which the agent runs to. A static count, raised on entering the state and lowered on leaving it,
 * spreads the planning of the fleeing bots over several frames.
 */
#include "coinrush/bots/States.h"

#include "coinrush/CoinRushSceneData.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <numeric>

namespace Game::CoinRush {
using namespace Engine;

namespace {

constexpr float ReachedPenalty = 1.4f;
constexpr float TargetBonus = 0.8f;
constexpr int Choices = 3;

float GroundDistance(Vec3 a, Vec3 b) {
    return glm::length(Math::Flat(a) - Math::Flat(b));
}

} // namespace

std::vector<float> Avoid::Scores(Vec3 player, Vec3 bot, const std::vector<Ref<SceneObject>>& waypoints,
                                 const SceneObject* lastReached, const SceneObject* target) {
    std::vector<float> scores;
    for (const Ref<SceneObject>& waypoint : waypoints) {
        const Vec3 at = waypoint->Position();
        // With the player 30 away and the bot 10 away, the score is 20. It drops to -8 for the
        // waypoint last reached and rises to 36 for the current target. Scaling by the absolute
        // value keeps the penalty a penalty when the score is negative.
        float score = GroundDistance(player, at) - GroundDistance(bot, at);
        if (waypoint.Get() == lastReached)
            score -= ReachedPenalty * std::abs(score);
        else if (waypoint.Get() == target)
            score += TargetBonus * std::abs(score);
        scores.push_back(score);
    }
    return scores;
}

Ref<SceneObject> Avoid::GetBestWaypoint() const {
    const std::vector<Ref<SceneObject>>& waypoints = CoinRushSceneData::GetWaypoints();
    if (waypoints.empty())
        return nullptr;
    const Ref<SceneObject> player = Context().Player;
    const Vec3 bot = Context().Agent().GetTransform().Position();
    // Without a player the bot's own position is used, so every score is zero and the stable sort
    // keeps the scene's order.
    const std::vector<float> scores =
        Scores(player ? player->Position() : bot, bot, waypoints, _lastReachedWaypoint.Get(), Context().Target.Get());
    std::vector<std::size_t> order(waypoints.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return scores[a] > scores[b]; });
    // Fewer than three waypoints narrow the draw to those there are.
    const int pick = Random::Range(0, std::min(Choices, static_cast<int>(order.size())));
    return waypoints[order[static_cast<std::size_t>(pick)]];
}

void Avoid::CheckAndCacheWaypoint() {
    const Ref<SceneObject> target = Context().Target;
    // Once reached, the waypoint is marked down at the next planning, which sends the bot on.
    if (target && GetDistanceTo(*target) <= Context().Agent().GetStats().ReachingDistance)
        _lastReachedWaypoint = target;
}

float Avoid::GetDistanceTo(const SceneObject& waypoint) const {
    return GroundDistance(waypoint.Position(), Context().Agent().GetTransform().Position());
}

void Avoid::OnStateEntered() {
    // With two bots already fleeing, this one gets number 2.
    _instance = _instanceCount++;
    _lastReachedWaypoint = nullptr;
}

void Avoid::OnStateUpdated() {
    if (_instance == _frames) {
        Context().Target = GetBestWaypoint();
        CheckAndCacheWaypoint();
    }
    // With three bots fleeing, the counter runs 0, 1, 2 and bot 1 plans on every third update. The
    // zero check avoids a modulo by zero.
    _frames = _instanceCount == 0 ? _frames + 1 : (_frames + 1) % _instanceCount;
}

} // namespace Game::CoinRush
