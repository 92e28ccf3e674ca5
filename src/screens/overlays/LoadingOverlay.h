#pragma once

#include "engine/core/Ref.h"
#include "ui/navigation/OverlayView.h"

namespace Engine {
class Label;
}

namespace Game {

/// The please-wait cover over purchases, video waits, the backend's handshake and popups that load.
class LoadingOverlay : public Orvanta::OverlayView {
public:
    Engine::Ref<Engine::Label> PleaseWaitText;

    void Open(const Orvanta::OverlayParams& parameters) override;
};

} // namespace Game
