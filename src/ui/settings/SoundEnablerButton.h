#pragma once

#include "ui/settings/SwitchButtonElement.h"

namespace Game {

/// Switches the sound off and on.
class SoundEnablerButton : public SwitchButtonElement {
public:
    void OnClick() override;

protected:
    void OnCreate() override;
};

} // namespace Game
