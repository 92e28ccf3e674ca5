#pragma once

#include "progression/shop/PremiumShopController.h"
#include "screens/elements/ViewTriggerButton.h"

namespace Game {

/// Gives the button that opens the premium shop the shop's current content.
class PremiumShopParameterGetter : public ViewTriggerButton::ViewParameterGetter {
public:
    Parameters Get() override { return Orvanta::SharedPopupParams(PremiumShopController::Instance()->GetParams()); }
};

} // namespace Game
