#pragma once

#include "engine/core/Color.h"
#include "ui/navigation/PanelView.h"

namespace Engine {
class AnchoredRect;
class Camera;
class Image;
class Label;
} // namespace Engine

namespace Game {

class BallBehaviour;
class CharacterBehaviour;
class GameStartAnimationBehaviour;
class GoalAnimBehaviour;
class SingleScoreContainerBehaviour;

/// What shows over a match: the versus screen, the banners, the overtime's clock, and a mark at the screen's edge while
/// the ball is out of sight.
class InGamePanel : public Orvanta::PanelView {
public:
    Engine::Ref<Engine::AnchoredRect> CursorIndicator; ///< Optional; a match shows none, so it is destroyed.
    Engine::Ref<Engine::AnchoredRect> BallIndicator;
    Engine::Ref<Engine::Image> BallIndicatorBackground; ///< In the colour of the team that has the ball.
    Engine::Color BallIndicatorDefaultColor;
    Engine::Ref<GoalAnimBehaviour> GoalText;
    Engine::Ref<Engine::SceneObject> TimesUpContainer;
    Engine::Ref<GameStartAnimationBehaviour> StartAnimation;
    Engine::Ref<SingleScoreContainerBehaviour> OvertimeCountdown;
    Engine::Ref<Engine::Label> MinePresetText, TheirPresetText; ///< For developers.

    void Open(const Orvanta::PanelParams& parameters) override;
    void Close() override;

    void OnStart() override;
    void OnLateUpdate() override;

private:
    void OnMatchStarted();
    void OnKickOffDone();
    void OnGoalScored();
    void OnOverTime();
    void OnBallKeeperChanged(const CharacterBehaviour* keeper);

    std::unique_ptr<Engine::Object> _opening; ///< Owns this opening's subscriptions, which so end together.
    Engine::Ref<Engine::AnchoredRect> _mainRect;
    Engine::Ref<Engine::Camera> _gameCam;
    Engine::Ref<BallBehaviour> _ball;
};

} // namespace Game
