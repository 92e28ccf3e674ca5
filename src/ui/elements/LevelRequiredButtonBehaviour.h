#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Label;
} // namespace Engine

namespace Game {

class ButtonElement;

/// Keeps a button disabled, with a note of the level it needs, until the player has that level.
class LevelRequiredButtonBehaviour : public Engine::Component {
public:
    Engine::Ref<Engine::Label> RequiredLevelText;
    Engine::Ref<ButtonElement> Button;
    std::string LevelRequirementLocalizationPath = "InGameTextsFetch/NewRequirementText";

    virtual int LevelRequirement() const = 0;
    virtual void SetButtonView();
    virtual void UnlockButton();
    virtual void LockButton();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelUp();
    void ListenToLevel(bool listen);

    bool _initialized = false;
};

} // namespace Game
