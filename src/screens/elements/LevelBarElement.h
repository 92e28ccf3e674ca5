#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Game {

/// The wins towards the next level, a slice for each. It animates in real time.
class LevelBarElement : public Engine::Component {
public:
    /// What `LevelBarAnimationFinished` carries when it is not the difference that was animated.
    static constexpr int AnimationSkipped = 0;
    static constexpr int NothingToAnimate = 5;

    static inline Engine::StaticEvent<int> LevelBarAnimationFinished;
    static inline Engine::StaticEvent<> LevelUp;    ///< The full bar has moved on to the next level.
    static inline Engine::StaticEvent<> LevelingUp; ///< An animation that will fill the bar begins.
    static inline Engine::StaticEvent<> LevelBarAnimationStarted;
    static inline Engine::StaticEvent<> EndArrowSynched; ///< The full bar has been emptied.

    Engine::Ref<Engine::Image> FillImage;
    Engine::Ref<Engine::Image> FillImageMask; ///< Over the fill: what a loss will leave of it.
    Engine::Ref<Engine::Image> RewardIcon;
    Engine::Ref<Engine::Label> CurrentLevelText;
    Engine::Ref<Engine::Label> NextLevelText;
    Engine::Template SliceTemplate;                ///< The mark between two wins.
    Engine::Ref<Engine::SceneObject> ParentObject; ///< Shown, hidden and scaled as a whole.

    /// Without animation.
    void SetValues(int playerLevel, int currentWinCount);

    /// +1 fills a slice. -1 only makes one blink, until `PlayLevelBarAnimation` takes it away.
    void ApplyResult(int diff);

    /// Moves the fill to the wins of `SetValues` plus `diff`, out of `nextProgress`.
    void PlayLevelBarAnimation(int diff, int nextProgress, bool forceDisableAnimation);

    /// Stops the blinking.
    void ResetFillImage();

    /// How far right of the bar's middle the fill ends.
    float ArrowPos() const;
    bool IsAnimating() const { return _isAnimating; }

    void OnCreate() override;
    void OnEnable() override { _decreaseOnceInLifetime = false; }
    void OnDisable() override;

private:
    void ShowLevel(int level);
    void AnimateFill(float target, int diff);
    void FinishAnimation(int diff);

    std::vector<Engine::Ref<Engine::SceneObject>> _sliceObjects;
    int _playerLevel = 0;
    int _initialWinCount = 0;
    int _nextLevelRequiredWinCount = 1;
    bool _decreaseOnceInLifetime = false; ///< One showing takes at most one slice away.
    bool _isAnimating = false;
    Engine::Color _levelBarInitialColor;
    Engine::Tween _levelBarColorTween;
};

/// The full bar without its reward, shown when a level-up offers Coin Rush instead.
class CoinRushLevelBarPlaceHolderElement : public LevelBarElement {
public:
    Engine::Ref<Engine::Image> NextLevelBgImage;
    Engine::Color FillColor;

    void Set(int level, int winCount);
};

} // namespace Game
