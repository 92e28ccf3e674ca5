/*
 * Puts the energy popup on the root, frames it as a dialog and fills its fields with the texts and
 * the video button it drives.
 */
#include "content/ui/views/EnergyPopupLayout.h"

#include "content/ui/theme/Frames.h"
#include "content/ui/widgets/VideoButton.h"

namespace Game {
using namespace Engine;

EnergyPopup& BuildEnergyPopup(Node root) {
    EnergyPopup& popup = *root.Add<EnergyPopup>();
    const Node body = AddDialogFrame(root, popup, {.Size = {860, 1000}, .Color = Theme::Purple});
    // The frame creates the title, so this lookup has to follow `AddDialogFrame`.
    popup.TitleText = root.Find<Label>("Title");

    AddRays(body, 520).At(Anchor::Top, 0, -170);
    AddIcon(body, "energy", 240, Theme::Gold).At(Anchor::Top, 0, -170);

    popup.RemainingTimeText = AddPlainLabel(body, "RemainingTime", Theme::NormalText).Size(700, 60).At(0, 0);
    const auto clock = AddPill(body, "Countdown", {330, 84}, "clock", Theme::Navy).At(0, -90);
    popup.RemainingNumericTimeText = clock;

    const auto button = AddEnergyVideoButton(body, "GetEnergy", {.Size = {600, 170}}).At(Anchor::Bottom, 0, 110);
    popup.RewardedEnergyButton = button;
    // The caption tells what the video is for, the amount under it how much it gives.
    const auto caption = button.Find<Label>("Caption");
    caption->SetFontSize(50);
    popup.GetEnergyText = caption;
    // Goes into the button's own content, next to the caption, so it moves and hides with the
    // button.
    const auto amount = AddAmount(button.Find("Content"), "Amount", 50, "energy");
    popup._rewardedEnergyAmounText = amount;
    return popup;
}

} // namespace Game
