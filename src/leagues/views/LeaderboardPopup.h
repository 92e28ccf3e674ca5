#pragma once

#include "engine/scene/Template.h"
#include "leagues/LeaderboardParams.h"
#include "ui/navigation/AsyncPopupView.h"
#include "ui/navigation/OverlayView.h"

#include <vector>

namespace Orvanta {
class Leaderboard;
class TabControl;
} // namespace Orvanta

namespace Game {

class LeaderboardElement;

/// What covers the wait for the rankings.
class LeaderboardLoadingOverlay : public Orvanta::OverlayView {};

/// The player's boards, a tab each (League, Regional, General), each with the time left in its season and its list.
/// It loads the rankings itself behind its loading overlay, and closes when a board ends while it is open.
class LeaderboardPopup : public Orvanta::AsyncPopupView {
public:
    Engine::Ref<Orvanta::TabControl> TabControl;
    Engine::Template TabContentTemplate; ///< Its root has a `LeaderboardElement`.

    std::vector<Orvanta::LeaderboardParams> LeagueData; ///< League first, General last.

    void Open(const Orvanta::PopupParams& parameters) override;
    void OnOpened() override;
    void Close() override;

    void OnLeaderboardExpired(Orvanta::Leaderboard& board);
    void InitTabControl();
    static void SetTableTexts(const Orvanta::TabControl& tabs, int tab, Orvanta::LeaderboardModes mode);

    const std::vector<Engine::Ref<LeaderboardElement>>& Elements() const { return _elements; }

protected:
    bool CheckRequiredConditions(const Orvanta::AsyncPopupParams* parameters) override;
    Engine::Routine InitializeContent() override;

private:
    std::vector<Engine::Ref<LeaderboardElement>> _elements;
    bool _isInitialized = false;
    int _lastActiveTabIndex = 0;
    int _lastTabCount = -1;
};

} // namespace Game
