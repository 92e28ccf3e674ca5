#pragma once

#include "data/models/UpgradeData.h"
#include "progression/tutorials/TutorialElement.h"

#include <memory>

namespace Game {

class ButtonElement;
class UpgradeItemListElement;

/// What the upgrade tutorials share: a dimmed screen with a hand over the target, shown while the tutorial runs.
class UpgradeTutorialBase : public TutorialElement {
public:
    Engine::Ref<Engine::SceneObject> HandAnimator;

protected:
    void Show(bool show);
    /// Keeps the hand over the target, wherever the layout puts it.
    void PointAt(Engine::SceneObject& target);
    void OnLateUpdate() override;
    /// Starts once no popup or overlay is in the way.
    void StartWhenFree(std::function<void()> start);

    std::unique_ptr<Engine::Object> _waiting; ///< Owns the wait for a free screen.
    Engine::Ref<Engine::SceneObject> _pointedAt;
};

/// On the classic menu: points at the upgrade button, in whichever of the menu's two layouts shows it.
class ClickUpgradesButtonTutorial : public UpgradeTutorialBase {
public:
    Engine::Ref<ButtonElement> TargetButtonLayoutZero;
    Engine::Ref<ButtonElement> TargetButtonLayoutOne;

protected:
    void InitiateTutorial() override;

private:
    void Begin();
    void Complete();
};

/// On the upgrade panel: one upgrade costs nothing this once, and the hand points at its button.
class BuyShootingUpgradeTutorial : public UpgradeTutorialBase {
public:
    Engine::Ref<UpgradeItemListElement> UpgradeItemsContainer;
    int TargetUpgradeIndex = 1;

protected:
    void InitiateTutorial() override;

private:
    void OnPanelOpened(const std::string& contentType);
    void Begin();
    void Complete();

    Engine::Ref<ButtonElement> _target;
};

/// On the three-row menu: points at the row of one kind.
class NewUpgradeSystemTutorial : public UpgradeTutorialBase {
public:
    Engine::Ref<UpgradeItemListElement> UpgradeItemList;
    Game::UpgradeType TargetUpgradeType = Game::UpgradeType::Speed;

protected:
    void InitiateTutorial() override;

private:
    void Begin();
    void Complete();

    Engine::Ref<ButtonElement> _targetButtonElement;
};

} // namespace Game
