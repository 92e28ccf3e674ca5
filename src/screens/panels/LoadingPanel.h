#pragma once

#include "ui/navigation/PanelView.h"

namespace Game {

/// Shows while the game starts.
class LoadingPanel : public Orvanta::PanelView {
public:
    void Open(const Orvanta::PanelParams& parameters) override;
    void Close() override;
};

} // namespace Game
