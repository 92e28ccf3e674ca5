#pragma once

#include "ui/settings/SwitchButtonElement.h"

namespace Game {

/// Switches vibration off and on.
class VibrationEnablerButton : public SwitchButtonElement {
public:
    void OnClick() override;

protected:
    void OnCreate() override;
};

} // namespace Game
