#include "content/ui/widgets/OfferButtons.h"

#include "content/ui/theme/Buttons.h"
#include "screens/elements/StarterPackButtonElement.h"

namespace Game {
using namespace Engine;

namespace {

template <class Element>
void AddOfferButton(Node row, const char* name, const char* icon, Color color) {
    const auto button = AddButton(row, name, {.Color = color, .Size = MenuButtonSize, .Icon = icon});
    // On a holder that stays active, so that each opening of the menu looks again whether the button belongs.
    const auto element = AddGroup(row, fmt::format("{}Offer", name)).Size(0, 0).Floating().template Add<Element>();
    element->Container = button;
    element->OfferRemainingTimeText = AddSubtitle(button);

    // Scripts differ in how much room a word needs, so the label comes in three cuts.
    const auto tag = AddBox(button, "OfferTag", Theme::Red, 24).Size(170, 52).At(Anchor::Top, 0, 6).Turned(-6);
    const auto cut = [&](const char* part, int size, bool heavy) {
        const auto label = AddLabel(tag, part, size).Fill(Insets::Sides(10, 2));
        label->Heavy = heavy;
        return label;
    };
    element->BoldLargeText = cut("OfferBold", 40, true);
    element->LargeText = cut("OfferLarge", 38, false);
    element->NormalText = cut("Offer", 32, true);
    OnClick(button, *element, &StarterPackButtonElement::OnClick);
}

} // namespace

void AddOfferButtons(Node row) {
    AddOfferButton<StarterPackButtonElement>(row, "StarterPack", "gift", Theme::Purple);
    AddOfferButton<StarterPackSantaButtonElement>(row, "SantaPack", "santa-hat", Theme::Red);
    AddOfferButton<StarterPackHalloweenButtonElement>(row, "HalloweenPack", "pumpkin", Theme::Orange);
}

} // namespace Game
