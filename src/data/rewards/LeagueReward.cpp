/*
 * Reads league rewards from JSON, validates them, merges their coins and writes them back. Reading
 * an object always yields a reward: a member that does not read becomes 0 and leaves a text of the
 * problem, which validation reports later. Notification rewards share only the merging.
 */
#include "data/rewards/LeagueReward.h"

#include "backend/OrvGmHelper.h"

#include <fmt/format.h>

namespace Game {
using namespace Engine;

namespace {

/// False, leaving `coins` as it is, when the sum does not fit.
bool AddCoins(int& coins, int more) {
    int sum = 0;
    // The sum goes to a local because the builtin stores the wrapped result even on overflow:
    // 2147483647 plus 1 gives false and the caller keeps its coins.
    if (__builtin_add_overflow(coins, more, &sum))
        return false;
    coins = sum;
    return true;
}

} // namespace

std::shared_ptr<LeagueReward> LeagueReward::FromJson(const Json& json) {
    if (!json.IsObject())
        return nullptr;
    std::string problem;
    const auto member = [&](const char* key) {
        const Json value = json[key];
        if (const std::optional<std::string> why = Orvanta::OrvGmHelper::WhyNotWhole32(value); why && problem.empty())
            problem = fmt::format("its \"{}\", {}, {}", key, Orvanta::OrvGmHelper::Shown(value), *why);
        return value.AsInt().value_or(0);
    };
    // In this order, so that the first member that does not read is the one told.
    const int mode = member("mode");
    const int rank = member("rank");
    const int soft = member("soft");
    auto reward = std::make_shared<LeagueReward>(mode, rank, soft);
    reward->_problem = std::move(problem);
    return reward;
}

std::shared_ptr<LeagueReward> LeagueReward::FromText(const std::string& text) {
    return FromJson(Json::Parse(text).value_or(Json()));
}

// Leaves the coins out, so two rewards for the same mode and rank have the same descriptor
// whatever their amounts.
std::string LeagueReward::GetDescriptor() const {
    return Json::Object({{"mode", _mode}, {"rank", _rank}}).ToText();
}

bool LeagueReward::Validate() const {
    return WhyInvalid().empty();
}

std::string LeagueReward::WhyInvalid() const {
    // Comes before the range checks, since an unreadable mode was stored as 0 and would pass as a
    // real board.
    if (!_problem.empty())
        return _problem;
    constexpr int modes = 3; // General, Regional and League
    if (_mode < 0 || _mode >= modes)
        return fmt::format("its \"mode\", {}, is none of 0, 1 and 2", _mode);
    if (_soft <= 0)
        return fmt::format("its \"soft\", {}, is not above 0", _soft);
    return "";
}

bool LeagueReward::Merge(const CustomRewardBase& similarReward) {
    // Throws `std::bad_cast` for a reward of another kind.
    return AddCoins(_soft, dynamic_cast<const LeagueReward&>(similarReward)._soft);
}

Json LeagueReward::ToJson() const {
    return Json::Object({{"mode", _mode}, {"rank", _rank}, {"soft", _soft}});
}

bool NotificationReward::Merge(const CustomRewardBase& similarReward) {
    return AddCoins(Soft, dynamic_cast<const NotificationReward&>(similarReward).Soft);
}

} // namespace Game
