#pragma once

#include "screens/params/MainMenuPanelParams.h"
#include "ui/navigation/PanelView.h"

namespace Engine {
class Label;
}

namespace Game {

class DynamicCurrencyBehaviour;
class LayoutBehaviour;
class LevelBarElement;

/// The menu between matches. Its buttons for quests, the league and upgrades come in two layouts, and in neither for a
/// beginner.
class MainMenuPanel : public Orvanta::PanelView {
public:
    static constexpr unsigned ClassicLayout = 0;
    static constexpr unsigned AlternativeLayout = 1; ///< Leaves no room for the banner.

    static inline Engine::StaticEvent<> PlayButtonClicked;

    /// The remote switch as it was when a menu last tried to choose its layout.
    static bool AlternativeMenuEnabled();

    Engine::Ref<DynamicCurrencyBehaviour> Currency;
    Engine::Ref<LevelBarElement> LevelBar;
    Engine::Ref<Engine::SceneObject> EnergyContainer;
    Engine::Ref<Engine::SceneObject> LootBoxImage;
    Engine::Ref<Engine::SceneObject> DefaultOffersLayout;
    Engine::Ref<Engine::SceneObject> CrossPromoOffersLayout; ///< Takes its place while a promotion shows.

    /// Each layout has the entries "quest", "leaderboard", "upgrade" and "remainingText", which replace these four.
    Engine::Ref<LayoutBehaviour> Layouts;
    Engine::Ref<Engine::SceneObject> QuestButtonContainer;
    Engine::Ref<Engine::SceneObject> LeaderboardButtonContainer;
    Engine::Ref<Engine::SceneObject> UpgradeButton;
    Engine::Ref<Engine::Label> RemainingText; ///< The time until the quests renew.

    void Open(const Orvanta::PanelParams& parameters) override;
    void Close() override;

    void OnPlayButtonClicked() { PlayButtonClicked.Raise(); }
    void OnLeaderboardButtonClicked();
    void OnCustomizationButtonClicked();
    void OnQuestButtonClicked();
    void OnUpgradeButtonClicked();

    void OnUpdate() override;

private:
    void SetLayout();
    void ShowFeatureButtons();
    void ShowOffersLayout(bool crossPromotionVisible);
    void OnAllPopupsClosed();

    bool _isLayoutInitialized = false;
};

/// The menu of the three-upgrade system, whose rows are on the menu itself.
class NewUSMainMenuPanel : public MainMenuPanel {
public:
    void Open(const Orvanta::PanelParams& parameters) override;

    /// Of the last opening; none before the first.
    const std::optional<NewUSMainMenuPanelParams>& PanelParams() const { return _panelParams; }

private:
    std::optional<NewUSMainMenuPanelParams> _panelParams;
};

} // namespace Game
