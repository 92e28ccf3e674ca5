#pragma once

#include "engine/core/Color.h"
#include "ui/navigation/ContentManagerBase.h"
#include "ui/navigation/OverlayView.h"

namespace Engine {
class Image;
}

namespace Orvanta {

/// Shows one overlay at a time, over a background that catches touches.
class OverlayManager : public ContentManagerBase {
public:
    Engine::Ref<Engine::Image> BackgroundImage; ///< Inactive at rest.
    Engine::Ref<OverlayView> PreviousOverlayView;

    Engine::Ref<OverlayView> ActiveOverlayView() const { return ActiveView().As<OverlayView>(); }
    Engine::Ref<OverlayView> GetOverlayView(const std::string& contentType) {
        return ViewOf(contentType).As<OverlayView>();
    }

    /// Dimmed and animated; refused while an overlay is active.
    Engine::Ref<OverlayView> Open(const std::string& contentType);

    /// An active overlay is first closed, without animation.
    virtual Engine::Ref<OverlayView> Open(SharedOverlayParams parameters);

    void Close() override;
    void CloseButtonClicked();

protected:
    void OnCreate() override;
    void ContentClosed(bool isSuccess) override;

private:
    void UpdateBackground(bool show);

    Engine::Color _initialBackgroundColor;
};

} // namespace Orvanta
