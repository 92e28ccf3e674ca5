/*
 * Runs the tutorials one after another and keeps their progress in one global state. Initialize
 * tries to start at once when a menu is open, or else listens to panel openings until
 * CheckAndStart finds upgrades enabled and a tutorial left. StartTutorial hands the element two
 * callbacks: the first marks it as showing, the second stores its id and starts the next of the
 * same type. The chain ends when that search returns null.
 */
#include "progression/tutorials/TutorialController.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/Global.h"
#include "progression/upgrades/UpgradeController.h"
#include "screens/params/MainMenuPanelParams.h"
#include "ui/navigation/Nav.h"

#include <algorithm>

namespace Game {

using namespace Engine;
using namespace Orvanta;

namespace {

struct TutorialState {
    bool Initialized = false;
    bool Enabled = false;
    bool TutorialActive = false;
    bool TutorialInProgress = false;
    bool ListeningToPanels = false;
};

TutorialState& State() {
    return Global<TutorialState>();
}

// Without a controller the list is empty, so the count is 0 and lookups give null.
std::vector<Ref<TutorialElement>> Listed() {
    const Ref<TutorialController> controller = TutorialController::TryInstance();
    return controller ? controller->Tutorials : std::vector<Ref<TutorialElement>>{};
}

bool IsMenu(const std::string& contentType) {
    return contentType == MainMenuPanelParams::Type || contentType == NewUSMainMenuPanelParams::Type;
}

} // namespace

bool TutorialController::Initialized() {
    return State().Initialized;
}
bool TutorialController::Enabled() {
    return State().Enabled;
}
bool TutorialController::TutorialActive() {
    return State().TutorialActive;
}
bool TutorialController::TutorialInProgress() {
    return State().TutorialInProgress;
}

bool TutorialController::ShouldInitialize() {
    return GameConfig::Instance().UpgradesEnabled;
}

bool TutorialController::ShouldEnable() {
    return UpgradeController::Enabled() && AvailableTutorialCount() > 0;
}

void TutorialController::Initialize() {
    if (!ShouldInitialize())
        return;
    const Ref<PanelManager> panels = Nav::Panel();
    if (panels && (panels->CompareActiveContentType(MainMenuPanelParams::Type) ||
                   panels->CompareActiveContentType(NewUSMainMenuPanelParams::Type))) {
        CheckAndStart();
    } else if (panels) {
        panels->Opened.Subscribe(&TutorialController::OnPanelOpened);
        State().ListeningToPanels = true;
    }
    State().Initialized = true;
}

void TutorialController::OnPanelOpened(const std::string& contentType) {
    if (IsMenu(contentType))
        CheckAndStart();
}

void TutorialController::CheckAndStart() {
    // Returning before the unsubscribe keeps the listener in place, so a later menu opening tries
    // again.
    if (!UpgradeController::Enabled() || AvailableTutorialCount() == 0)
        return;
    // Only the listening path has subscribed; when Initialize found a menu already open there is
    // nothing to undo.
    if (std::exchange(State().ListeningToPanels, false))
        Nav::Panel()->Opened.Unsubscribe(&TutorialController::OnPanelOpened);
    // The count above covers every type, so this one may have none left; StartTutorial then does
    // nothing.
    const int type = Nav::Panel()->CompareActiveContentType(NewUSMainMenuPanelParams::Type) ? 1 : 0;
    StartTutorial(GetFirstAvailableTutorial(type));
    State().Enabled = true;
}

bool TutorialController::IsCompleted(const TutorialElement& tutorial) {
    const auto& completed = PlayerData::Instance().CompletedTutorials();
    return std::ranges::find(completed, tutorial.GetId()) != completed.end();
}

TutorialElement* TutorialController::GetFirstAvailableTutorial(int tutorialType) {
    for (const Ref<TutorialElement>& tutorial : Listed()) {
        if (tutorial && !IsCompleted(*tutorial) && tutorial->Info.Type == tutorialType)
            return tutorial.Get();
    }
    return nullptr;
}

int TutorialController::AvailableTutorialCount() {
    const std::vector<Ref<TutorialElement>> tutorials = Listed();
    return static_cast<int>(
        std::ranges::count_if(tutorials, [](const Ref<TutorialElement>& t) { return t && !IsCompleted(*t); }));
}

void TutorialController::StartTutorial(TutorialElement* tutorial) {
    if (!tutorial)
        return;
    // Set before the element is initiated, since it may first wait for its screen; TutorialActive
    // follows when the element reports that it has started.
    State().TutorialInProgress = true;
    WaitingForStart.Raise(*tutorial);
    tutorial->Initiate(
        [](TutorialElement& started) {
            State().TutorialActive = true;
            StepStarted.Raise(started);
        },
        [](TutorialElement& completed) {
            State().TutorialActive = false;
            State().TutorialInProgress = false;
            // The id is stored before the next search, or that search would find the same tutorial
            // again. With A and B of one type, the end of A leads to B, and the end of B to null.
            PlayerData::Instance().CompletedTutorials().Add(completed.GetId());
            StepCompleted.Raise(completed);
            StartTutorial(GetFirstAvailableTutorial(completed.Info.Type));
        });
}

void TutorialController::AbandonTutorial() {
    // No id is stored, so the tutorial still counts as available, and no next one is started.
    State().TutorialActive = false;
    State().TutorialInProgress = false;
}

void TutorialController::MarkAllTutorialsCompleted() {
    for (const Ref<TutorialElement>& tutorial : Listed()) {
        // The check keeps an id from being added twice; StepCompleted is not raised here.
        if (tutorial && !IsCompleted(*tutorial))
            PlayerData::Instance().CompletedTutorials().Add(tutorial->GetId());
    }
}

} // namespace Game
