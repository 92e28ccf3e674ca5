/*
 * Runs a press through four states, moved on by pointer events and by the ends of tweens. The
 * moves are relative to where the image is, so each push down needs one full push up after it, or
 * the image would drift from its place.
 */
#include "ui/elements/ButtonClickAnimationBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"

namespace Game {
using namespace Engine;

namespace {

constexpr float MoveSeconds = 0.1f;

Tween MoveBy(SceneObject& object, Vec2 offset) {
    return Tween::LocalMove(object, object.LocalPosition() + Vec3(offset, 0), MoveSeconds).WithEase(Ease::Linear);
}

} // namespace

void ButtonClickAnimationBehaviour::OnCreate() {
    if (!Button)
        Button = Owner().Get<ButtonElement>();
    if (!ButtonImage)
        ButtonImage = Owner().Get<Image>();
    Button->PointerDown.Subscribe(this, &ButtonClickAnimationBehaviour::OnDown);
    Button->PointerUp.Subscribe(this, &ButtonClickAnimationBehaviour::OnUp);
}

void ButtonClickAnimationBehaviour::OnButtonColorSet(Color main, Color) {
    DefaultColor = PressedColor = main;
    ButtonImage->SetTint(main);
}

// A press that comes while the image is still moving is ignored, and so begins no second push.
void ButtonClickAnimationBehaviour::OnDown(const PointerRecord&) {
    if (_state == ButtonAnimationState::Idle)
        DownAnimation();
}

void ButtonClickAnimationBehaviour::OnUp(const PointerRecord&) {
    if (_state == ButtonAnimationState::Down) {
        UpAnimation();
    } else if (_state == ButtonAnimationState::AnimatingDown) {
        // A release during the way down waits for its end, so a tap shorter than 0.1 seconds still
        // shows both moves.
        _downTweener.OnComplete(WhileAlive(this, [this] {
            _state = ButtonAnimationState::Down;
            UpAnimation();
        }));
    }
}

void ButtonClickAnimationBehaviour::DownAnimation() {
    _state = ButtonAnimationState::AnimatingDown;
    _downTweener = Push(1, PressedColor).OnComplete(WhileAlive(this, [this] { _state = ButtonAnimationState::Down; }));
}

void ButtonClickAnimationBehaviour::UpAnimation() {
    _state = ButtonAnimationState::AnimatingUp;
    Push(-1, DefaultColor).OnComplete(WhileAlive(this, [this] { _state = ButtonAnimationState::Idle; }));
}

// Returns the image's tween only. The shadow's takes the same time, so the end of one stands for
// both.
Tween ButtonClickAnimationBehaviour::Push(float direction, Color color) {
    if (HasShadow)
        MoveBy(ShadowImage->Owner(), ShadowMovement * direction);
    ButtonImage->SetTint(color);
    return MoveBy(ButtonImage->Owner(), Movement * direction);
}

} // namespace Game
