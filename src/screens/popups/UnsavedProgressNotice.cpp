#include "screens/popups/UnsavedProgressNotice.h"

#include "engine/core/Color.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "match/GameBaseController.h"
#include "ui/navigation/GeneralInformationPopupParams.h"
#include "ui/navigation/Nav.h"

#include <utility>

namespace Game {

using namespace Engine;
using Preferences::SaveRefusal;

namespace {

constexpr const char* InformationPopup = "GeneralInfoPopup";
constexpr Color OkColor = Color::Hex(0x35c94e);

} // namespace

void UnsavedProgressNotice::OnCreate() {
    Preferences::SavingFailed.Subscribe(this, &UnsavedProgressNotice::Tell);
    // Saves may have been refused before the screens were there.
    if (const std::optional<SaveRefusal> why = Preferences::Refusal())
        Tell(*why);
}

void UnsavedProgressNotice::Tell(SaveRefusal why) {
    // The game keeps trying, and a notice that shows already says what to do: more would only nag.
    if (std::exchange(_isTelling, true))
        return;
    Orvanta::GameBaseController::DoAfterInitialized(WhileAlive(this, [this, why] { Show(why); }));
}

void UnsavedProgressNotice::Show(SaveRefusal why) {
    const Ref<Orvanta::PopupManager> popups = Orvanta::Nav::Popup();
    if (!popups) {
        _isTelling = false;
        return;
    }
    std::vector<CustomizableButtonParams> buttons = {{Localization::Translate("Common/Ok"), OkColor, [] {
                                                          if (const Ref<Orvanta::PopupManager> open =
                                                                  Orvanta::Nav::Popup())
                                                              open->Close(InformationPopup);
                                                      }}};
    GeneralInformationPopupParams notice(
        Localization::Translate(why == SaveRefusal::Storage ? "Popups/ProgressNotSaved" : "Popups/SavedGameGone"),
        nullptr, true, std::move(buttons));
    notice.CloseCallback = WhileAlive(this, [this](bool) { _isTelling = false; });
    popups->Register(std::move(notice));
}

} // namespace Game
