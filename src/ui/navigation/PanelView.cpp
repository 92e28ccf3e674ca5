/*
 * Plays a panel's entrance and exit and reports when they are done. OpenPanel and ClosePanel
 * choose the transition, and whichever is chosen leads to FinishOpening or Close. Crossfades work
 * on a cover that outgoing and incoming panels share, so its active state tells the new panel how
 * far the old one has got.
 */
#include "ui/navigation/PanelView.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "framework/OrvLog.h"
#include "ui/navigation/Nav.h"

namespace Orvanta {
using namespace Engine;

namespace {

const OrvLog Logger{"PanelView", DebugLevels::Info};

constexpr float SlideDistance = 1200.0f;
constexpr float SlideSeconds = 0.7f;
constexpr float FadeSeconds = 0.3f;

Tween SlideTo(SceneObject& panel, float y) {
    const Vec3 position = panel.LocalPosition();
    return Tween::LocalMove(panel, {position.x, y, position.z}, SlideSeconds).WithEase(Ease::OutExpo).InRealTime();
}

Tween FadeTo(Image& cover, float alpha) {
    // The cover is shared, and a fade left over from another panel would pull its alpha the other
    // way.
    Tween::KillAll(cover);
    return UiTween::Fade(cover, alpha, FadeSeconds).WithEase(Ease::InBack).InRealTime();
}

} // namespace

void PanelView::OpenPanel(SharedPanelParams parameters) {
    _parameters = parameters;
    Open(*parameters);

    const Step finish = WhileAlive(this, [this] { FinishOpening(); });
    switch (parameters->TransitionType) {
    case PanelTransitionType::Slide: SlideIn(); break;
    case PanelTransitionType::Crossfade:
        // An active cover was left up by the previous panel's exit, so only the second half is
        // needed, 0.3 s. Otherwise the panel fades the cover in and out itself, 0.6 s in all.
        if (parameters->TransitionImage->Owner().ActiveSelf())
            FadeIn(finish);
        else
            FadeOut(WhileAlive(this, [this, finish] { FadeIn(finish); }));
        break;
    case PanelTransitionType::None:
        Logger.Debug("None Transition");
        FinishOpening();
        break;
    }
}

// A panel may already have made way for the next, which then reports and lets popups through itself.
void PanelView::FinishOpening() {
    if (!IsOpen())
        return;
    // Without a transition, popups are let through before OnOpened, so its listeners already find
    // them allowed; otherwise they wait until after it.
    if (_parameters->TransitionType == PanelTransitionType::None)
        Nav::Popup()->ShouldOpenPopup = true;
    OnOpened();
    // Asked again because OnOpened may have started a change to another panel, which needs popups
    // held back.
    if (IsOpen())
        Nav::Popup()->ShouldOpenPopup = true;
    Logger.Debug("Cleanup OpeningTransition");
}

void PanelView::ClosePanel() {
    // Lets an exit run once, however often the close is asked for.
    if (!BeginClosing())
        return;
    const Step finish = WhileAlive(this, [this] {
        Close();
        Logger.Debug("Cleanup ClosingTransition");
    });
    const PanelTransitionType own = _parameters->TransitionType;
    // The next panel's crossfade goes before this panel's own transition. The cover stays up after
    // Close, for the new panel to fade away.
    if (NextTransitionType == PanelTransitionType::Crossfade) {
        FadeOut(finish);
    } else if (own == PanelTransitionType::Crossfade) {
        // Nobody else will remove the cover here, so the panel closes behind it and then fades it
        // out itself.
        FadeOut(WhileAlive(this, [this, finish] {
            finish();
            FadeIn({});
        }));
    } else if (own == PanelTransitionType::Slide) {
        SlideOut();
    } else {
        Logger.Debug("None Transition");
        finish();
    }
}

void PanelView::SlideIn() {
    Logger.Debug("Slide In Transition");
    Owner().SetLocalPosition({0, SlideDistance, 0});
    // Reports at the start of the slide, so the panel counts as opened while it still moves for
    // 0.7 s.
    SlideTo(Owner(), 0).OnStart([this] { FinishOpening(); });
}

void PanelView::SlideOut() {
    Logger.Debug("Slide Out Transition");
    // An entrance still under way would keep drawing the panel towards 0 while the exit moves it
    // to 1200.
    Tween::KillAll(Owner());
    SlideTo(Owner(), SlideDistance).OnComplete([this] {
        Close();
        // Back in place, for an entrance that does not slide.
        Owner().SetLocalPosition({});
        Owner().SetLocalRotation({});
    });
}

void PanelView::FadeOut(Step then) {
    Logger.Debug("Fade Out Transition");
    Image& cover = *_parameters->TransitionImage;
    // Cleared before activation, or the cover would show for a moment with the alpha of its last
    // use.
    cover.SetAlpha(0);
    cover.Owner().SetActive(true);
    FadeTo(cover, 1).OnComplete(std::move(then));
}

void PanelView::FadeIn(Step then) {
    Logger.Debug("Fade In Transition");
    Image& cover = *_parameters->TransitionImage;
    FadeTo(cover, 0).OnComplete([&cover, then = std::move(then)] {
        // Switched off before the callback: a change begun there may raise the cover again, and
        // this must not hide it.
        cover.Owner().SetActive(false);
        // Empty after a panel's own crossfade exit, where nothing is left to do.
        if (then)
            then();
    });
}

} // namespace Orvanta
