#pragma once

#include "data/models/TeamData.h"
#include "engine/core/Math.h"
#include "match/presentation/MatchLineupAnimationBehaviour.h"

#include <optional>

namespace Engine {
class Label;
} // namespace Engine

namespace Game {

class TeamInfoContainerElement;
class TutorialBehaviour;

/// The versus screen of a match. Each enabling runs it once: the teams' cards slide together, hold, and slide apart.
class GameStartAnimationBehaviour : public MatchLineupAnimationBehaviour {
public:
    Engine::Event<> CloseAnimationBegin;   ///< The cards begin to slide together.
    Engine::Event<> OpenAnimationComplete; ///< They have slid apart.

    Engine::Ref<TutorialBehaviour> Tutorial;
    Engine::Ref<TeamInfoContainerElement> HomeTeamElement; ///< Comes in from the top.
    Engine::Ref<TeamInfoContainerElement> AwayTeamElement;
    Engine::Ref<Engine::Label> CountDownText;
    Engine::Ref<Engine::Label> VersusText;
    Engine::Ref<Engine::SceneObject> VersusContainer;
    Engine::Ref<Engine::SceneObject> QuestView;

    /// To be called right after the enabling.
    virtual void SetTeamInfos(const TeamData& home, const TeamData& away);

    /// Whether the opponent is a ranked player of a league.
    bool IsLeaderboardMatch() const { return _isLeaderboardMatch; }

    /// Whether the hand shows under the cards, instead of the quests.
    static bool TutorialEnabled();

    /// The seconds for which the cards hold before the countdown.
    static float VSWaitTime();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// What follows when the cards have met.
    virtual void AnimationAfterClose() { CountdownAnimation(); }

    static bool IsOpponentSearched();
    void ShowBottomView();
    void CountdownAnimation();

    TeamData _homeTeam;
    TeamData _awayTeam;

private:
    struct CardPositions {
        Engine::Vec2 Home, Away;
    };

    /// As laid out, read when they are first needed, before the cards have moved.
    const CardPositions& ClosedPositions();
    CardPositions OpenedPositions();
    void MoveCards(const CardPositions& to, std::function<void()> then);
    void Countdown();
    Engine::Routine CountDownCoroutine(int seconds);
    void OpenAnimation();

    std::optional<CardPositions> _closedPositions; ///< Anchored, as laid out.
    bool _isLeaderboardMatch = false;
};

} // namespace Game
