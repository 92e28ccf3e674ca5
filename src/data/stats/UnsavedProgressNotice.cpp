/*
 * Listens for failed saves and answers the first one with a popup. The failure handler sets a flag
 * for the run, then hands the display over until the game controller is initialized, because
 * saving can fail before there is a screen to show it on. Later failures stop at the flag.
 */
#include "data/stats/UnsavedProgressNotice.h"

#include "engine/core/Color.h"
#include "engine/core/Global.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "match/GameBaseController.h"
#include "ui/navigation/GeneralInformationPopupParams.h"
#include "ui/navigation/Nav.h"

#include <utility>

namespace Game {

using namespace Engine;

namespace {

constexpr const char* InformationPopup = "GeneralInfoPopup";
constexpr Color OkColor = Color::Hex(0x35c94e);

struct Told {
    bool IsTold = false;
};

void Show() {
    const Ref<Orvanta::PopupManager> popups = Orvanta::Nav::Popup();
    if (!popups)
        return;
    // The button looks the popup manager up again when pressed instead of keeping the one found
    // now, so a press does nothing if there is none by then.
    std::vector<CustomizableButtonParams> buttons = {{Localization::Translate("Common/Ok"), OkColor, [] {
                                                          if (const Ref<Orvanta::PopupManager> open =
                                                                  Orvanta::Nav::Popup())
                                                              open->Close(InformationPopup);
                                                      }}};
    popups->Register(GeneralInformationPopupParams(Localization::Translate("Popups/ProgressNotSaved"), nullptr, true,
                                                   std::move(buttons)));
}

void OnSavingFailed() {
    // The game keeps trying, and the player has been told what to do: more would only nag.
    if (!std::exchange(Global<Told>().IsTold, true))
        Orvanta::GameBaseController::DoAfterInitialized(Show);
}

} // namespace

void UnsavedProgressNotice::Listen() {
    Preferences::SavingFailed.Subscribe(&OnSavingFailed);
}

} // namespace Game
