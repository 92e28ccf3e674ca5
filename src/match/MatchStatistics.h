#pragma once

#include "data/models/TeamData.h"
#include "match/Side.h"

#include <deque>
#include <memory>
#include <string_view>

namespace Game {

class CharacterBehaviour;

/// For the human's side.
enum class MatchResultType { Win, Lose, Draw };

std::string_view ToString(MatchResultType result);

/// What one character did in one match.
struct PlayerStatistics {
    int Goal = 0; ///< Own goals too.
    int SlideGoal = 0;
    int ShootGoal = 0;
    int DribblingGoal = 0;
    int Tackle = 0; ///< Won standing.
    int Slide = 0;  ///< Tackles won sliding.
    int Shoot = 0;
    int Steal = 0;
    int BallPossession = 0; ///< The times that it got the ball.
    float Distance = 0.0f;
};

/// The result of a match. Copies share the characters' counts.
struct MatchStatistics {
    using Counts = std::deque<std::pair<Engine::Ref<CharacterBehaviour>, Game::PlayerStatistics>>;

    TeamData HomeTeamData;
    TeamData AwayTeamData;
    float MatchDuration = 0.0f; ///< Seconds of play, without the celebrations.
    int Stadium = 0;
    int AwayTeamScore = 0;
    int HomeTeamScore = 0;
    int PassedTime = 0;                                                    ///< Ticks of the match clock.
    std::shared_ptr<Counts> PlayerStatistics = std::make_shared<Counts>(); ///< In pitch order.
    MatchResultType MatchResult = MatchResultType::Win;
    int LeagueScore = 0;

    /// None for a draw.
    Side Winner() const {
        return HomeTeamScore > AwayTeamScore ? Side::Home : HomeTeamScore < AwayTeamScore ? Side::Away : Side::None;
    }

    /// Null for a character that did not play, and when there is no human.
    Game::PlayerStatistics* Of(const CharacterBehaviour* character) const;
    Game::PlayerStatistics* GetHumanPlayerStatistics() const;
};

} // namespace Game
