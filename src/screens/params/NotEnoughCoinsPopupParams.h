#pragma once

#include "data/GameConfig.h"
#include "ui/navigation/PopupParams.h"

namespace Game {

struct NotEnoughCoinsPopupParams : Orvanta::PopupParams {
    explicit NotEnoughCoinsPopupParams(int price)
        : PopupParams(ABContentType(), Orvanta::NavigationType::Stack), Price(price) {}

    /// Whichever of the two popups the remote settings ask for.
    static std::string ABContentType() {
        return GameConfig::Instance().PSNotEnoughCoinsAlternative ? "AlternativeNotEnoughCoinsPopup"
                                                                  : "NotEnoughCoinsPopup";
    }

    int Price; ///< The coins that the player cannot pay.
};

} // namespace Game
