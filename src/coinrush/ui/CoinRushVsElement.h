#pragma once

#include "data/models/TeamData.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "match/presentation/MatchLineupAnimationBehaviour.h"

#include <string_view>

namespace Engine {
class AnchoredRect;
class Image;
class Label;
} // namespace Engine

namespace Game::CoinRush {

struct CoinRushStatistics;

/// The opening of a Coin Rush: two bands slide over the pitch with the player's card, a headline and a hint, a finger
/// shows how to play, and the bands slide apart as play begins.
class CoinRushVsElement : public MatchLineupAnimationBehaviour {
public:
    Engine::Ref<Engine::Label> MiddleAreaText, CoinRushHintText;
    Engine::Ref<Engine::Image> MiddleAreaTextBgImage;
    Engine::Ref<Engine::Label> PlayerNameText, PlayerLevelText, PlayerRankText;
    Engine::Ref<Engine::Image> PlayerImage, PlayerFlagImage, PlayerBgImage;
    Engine::Ref<Engine::Image> TutorialCircleImage, TutorialCircleFillImage;
    Engine::Ref<Engine::AnchoredRect> TutorialHandImageRect;
    /// The demonstration figure's clip: "ShotAnim", "SlideAnim", or empty for its still pose.
    Engine::Event<std::string_view> PlayerClipChanged;
    Engine::Ref<Engine::AnchoredRect> BgFlatColorTop, BgFlatColorBottom;
    Engine::Ref<Engine::SceneObject> PlayerRankContainer, StartingTutorialContainer, TutorialContainer, QuestContainer;

    void SetTeamInfos(const TeamData& home, const TeamData& away);
    void ToggleContainer(bool show);

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetContainersOffScreen();
    void PlayContainersAnim();
    void AfterBandsIn();
    void Continue();
    void PlayBottomAnimations();
    void PlayDemonstration(int index);
    void DisposeTutorialScreenAnimation();
    Engine::Routine CountDownCoroutine();
    void OnMatchStarted();
    void OnMatchEnded(const CoinRushStatistics&);

    Engine::Color _circleImageInitialColor;
    float _vsTextwaitTime = 0.0f;
    float _containerAnimTime = 0.0f;
    int _countdownTime = 0;
    TeamData _homeTeam;
    Engine::Vec2 _topContainerOpenedPosition, _botContainerOpenedPosition;
    Engine::Vec2 _topContainerClosedPosition, _botContainerClosedPosition;
    bool _initialized = false;
};

} // namespace Game::CoinRush
