/*
 * Builds the popup that asks for an update: a download picture, a message and a single button
 * wired to the popup's OnOkButtonClick.
 */
#include "content/ui/views/UpdateRequiredPopupLayout.h"

#include "content/ui/theme/Frames.h"

namespace Game {
using namespace Engine;

UpdateRequiredPopup& BuildUpdateRequiredPopup(Node root) {
    UpdateRequiredPopup& popup = *root.Add<UpdateRequiredPopup>();
    const Node body = AddDialogFrame(root, popup, {.Title = "Popups/UpdateTitle", .Size = {900, 940}});
    // With a size of 280 and its middle 160 down, the disc starts 20 below the body's top.
    const auto halo = AddDisc(body, "Halo", Theme::Blue, 280).At(Anchor::Top, 0, -160);
    AddIcon(halo, "download", 170);
    AddParagraph(body, "Message", "Popups/UpdateMessage").At(0, -40);
    const auto update =
        AddButton(body, "Update", {.Term = "Popups/Update", .Icon = "download"}).At(Anchor::Bottom, 0, 90);
    OnClick(update, popup, &UpdateRequiredPopup::OnOkButtonClick);
    return popup;
}

} // namespace Game
