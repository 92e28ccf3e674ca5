#pragma once

#include "ui/navigation/PanelView.h"

namespace Game {

class UpgradeItemListElement;

/// The five upgrades of the classic menu, each with its own button.
class UpgradePanel : public Orvanta::PanelView {
public:
    Engine::Ref<UpgradeItemListElement> UpgradeItemList;

    void Open(const Orvanta::PanelParams& parameters) override;
    void Close() override;
    void OnHomeButtonClicked();

protected:
    void OnClosed() override;

private:
    void OnAllPopupsClosed();
};

} // namespace Game
