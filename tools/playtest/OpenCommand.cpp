#include "engine/scene/Scene.h"
#include "leagues/views/LeaderboardCellView.h"
#include "match/GameController.h"
#include "playtest/Commands.h"
#include "screens/params/PlayerInfoOverlayParams.h"
#include "ui/navigation/Nav.h"
#include "ui/navigation/OverlayManager.h"
#include "ui/navigation/PanelManager.h"
#include "ui/navigation/PopupManager.h"

namespace Playtest {

using namespace Engine;
using namespace Game;
using Orvanta::Nav;

namespace {

/// The card of the first player listed on the open league board, as a tap on the row shows it when the player has
/// no upgrades to compare.
void OpenPlayerCard() {
    for (LeaderboardCellView* row : Scene::FindAll<LeaderboardCellView>()) {
        if (row->Data()) {
            Nav::Overlay()->Open(PlayerInfoOverlayParams(*row->Data()));
            return;
        }
    }
    throw CommandError("the player's card needs a league board with a row on it");
}

/// The views that play does not reach here: the offer of a store that has not started, the notice of a backend
/// that asks for a newer client, and the card of a player without upgrades.
Json Open(Driver& /*driver*/, const Arguments& arguments) {
    const std::string& view = arguments.Word(0);
    if (view == "StarterPackPanel") {
        Orvanta::PanelParams parameters(view);
        parameters.CloseCallback = [](bool) { Nav::Panel()->ChangePanel(GameController::GetMainMenuPanelParams(0)); };
        Nav::Panel()->ChangePanel(parameters);
    } else if (view == "UpdateRequiredPopup") {
        Nav::Popup()->Open(view, Orvanta::NavigationType::Stack);
    } else if (view == "PlayerInfoOverlay") {
        OpenPlayerCard();
    } else {
        throw CommandError("open knows StarterPackPanel, UpdateRequiredPopup and PlayerInfoOverlay; play reaches " +
                           view);
    }
    return {};
}

} // namespace

void AddOpenCommand(CommandTable& commands) {
    commands["open"] = Open;
}

} // namespace Playtest
