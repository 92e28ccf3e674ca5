#pragma once

#include "ui/navigation/ContentManagerBase.h"
#include "ui/navigation/PanelView.h"

namespace Orvanta {

/// Shows one full-screen panel at a time.
class PanelManager : public ContentManagerBase {
public:
    Engine::Ref<Engine::Image> FadeInOutBackgroundImage; ///< The cover of crossfades; inactive at rest.
    Engine::Ref<PanelView> PreviousPanelView;            ///< The one that closed last.

    Engine::Ref<PanelView> ActivePanelView() const { return ActiveView().As<PanelView>(); }
    Engine::Ref<PanelView> GetPanelView(const std::string& contentType) { return ViewOf(contentType).As<PanelView>(); }

    /// Opens a panel while none is active; none when it is refused.
    virtual Engine::Ref<PanelView> Open(SharedPanelParams parameters);
    Engine::Ref<PanelView> Open(SharedPanelParams parameters, PanelTransitionType transitionType);
    Engine::Ref<PanelView> Open(const std::string& contentType, NavigationType navigationType = NavigationType::Queue,
                                PanelTransitionType transitionType = PanelTransitionType::None);

    /// Closes the active panel and opens this one a physics step later, holding popups back meanwhile. Does nothing
    /// when the active panel is of that type already.
    void ChangePanel(SharedPanelParams parameters);
    void ChangePanel(SharedPanelParams parameters, PanelTransitionType transitionType);
    void ChangePanel(const std::string& contentType, NavigationType navigationType = NavigationType::Queue,
                     PanelTransitionType transitionType = PanelTransitionType::None);

    void Close() override;

protected:
    void ContentClosed(bool isSuccess) override;
};

} // namespace Orvanta
