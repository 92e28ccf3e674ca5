#pragma once

#include "data/models/CustomizationTypes.h"
#include "ui/navigation/PanelParams.h"

namespace Game {

struct CustomizationPanelParams : Orvanta::PanelParams {
    CustomizationPanelParams(CustomizationTypes type, float scrollPosition)
        : PanelParams("CustomizationPanel"), CustomizationType(type), ScrollPosition(scrollPosition) {}

    CustomizationTypes CustomizationType; ///< The tab to open.
    float ScrollPosition;                 ///< Of the item grid: 1 at the top, 0 at the bottom.
};

} // namespace Game
