/*
 * Shows the loading screen and, on opening, copies the current language's name and code into the
 * GameController, which must exist by then.
 */
#include "screens/panels/LoadingPanel.h"

#include "engine/text/Localization.h"
#include "match/GameController.h"

namespace Game {
using namespace Engine;

void LoadingPanel::Open(const Orvanta::PanelParams& parameters) {
    PanelView::Open(parameters);
    GameController::Instance()->InitialSystemLanguage = Localization::LanguageName();
    GameController::Instance()->InitialSystemLanguageCode = Localization::LanguageCode();
}

void LoadingPanel::Close() {
    PanelView::Close();
    OnClosed();
}

} // namespace Game
