/*
 * Builds a dialog holding an icon, a paragraph and a column of option buttons, and hands the popup
 * references to each part it has to fill. The picture, the text and the button captions start
 * without content here, so the popup is not ready to show until something supplies them. AddSlot
 * prepares one button, and the build function calls it until the popup's list holds the maximum
 * number.
 */
#include "content/ui/views/GeneralInformationPopupLayout.h"

#include "content/ui/theme/Frames.h"
#include "ui/elements/CustomizableButtonElement.h"
#include "ui/navigation/GeneralInformationPopupParams.h"

namespace Game {
using namespace Engine;

namespace {

const ButtonStyle SlotStyle{.Color = Theme::Green, .Size = {640, 132}};

/// A button whose caption and colour the caller gives; its caption's outline follows the colour.
Built<CustomizableButtonElement> AddSlot(Node parent, int number) {
    const auto button = AddButton(parent, "Option" + std::to_string(number), SlotStyle);
    const auto slot = button.Add<CustomizableButtonElement>();
    slot->Caption = button.Find<Label>("Caption");
    slot->FillImage = button.Find<Image>("Face");
    slot->BorderImage = button.Find<Image>("Lip");
    // The handler captures the caption itself and ignores the second colour. Whatever fill is set,
    // the outline becomes a shade of it at factor 0.5.
    slot->ColorSet.Subscribe(
        &*slot, [caption = slot->Caption](Color fill, Color) { caption->OutlineColor = Theme::Shade(fill, 0.5f); });
    return slot;
}

} // namespace

GeneralInformationPopup& BuildGeneralInformationPopup(Node root) {
    GeneralInformationPopup& popup = *root.Add<GeneralInformationPopup>();
    const Node body = AddDialogFrame(root, popup, {.Size = {900, 1170}});
    // The sheet is reached as the direct parent of the body, so this depends on how AddDialogFrame
    // nests the two.
    const Node sheet(*body.Object().Parent());
    AddIcon(sheet, "info", 92).At(Anchor::Top, 0, -75); // in the header, for want of a title
    popup.Sheet = &sheet.Object().Require<AnchoredRect>();
    popup.Margin = 50;

    const auto content = AddColumn(body, "Content", 40).Size(828, 0);
    popup.WrapperRoot = content;
    // The icons are white shapes, which the paper would swallow.
    popup.IconImage = AddPicture(content, "Icon", nullptr, {240, 240});
    popup.IconImage->SetTint(Theme::Blue);
    popup.TitleText = AddParagraph(content, "Description");

    const auto buttons = AddColumn(content, "Buttons", 26).Size(SlotStyle.Size.x, 0);
    popup.LayoutRoot = buttons;
    // Counting from 1 with an inclusive limit names the buttons Option1 upwards, while the list
    // starts at 0: Buttons[0] is Option1.
    for (int number = 1; number <= static_cast<int>(GeneralInformationPopupParams::MaxButtons); ++number)
        popup.Buttons.push_back(AddSlot(buttons, number));
    return popup;
}

} // namespace Game
