/*
 * Builds the language popup as an empty grid, together with the template for its cells. No
 * language is listed here: the popup receives the grid, the template and two backgrounds for
 * telling the chosen cell from the rest.
 */
#include "content/ui/views/LanguagePopupLayout.h"

#include "content/ui/theme/Frames.h"
#include "ui/elements/ButtonClickPublisherBehaviour.h"

namespace Game {
using namespace Engine;

namespace {

constexpr Vec2 CellSize{270, 176};
constexpr Vec2 FlagSize{132, 99};
constexpr float CellRadius = 30.0f;

void BuildLanguageButton(SceneObject& object) {
    const auto cell = Node(object).Size(CellSize.x, CellSize.y).Add<Image>();
    cell->SetTint(Theme::Sky);

    const auto flag = AddPicture(cell, "Flag", nullptr, FlagSize).At(0, 26).Add<Button>();
    flag.Add<ButtonClickPublisherBehaviour>();
    // The button belongs to the flag, which is smaller than the cell and 26 above its middle. This
    // cover has the cell's size and moves back down by 26, so a touch anywhere in the cell reaches
    // the flag's button.
    AddCover(flag, "Reach").Size(CellSize.x, CellSize.y).At(0, -26);
    AddPlainLabel(flag, "Name", Theme::SmallText).Size(CellSize.x - 30, 52).At(0, -78);

    // Only the tick's image is switched off; its object stays active, so enabling the image is
    // enough to show it.
    AddIcon(cell, "tick", 68).At(Anchor::TopRight, -26, -26)->SetEnabled(false);
}

} // namespace

LanguagePopup& BuildLanguagePopup(Node root) {
    LanguagePopup& popup = *root.Add<LanguagePopup>();
    const Node body = AddDialogFrame(root, popup, {.Title = "Settings/Language", .Size = {940, 1390}});
    body.Add<GridLayout>(CellSize)->Spacing = 18;

    popup.LanguageContents = body;
    popup.LanguageButtonTemplate = Template("Language", BuildLanguageButton);
    // Both backgrounds use the same radius, so swapping them keeps the cell's corners in place.
    popup.SelectedSpriteBG = Sprites::Rounded(CellRadius);
    popup.DefaultSpriteBG = Sprites::RoundedOutline(CellRadius, 4);
    return popup;
}

} // namespace Game
