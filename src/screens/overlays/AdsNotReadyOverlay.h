#pragma once

#include "engine/core/Ref.h"
#include "ui/navigation/OverlayView.h"

namespace Game {

/// Says that no video could be found in time.
class AdsNotReadyOverlay : public Orvanta::OverlayView {
public:
    Engine::Ref<Engine::SceneObject> ButtonContainer;

    void Open(const Orvanta::OverlayParams& parameters) override;
    void SetCloseButtonVisibility(bool willBeOpened) override;
};

} // namespace Game
