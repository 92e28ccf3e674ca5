#include "screens/overlays/LoadingOverlay.h"

#include "engine/text/Localization.h"
#include "engine/ui/Label.h"

#include <regex>

namespace Game {
using namespace Engine;

void LoadingOverlay::Open(const Orvanta::OverlayParams& parameters) {
    OverlayView::Open(parameters);
    // The cover has room for one line, whatever the translation says.
    static const std::regex LineBreaks("\t|\n|\r");
    PleaseWaitText->SetText(std::regex_replace(Localization::Translate("Overlays/PleaseWait"), LineBreaks, " "));
}

} // namespace Game
