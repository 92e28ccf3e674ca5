/*
 * Loads the player's boards and shows each in a tab. InitializeContent fills LeagueData and Open
 * turns it into tabs, so the data must be there first; OnOpened then asks the ready boards for the
 * copy of the player's row. The open tab is remembered in Close and selected again at the next
 * Open. A board that expires in between closes the popup.
 */
#include "leagues/views/LeaderboardPopup.h"

#include "data/GameConfig.h"
#include "data/player/OrvPlayerData.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "framework/OrvLog.h"
#include "leagues/LeaderboardController.h"
#include "leagues/views/LeaderboardElement.h"
#include "leagues/views/LeaderboardScrollerElement.h"
#include "screens/panels/MainMenuPanel.h"
#include "services/InternetConnectionController.h"
#include "services/ads/AdController.h"
#include "ui/elements/TabControl.h"
#include "ui/navigation/Nav.h"

#include <algorithm>

namespace Game {

using namespace Engine;
using namespace Orvanta;

namespace {

const OrvLog Log{"LeaderboardPopup", DebugLevels::Debug};

constexpr const char* NoInternetOverlay = "NoInternetOverlay";

void ToggleBanner(bool visible) {
    if (const Ref<AdController> ads = AdController::TryInstance())
        ads->ToggleBannerVisibility(visible);
}

} // namespace

// A refusal opens the no-connection overlay itself, so the caller needs to show nothing.
bool LeaderboardPopup::CheckRequiredConditions(const AsyncPopupParams* /*parameters*/) {
    const Ref<LeaderboardController> leagues = LeaderboardController::TryInstance();
    if (InternetConnectionController::HasConnection() && leagues && leagues->IsInitialized())
        return true;
    Nav::Overlay()->Open(NoInternetOverlay);
    return false;
}

Routine LeaderboardPopup::InitializeContent() {
    // Shared with the callback, which can still come after a timeout has ended this routine and
    // its locals.
    const auto complete = std::make_shared<bool>(false);
    const Ref<LeaderboardController> leagues = LeaderboardController::Instance();
    leagues->GetRankingLists(WhileAlive(this,
                                        [this, complete](const std::vector<LeaderboardParams>& boards) {
                                            LeagueData = boards;
                                            // Descending by enum value, which puts League first.
                                            // Tabs and LeagueData share their indices, so the
                                            // order must be settled before the tabs are made.
                                            std::ranges::stable_sort(LeagueData, std::greater{},
                                                                     &LeaderboardParams::Mode);
                                            *complete = true;
                                        }),
                             0, OrvPlayerData::LeagueIds().Items());

    float waited = 0.0f;
    while (!*complete) {
        co_await NextFrame();
        // Unscaled time keeps the timeout running even when the game's time scale is zero.
        waited += Time::UnscaledDeltaTime();
        // The flag is read again because the reply may have come during the frame just waited for;
        // it then wins over the timeout.
        if (waited >= GameConfig::Instance().LeaderboardDataReceiveTimeout && !*complete) {
            Log.Debug("Rankings did not come in time");
            Nav::Popup()->CloseAndDo([] { Nav::Overlay()->Open(NoInternetOverlay); });
            co_return;
        }
    }
}

void LeaderboardPopup::Open(const PopupParams& parameters) {
    AsyncPopupView::Open(parameters);
    // Creates the elements that the loop below fills, so it must run first.
    InitTabControl();
    _isInitialized = true;

    bool anyReady = false;
    // Bounded by both sizes, as the number of elements comes from the tab control.
    for (size_t index = 0; index < LeagueData.size() && index < _elements.size(); ++index) {
        LeaderboardElement& element = *_elements[index];
        const bool ready = LeagueData[index].Ready;
        element.Scroller->Owner().SetActive(ready);
        element.TryAgainText->SetActive(!ready);
        element.CountdownContainer->SetActive(ready);
        element.Initialize(LeagueData[index]);
        anyReady = anyReady || ready;
    }
    // The remembered tab may no longer exist: 2 becomes 1 when two tabs are left. With no tabs the
    // result is 0, and the size test below keeps it from being used.
    const int active = std::clamp(_lastActiveTabIndex, 0, std::max(static_cast<int>(_elements.size()) - 1, 0));
    if (anyReady && active < static_cast<int>(_elements.size()) && _elements[active]->IsReady())
        _elements[active]->FocusPlayerCell();

    ToggleBanner(false);
    IsSuccess = false;
    OrvLeaderboardController::LeaderboardExpired.Subscribe(this, &LeaderboardPopup::OnLeaderboardExpired);
}

void LeaderboardPopup::OnOpened() {
    AsyncPopupView::OnOpened();
    for (const Ref<LeaderboardElement>& element : _elements) {
        if (element && element->IsReady())
            element->InitPlayerCellClone();
    }
}

void LeaderboardPopup::Close() {
    // After a load that failed, Close can come before any Open; there is no tab to ask for then,
    // and the remembered one stays.
    if (_isInitialized)
        _lastActiveTabIndex = TabControl->GetActiveTab();
    AsyncPopupView::Close();
    // Open hid the banner; with the alternative menu it stays hidden.
    if (!MainMenuPanel::AlternativeMenuEnabled())
        ToggleBanner(true);
    OrvLeaderboardController::LeaderboardExpired.Unsubscribe(this, &LeaderboardPopup::OnLeaderboardExpired);
}

// Whichever board ended, the whole popup closes.
void LeaderboardPopup::OnLeaderboardExpired(Leaderboard& /*board*/) {
    Nav::Popup()->Close();
}

void LeaderboardPopup::InitTabControl() {
    const int count = static_cast<int>(LeagueData.size());
    // The tabs are built again only when their number changes. The starting -1 differs from any
    // count, so the first call always builds.
    if (count != _lastTabCount) {
        TabControl->Clear();
        _elements = TabControl->Initialize<LeaderboardElement>(count, TabContentTemplate);
        _lastTabCount = count;
    }
    // The upper bound is kept at 0 or more, because std::clamp needs its low bound not to exceed
    // its high one.
    TabControl->SelectTab(std::clamp(_lastActiveTabIndex, 0, std::max(count - 1, 0)));
    // Named on each opening, since the same number of tabs may now hold other boards.
    for (int tab = 0; tab < count; ++tab)
        SetTableTexts(*TabControl, tab, LeagueData[static_cast<size_t>(tab)].Mode);
}

void LeaderboardPopup::SetTableTexts(const Orvanta::TabControl& tabs, int tab, LeaderboardModes mode) {
    // The tab is named after its board as well, for whoever taps it by name.
    const char* term = nullptr;
    const char* name = nullptr;
    switch (mode) {
    case LeaderboardModes::General: term = "LeagueTexts/GlobalLText", name = "GlobalTab"; break;
    case LeaderboardModes::Regional: term = "LeagueTexts/LocalLText", name = "RegionalTab"; break;
    case LeaderboardModes::League: term = "LeagueTexts/LeagueText", name = "LeagueTab"; break;
    }
    // A mode the switch does not know leaves the term null and ends here, with the tab's name and
    // text unchanged.
    if (!term || tab < 0 || tab >= static_cast<int>(tabs.GetTabItems().size())) {
        Log.Error("INVALID TAB INDEX.");
        return;
    }
    Orvanta::TabItem& item = *tabs.GetTabItems()[static_cast<size_t>(tab)];
    item.Owner().SetName(name);
    if (item.TabText)
        item.TabText->SetText(Localization::Translate(term));
}

} // namespace Game
