#pragma once

#include "ui/navigation/ContentBase.h"
#include "ui/navigation/PanelParams.h"

namespace Orvanta {

/// A full-screen view. A panel overrides `Close` as `PanelView::Close()`, its own clean-up, then `OnClosed()`; without
/// that last call a panel change waits for ever.
class PanelView : public ContentBase {
public:
    PanelTransitionType NextTransitionType = PanelTransitionType::None; ///< Of the panel that replaces this one.

    /// A panel overrides this to read its record, after calling the base.
    virtual void Open(const PanelParams& parameters) { ContentBase::Open(parameters); }

    /// The back key's way out of this panel, where it has one of its own; false leaves it to the navigation.
    virtual bool GoBack() { return false; }

    /// For the manager.
    void OpenPanel(SharedPanelParams parameters);

    /// Runs the exit, which ends in `Close`. Also for a panel that closes itself.
    void ClosePanel();

    const SharedPanelParams& Parameters() const { return _parameters; }
    SharedPanelParams GetParameters() const { return _parameters.CreateShallowCopy(); }
    void ChangeTransition(PanelTransitionType transitionType) { _parameters->TransitionType = transitionType; }

private:
    using Step = std::function<void()>;

    void FinishOpening();
    void SlideIn();
    void SlideOut();
    void FadeOut(Step then);
    void FadeIn(Step then);

    SharedPanelParams _parameters;
};

} // namespace Orvanta
