#include "content/ui/ViewRegistry.h"
#include "content/ui/views/GameOverPanelLayout.h"
#include "content/ui/views/InGamePanelLayout.h"
#include "content/ui/views/LanguagePopupLayout.h"
#include "content/ui/views/LoadingPanelLayout.h"
#include "content/ui/views/MainMenuPanelLayout.h"

namespace Game {

void RegisterViews(ViewRegistry& views) {
    // Panels
    views.Add("GameOverPanel", BuildGameOverPanel);
    views.Add("InGamePanel", BuildInGamePanel);
    views.Add("LoadingPanel", BuildLoadingPanel);
    views.Add("MainMenuPanel", BuildMainMenuPanel);
    views.Add("NewUpgradeSystemMainMenuPanel", BuildNewUSMainMenuPanel);

    // Popups
    views.Add("LanguagePopup", BuildLanguagePopup);

    // Overlays
}

} // namespace Game
