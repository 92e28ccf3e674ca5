/*
 * Builds the upgrade panel and the popup that offers an upgrade for a video. The panel gets a
 * frame, a back button, a coin counter and a column whose list component works from a row
 * template. The popup holds one upgrade row and one video button, both handed to its fields.
 */
#include "content/ui/views/UpgradeViewsLayout.h"

#include "content/ui/theme/Frames.h"
#include "content/ui/widgets/UpgradeRows.h"
#include "content/ui/widgets/VideoButton.h"
#include "progression/tutorials/TutorialController.h"
#include "progression/tutorials/UpgradeTutorials.h"
#include "screens/elements/upgrades/RewardedUpgradeElement.h"
#include "screens/elements/upgrades/UpgradeItemListElement.h"

namespace Game {
using namespace Engine;

UpgradePanel& BuildUpgradePanel(Node root) {
    UpgradePanel& panel = *root.Add<UpgradePanel>();
    const Node body = AddPanelFrame(root, "Upgrades/Title");
    OnClick(AddBackButton(root), panel, &UpgradePanel::OnHomeButtonClicked);
    AddCoinCounter(root);

    // Hung from the top of the body, where a phone's screen shows it, so that a taller screen adds room below.
    const auto rows = AddFixedColumn(body, "Rows", 24);
    rows->ChildAlignment = Alignment::UpperCenter;
    rows->Padding.Top = 118;
    // The list sits on the column itself, so rows placed under it are laid out by that column.
    const auto list = rows.Add<UpgradeItemListElement>();
    list->UpgradeItemElementTemplate = UpgradeMenuRow();
    panel.UpgradeItemList = list;
    // The tutorial may not be there, in which case Find gives null and the panel works without it.
    // Otherwise the tutorial gets the list, so it can reach the rows.
    if (auto* tutorial = TutorialController::Find<BuyShootingUpgradeTutorial>())
        tutorial->UpgradeItemsContainer = list;
    return panel;
}

RewardedUpgradePopup& BuildRewardedUpgradePopup(Node root) {
    RewardedUpgradePopup& popup = *root.Add<RewardedUpgradePopup>();
    const Node body = AddDialogFrame(root, popup, {.Title = "Popups/RewardedUpgradeTitle", .Size = {860, 900}});
    popup.UpgradeElement = AddRewardedUpgradeRow(body).At(Anchor::Top, 0, -170);
    const auto button =
        AddCountdownVideoButton(body, "Claim", {.Size = {560, 160}, .Term = "Upgrades/Free"}, "RewardedUpgrade")
            .At(Anchor::Bottom, 0, 100);
    // Two fields take the same button, each as the type it needs.
    popup.RewardedButton = button;
    popup.RewardedButtonBehaviour = button;
    return popup;
}

} // namespace Game
