/*
 * Shows the wins towards the next level and animates a change in them. SetValues must come first,
 * as it stores the level, the wins and the required count that the later steps use. A change then
 * runs as a chain of tweens: the bar grows, the fill moves, the bar shrinks, and FinishAnimation
 * reports the end and moves a full bar to the next level. Static events tell listeners about each
 * stage.
 */
#include "screens/elements/LevelBarElement.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "match/GameController.h"

namespace Game {
using namespace Engine;

namespace {

constexpr float StartDelay = 0.5f;
constexpr float GrowSeconds = 0.3f;
constexpr float FillDelay = 0.1f;
constexpr float FillSeconds = 1.0f;
constexpr float ShrinkSeconds = 0.2f;
constexpr float GrownScale = 1.1f;
constexpr float BlinkSeconds = 0.5f;
constexpr Color BlinkColor{1, 0, 0};

// 3 wins of 4 give 0.75; a count below 0 gives 0 and one above `required` gives 1. `required` must
// be positive, as it is the divisor.
float Share(int wins, int required) {
    return static_cast<float>(Math::Clamp(wins, 0, required)) / static_cast<float>(required);
}

} // namespace

void LevelBarElement::OnCreate() {
    // Remembered before any blinking, so that ResetFillImage has a colour to go back to.
    _levelBarInitialColor = FillImage->Tint();
}

void LevelBarElement::OnDisable() {
    ParentObject->SetActive(false);
    ResetFillImage();
}

void LevelBarElement::SetValues(int playerLevel, int currentWinCount) {
    _playerLevel = playerLevel;
    _initialWinCount = currentWinCount;
    _nextLevelRequiredWinCount = GameController::GetRequiredWinCountForLevel(playerLevel);
    ShowLevel(playerLevel);
    FillImage->SetFillAmount(Share(currentWinCount, _nextLevelRequiredWinCount));
    FillImageMask->SetFillAmount(0);
    ParentObject->SetActive(true);
}

void LevelBarElement::ShowLevel(int level) {
    CurrentLevelText->SetText(std::to_string(level));
    NextLevelText->SetText(std::to_string(level + 1));

    // The marks depend on the level's required wins, so the old ones go and the list starts empty.
    for (const Ref<SceneObject>& slice : std::exchange(_sliceObjects, {})) {
        slice->SetActive(false);
        slice->Destroy();
    }
    const int required = GameController::GetRequiredWinCountForLevel(level);
    // Marks stand only between wins, not at the ends. For 4 wins on a bar 400 wide they sit at
    // -100, 0 and 100 from the middle.
    for (int wins = 1; wins < required; ++wins) {
        SceneObject& slice = SliceTemplate.Instantiate(&FillImage->Owner());
        slice.Require<AnchoredRect>().SetAnchoredPosition(
            {FillImage->Area().Width() * (Share(wins, required) - 0.5f), 0});
        _sliceObjects.emplace_back(&slice);
    }
}

void LevelBarElement::ApplyResult(int diff) {
    FillImageMask->SetFillAmount(0);
    // 0 and -1 leave the fill where it is and raise the finished event at once; other differences
    // are animated.
    if (diff != 0 && diff != -1) {
        PlayLevelBarAnimation(diff, _nextLevelRequiredWinCount, false);
        return;
    }
    if (diff == -1 && _initialWinCount != 0) {
        // The mask covers what would remain after the loss: with 3 wins of 4 it is filled to 0.5,
        // so the blinking of the fill shows on the third slice. With no wins there is nothing to
        // lose and no blinking.
        FillImageMask->SetFillAmount(Share(_initialWinCount - 1, _nextLevelRequiredWinCount));
        _levelBarColorTween.Kill();
        _levelBarColorTween = UiTween::Tint(*FillImage, BlinkColor, BlinkSeconds)
                                  .WithEase(Ease::Linear)
                                  .WithLoops(Tween::Forever, LoopMode::Yoyo);
    }
    LevelBarAnimationFinished.Raise(NothingToAnimate);
}

void LevelBarElement::PlayLevelBarAnimation(int diff, int nextProgress, bool forceDisableAnimation) {
    // Once a loss has been animated, further calls are skipped until OnEnable clears the flag. A
    // skipped call still raises the finished event, so that listeners are not left waiting.
    _isAnimating = !_decreaseOnceInLifetime && !forceDisableAnimation;
    if (!_isAnimating) {
        LevelBarAnimationFinished.Raise(AnimationSkipped);
        return;
    }
    const float target = Share(_initialWinCount + diff, nextProgress);
    // Share caps at exactly 1, so this also holds when the wins go beyond the requirement.
    if (target >= 1)
        LevelingUp.Raise();
    LevelBarAnimationStarted.Raise();

    Tween::Scale(*ParentObject, Vec3(GrownScale), GrowSeconds)
        .WithDelay(StartDelay)
        .WithEase(Ease::OutBack)
        .InRealTime()
        .OnComplete(WhileAlive(this, [this, target, diff] { AnimateFill(target, diff); }));
}

void LevelBarElement::AnimateFill(float target, int diff) {
    const auto shrink = [this, diff] {
        Tween::Scale(*ParentObject, Vec3(1), ShrinkSeconds)
            .WithEase(Ease::OutBack)
            .InRealTime()
            .OnComplete(WhileAlive(this, [this, diff] { FinishAnimation(diff); }));
    };
    UiTween::Fill(*FillImage, target, FillSeconds)
        .WithDelay(FillDelay)
        .InRealTime()
        .OnComplete(WhileAlive(this, shrink));
}

void LevelBarElement::FinishAnimation(int diff) {
    _isAnimating = false;
    _decreaseOnceInLifetime |= diff < 0;
    // Raised before the bar is emptied, so listeners still find the final fill, and IsAnimating is
    // already false.
    LevelBarAnimationFinished.Raise(diff);
    if (FillImage->FillAmount() < 1)
        return;
    FillImage->SetFillAmount(0);
    EndArrowSynched.Raise();
    ShowLevel(_playerLevel + 1);
    LevelUp.Raise();
}

void LevelBarElement::ResetFillImage() {
    _levelBarColorTween.Kill();
    FillImage->SetTint(_levelBarInitialColor);
}

// For a width of 400, a scale of 1.1 and a fill of 0.75 this is 110; below half full it is
// negative.
float LevelBarElement::ArrowPos() const {
    return FillImage->Area().Width() * ParentObject->LocalScale().x * (FillImage->FillAmount() - 0.5f);
}

void CoinRushLevelBarPlaceHolderElement::Set(int level, int winCount) {
    SetValues(level, winCount);
    RewardIcon->Owner().SetActive(false);
    NextLevelBgImage->SetTint(FillColor);
}

} // namespace Game
