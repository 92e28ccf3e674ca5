/*
 * Gives a dialog its entrance, its exit and the hours of its close button. ScaleIn and ScaleOut
 * each end in a matching Finish method, which a view without animation calls directly. Both
 * directions share one tween, so ScaleIn counts on ResetAnimation having run before it.
 */
#include "ui/navigation/DialogView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace Orvanta {
using namespace Engine;

namespace {

constexpr Vec3 SmallScale{0.3f};
constexpr float OpenSeconds = 0.3f;
constexpr float CloseSeconds = 0.2f;

} // namespace

void DialogView::SetCloseButtonVisibility(bool willBeOpened) {
    if (!CloseButton)
        return;
    for (const Ref<SceneObject>& element : CloseButtonElements)
        element->SetActive(willBeOpened);
    CloseButton->Owner().SetActive(willBeOpened);
    // Dropped before it is added again, so that showing the button twice still gives one call per
    // click.
    CloseButton->Clicked.Unsubscribe(this, &DialogView::CloseButtonClicked);
    if (willBeOpened)
        CloseButton->Clicked.Subscribe(this, &DialogView::CloseButtonClicked);
}

bool DialogView::IsCloseButtonShown() const {
    return CloseButton && CloseButton->Owner().ActiveSelf();
}

void DialogView::ResetAnimation() {
    _animation.Kill();
    Owner().SetLocalScale(Vec3(1));
}

void DialogView::ScaleIn() {
    Owner().SetLocalScale(SmallScale);
    _animation =
        Tween::Scale(Owner(), Vec3(1), OpenSeconds).WithEase(Ease::OutBack).OnComplete([this] { FinishOpening(); });
}

void DialogView::FinishOpening() {
    if (IsOpen())
        OnOpened();
    // OnOpened may itself have closed the dialog; the button must not come back during an exit.
    if (IsOpen())
        SetCloseButtonVisibility(true);
}

void DialogView::ScaleOut() {
    _animation.Kill();
    _animation =
        Tween::Scale(Owner(), SmallScale, CloseSeconds).WithEase(Ease::InBack).OnComplete([this] { FinishClosing(); });
}

void DialogView::FinishClosing() {
    _animation.Kill();
    ContentBase::Close();
    OnClosed();
}

} // namespace Orvanta
