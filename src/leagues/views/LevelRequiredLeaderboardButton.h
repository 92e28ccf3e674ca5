#pragma once

#include "engine/core/Math.h"
#include "ui/elements/LevelRequiredButtonBehaviour.h"

namespace Engine {
class Image;
}

namespace Game {

/// The menu's league button, locked below the level at which the leagues open. Once open, the label that told the
/// level names the button.
class LevelRequiredLeaderboardButton : public LevelRequiredButtonBehaviour {
public:
    Engine::Ref<Engine::Image> ButtonImage;
    Engine::Vec2 ImagePositionChangeAmount; ///< Where the picture moves while locked.
    std::string UnlockedLocalizationPath = "LeagueTexts/LeagueText";

    int LevelRequirement() const override;
    void UnlockButton() override;
    void LockButton() override;

protected:
    void OnCreate() override;

private:
    Engine::Vec2 _buttonImageDefaultPosition;
};

} // namespace Game
