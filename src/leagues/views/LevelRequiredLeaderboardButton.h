#pragma once

#include "ui/elements/LevelRequiredMenuButton.h"

namespace Game {

/// The menu's league button, locked below the level at which the leagues open. Once open, the label that told the
/// level names the button.
class LevelRequiredLeaderboardButton : public LevelRequiredMenuButton {
public:
    std::string UnlockedLocalizationPath = "LeagueTexts/LeagueText";

    int LevelRequirement() const override;

protected:
    std::optional<std::string> UnlockedName() const override;
};

} // namespace Game
