#include "content/ui/ViewRegistry.h"
#include "content/ui/views/LanguagePopupLayout.h"

namespace Game {

void RegisterViews(ViewRegistry& views) {
    // Panels

    // Popups
    views.Add("LanguagePopup", BuildLanguagePopup);

    // Overlays
}

} // namespace Game
