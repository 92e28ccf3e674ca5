#pragma once

#include "services/purchases/IapController.h"
#include "ui/settings/SelfDisablerButtonElement.h"

namespace Game {

/// Asks the store for the purchases that this account made before; it takes one click.
class RestorePurchaseButtonElement : public SelfDisablerButtonElement {
public:
    void OnClick() override {
        SelfDisablerButtonElement::OnClick();
        Orvanta::IapController::Instance().RestorePurchases();
    }
};

} // namespace Game
