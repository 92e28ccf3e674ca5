#pragma once

#include "engine/core/Math.h"
#include "ui/elements/LevelRequiredButtonBehaviour.h"

#include <optional>
#include <string>

namespace Engine {
class Image;
}

namespace Game {

/// A menu button locked below a level, whose picture moves aside while locked. Once open, the label that told the
/// level names the button.
class LevelRequiredMenuButton : public LevelRequiredButtonBehaviour {
public:
    Engine::Ref<Engine::Image> ButtonImage;
    Engine::Vec2 ImagePositionChangeAmount; ///< Where the picture moves while locked.

    void UnlockButton() override;
    void LockButton() override;

protected:
    void OnCreate() override;

    /// The button's name for the label once open; none leaves the label's text as it is.
    virtual std::optional<std::string> UnlockedName() const = 0;

private:
    Engine::Vec2 _buttonImageDefaultPosition;
};

} // namespace Game
