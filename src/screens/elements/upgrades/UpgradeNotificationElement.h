#pragma once

#include "ui/elements/NotificationElement.h"

namespace Game {

class ButtonElement;
class TutorialElement;

/// The badge on the upgrade button: lit while one of the five upgrades is affordable, the button works and no
/// tutorial runs.
class UpgradeNotificationElement : public NotificationElement {
public:
    Engine::Ref<ButtonElement> Button;

    bool CheckCondition() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyCheck();
    void OnButtonEnableChanged(bool) { ApplyCheck(); }
    void OnTutorialNotice(TutorialElement& tutorial);
};

} // namespace Game
