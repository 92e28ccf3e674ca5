#pragma once

#include "ui/elements/LevelRequiredMenuButton.h"

namespace Game {

/// The menu's upgrade button, locked below the level at which the active upgrade system opens. Once open, the label
/// that told the level names the button.
class LevelRequiredUpgradeButton : public LevelRequiredMenuButton {
public:
    std::string UpgradeLocalizationPath = "Upgrades/UpgradeButon";

    int LevelRequirement() const override;

protected:
    std::optional<std::string> UnlockedName() const override;
};

} // namespace Game
