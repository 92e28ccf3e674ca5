#include "screens/popups/UnsavedProgressNotice.h"

#include "engine/core/Color.h"
#include "engine/storage/Preferences.h"
#include "match/GameBaseController.h"
#include "screens/popups/GeneralInformationPopup.h"
#include "ui/navigation/GeneralInformationPopupParams.h"
#include "ui/navigation/Nav.h"

namespace Game {

using namespace Engine;
using Preferences::SaveRefusal;

namespace {

constexpr const char* InformationPopup = "GeneralInfoPopup";
constexpr Color OkColor = Color::Hex(0x35c94e);

const char* TermOf(SaveRefusal why) {
    return why == SaveRefusal::Storage ? "Popups/ProgressNotSaved" : "Popups/SavedGameGone";
}

} // namespace

void UnsavedProgressNotice::OnCreate() {
    Preferences::SavingFailed.Subscribe(this, &UnsavedProgressNotice::Tell);
    // Saves may have been refused before the screens were there.
    if (const std::optional<SaveRefusal> why = Preferences::Refusal())
        Tell(*why);
}

void UnsavedProgressNotice::Tell(SaveRefusal why) {
    // The game keeps trying, and a notice that shows already says what to do: more would only nag. A waiting one
    // takes its cause when it opens.
    if (_notice) {
        if (IsOpen())
            Orvanta::Nav::Popup()->ActivePopupView().As<GeneralInformationPopup>()->Retitle(TermOf(why));
        return;
    }
    _notice = GeneralInformationPopupParams("", nullptr, true, {});
    Orvanta::GameBaseController::DoAfterInitialized(WhileAlive(this, [this] { Show(); }));
}

bool UnsavedProgressNotice::IsOpen() const {
    const Ref<Orvanta::PopupManager> popups = Orvanta::Nav::Popup();
    return popups && popups->ActiveParams() == _notice.Pointer();
}

void UnsavedProgressNotice::Show() {
    const Ref<Orvanta::PopupManager> popups = Orvanta::Nav::Popup();
    if (!popups) {
        _notice = {};
        return;
    }
    auto& notice = static_cast<GeneralInformationPopupParams&>(*_notice);
    notice.Buttons = {{"Common/Ok", OkColor, [] {
                           if (const Ref<Orvanta::PopupManager> open = Orvanta::Nav::Popup())
                               open->Close(InformationPopup);
                       }}};
    // Popups wait during a match, and saving may come back, or fail for another cause, meanwhile.
    notice.IsStillWanted = [owner = Ref<const Object>(this), this, &notice] {
        if (!owner)
            return false;
        const std::optional<SaveRefusal> why = Preferences::Refusal();
        if (!why) {
            _notice = {};
            return false;
        }
        notice.Title = TermOf(*why);
        return true;
    };
    notice.CloseCallback = WhileAlive(this, [this](bool) { _notice = {}; });
    popups->Register(_notice);
}

} // namespace Game
