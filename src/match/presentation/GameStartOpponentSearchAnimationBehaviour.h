#pragma once

#include "match/presentation/GameStartAnimationBehaviour.h"
#include "ui/elements/SwapAnimationBehaviour.h"

namespace Game {

class ElementBehaviour;

/// A versus screen that rolls through other opponents before it lands on the real one.
class GameStartOpponentSearchAnimationBehaviour : public GameStartAnimationBehaviour {
public:
    Engine::Ref<Engine::Image> BlackenBgImage; ///< Fades in to the alpha that it has in the layout.
    Engine::Ref<ElementBehaviour> FindingOpponentObje, FoundOpponentObje;
    Engine::Ref<Engine::SceneObject> FindingOpponentTextContainer;
    Engine::Ref<SwapTextAnimationBehaviour> AwayNameAnimation;
    Engine::Ref<SwapImageAnimationBehaviour> AwayTeamImageAnimation, AwayFlagAnimation;

    int IterationCount = 3;                             ///< One more than the steps; 3 at least.
    std::function<float(float)> AnimationDurationCurve; ///< A step's relative length, by its place from 0 to 1.
    float AnimationTotalDuration = 1.0f;                ///< Seconds, for all steps.
    float FinalStepDurationScaler = 1.0f;

    void SetTeamInfos(const TeamData& home, const TeamData& away) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void AnimationAfterClose() override;

private:
    float RelativeLength(int step) const;
    void OppenentSearchAnimation();
    void RunStep(int step);
    void RunIteration(const TeamData& team, float duration, std::function<void()> onComplete, bool isLast);
    void AnnounceOpponent();
    void After(float seconds, std::function<void()> action);

    std::vector<TeamData> _randomTeamData;
    float _animationDurationCoef = 0.0f;
    float _blackenAlpha = 0.0f;
};

} // namespace Game
