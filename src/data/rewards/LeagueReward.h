#pragma once

#include "backend/rewards/CustomRewardBase.h"

namespace Game {

/// The coins that the backend grants for a final rank on a finished league board.
class LeagueReward : public Orvanta::CustomRewardBase {
public:
    LeagueReward(int mode = 0, int rank = 0, int soft = 0) : _mode(mode), _rank(rank), _soft(soft) {}

    /// A missing member is 0, and others are ignored; none for anything but an object. One that is not a whole number
    /// of 32 bits reads as 0 and makes the reward one that cannot be paid, which says why.
    static std::shared_ptr<LeagueReward> FromJson(const Engine::Json& json);
    /// The same of a stored record's text, the game's own writing, which is read without a cap, as stored files are.
    static std::shared_ptr<LeagueReward> FromText(const std::string& text);

    int Mode() const { return _mode; } ///< A `LeaderboardModes` value.
    int Rank() const { return _rank; }
    int Coin() const { return _soft; }
    void SetCoin(int coins) { _soft = coins; }

    std::vector<std::pair<std::string, int>> Enumerate() const override { return {{"soft", _soft}}; }
    /// Mode and rank.
    std::string GetDescriptor() const override;
    /// Some coins, on a board that exists.
    bool Validate() const override;
    std::string WhyInvalid() const override;
    bool Merge(const CustomRewardBase& similarReward) override;
    Engine::Json ToJson() const override;

private:
    int _mode;
    int _rank;
    int _soft;
    std::string _problem; ///< Why a member of its text did not read, if one did not.
};

/// The coins that an opened push notification carries.
class NotificationReward : public Orvanta::CustomRewardBase {
public:
    explicit NotificationReward(int soft = 0) : Soft(soft) {}

    int Soft;

    std::vector<std::pair<std::string, int>> Enumerate() const override { return {{"soft", Soft}}; }
    std::string GetDescriptor() const override { return {}; }
    bool Validate() const override { return true; }
    bool Merge(const CustomRewardBase& similarReward) override;
    Engine::Json ToJson() const override { return Engine::Json::Object({{"soft", Soft}}); }
};

} // namespace Game
