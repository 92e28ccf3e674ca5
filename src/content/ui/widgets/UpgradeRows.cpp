/*
 * Builds three layouts for an upgrade: the panel's row, the menu's card and the free offer's row.
 * Each one creates its objects, stores them in the fields of its element and leaves it to that
 * element to fill in the real texts, picture and state. The first two are builder functions
 * wrapped in templates, while the offer's row is added to its parent directly.
 */
#include "content/ui/widgets/UpgradeRows.h"

#include "content/ui/theme/Buttons.h"
#include "screens/elements/upgrades/NewUpgradeMenuItemElement.h"
#include "screens/elements/upgrades/RewardedUpgradeElement.h"
#include "screens/elements/upgrades/UpgradeMenuItemElement.h"
#include "services/ads/RewardedVideoButtonBehaviour.h"

namespace Game {
using namespace Engine;

namespace {

constexpr Vec2 RowSize{1000, 210};
constexpr Vec2 BuyButtonSize{250, 124};
constexpr float TrackWidth = 380.0f;
constexpr Vec2 CardSize{320, 300};

/// A track that grows to the right, so that it can take the place of what stands beside it.
Built<Image> AddProgressTrack(Node parent, float width) {
    const auto fill = AddBar(parent, "Progress", {width, 40}, Theme::Green);
    Node(fill.Object()).Pivot(Anchor::Left);
    return fill;
}

// Lays out the object it is given, with the picture on the left, the texts and the progress track
// beside it, and the buy button on the right.
void BuildUpgradeMenuRow(SceneObject& object) {
    const auto row = Node(object).Size(RowSize.x, RowSize.y).Add<UpgradeMenuItemElement>();
    AddUpgradeIcons(*row);
    const auto card = AddCard(row, "Card", Theme::Paper, 40);
    AddDisc(card, "IconBack", Theme::Mist, 150).At(Anchor::Left, 100, 0);
    // The speed picture stands in until the row's own is chosen from the icons by id.
    row->Icon = AddIcon(card, "speed", 110, Theme::Blue).At(Anchor::Left, 100, 0);

    // Positions give the middle of a label, so 410 - 420 / 2 = 200 lines the text up with the left
    // end of the progress track.
    row->Title = AlignLeft(AddPlainLabel(card, "Title", Theme::NormalText)).Size(420, 56).At(Anchor::TopLeft, 410, -44);
    row->Description =
        AlignLeft(AddPlainLabel(card, "Description", 30, {}, Theme::Slate)).Size(420, 44).At(Anchor::TopLeft, 410, -94);

    const auto fill = AddProgressTrack(card, TrackWidth);
    Node(fill.Object()).At(Anchor::BottomLeft, 200, 52);
    row->ProgressBar = fill;
    // Placed from the track's left end, at half its first width, so the text stays where it is
    // when the track grows.
    row->ProgressText = AddLabel(fill.Object(), "ProgressText", 30).Size(200, 40).At(Anchor::Left, TrackWidth / 2, 0);
    // The track starts 200 units into the row and may grow to 760, which ends it 40 short of the
    // right edge.
    row->SliderMaxSize = RowSize.x - 200 - 40;

    // The right pivot keeps the container's right edge 30 units inside the card if its width
    // changes.
    const Node container = AddGroup(card, "BuyContainer")
                               .Size(BuyButtonSize.x, BuyButtonSize.y)
                               .Pivot(Anchor::Right)
                               .At(Anchor::Right, -30, 0);
    row->BuyButtonContainer = container;
    // Named by the row, once its id is known; the driver taps it by that name.
    const auto buy = AddButton(container, "Buy", {.Size = BuyButtonSize}).At(Anchor::Left, BuyButtonSize.x / 2, 0);
    // The price and the free text in the button's content take the place of the caption.
    buy.Find("Caption").Hidden();
    row->BuyButton = buy;
    OnClick(buy, *row, &UpgradeMenuItemElement::UpgradeButtonClicked);
    const Node content = buy.Find("Content");
    const auto price = AddAmount(content, "Price", 44);
    row->PriceText = price;
    row->PriceTextContainer = price;
    // Shares the content with the price. Neither is hidden here, so the choice between them is
    // left to the row.
    row->FreeTextContainer = AddLabel(content, "Free", 44, "Upgrades/Free").Size(160, 60);
}

// Lays out a card that is one large button. Its parts hang from the button's face, so they belong
// to what is pressed.
void BuildNewUpgradeCard(SceneObject& object) {
    const auto row = Node(object).Size(CardSize.x, CardSize.y).Add<NewUpgradeMenuItemElement>();
    AddUpgradeIcons(*row);
    // The lighter band behind the picture stops short of the name, which stands on the face's own colour.
    const auto button = AddButton(row, "Upgrade", {.Color = Theme::Navy, .Size = CardSize, .GlossShare = 0.3f});
    // Not needed here, as the picture and the texts are added to the face instead.
    button.Find("Content").Hidden();
    row->UpgradeButtonElement = button;
    OnClick(button, *row, &NewUpgradeMenuItemElement::OnButtonClicked);
    const Node face = button.Find("Face");

    // Stacked from the top of the face, which the button's lip makes shorter than the card: the picture in the band,
    // then the name below it and the level's line above the strip.
    row->Icon = AddIcon(face, "speed", 84, Theme::Gold).At(Anchor::Top, 0, -63);
    // Measured from the face's top, the picture covers 21 to 105, the name 112 to 162 and the
    // level 164 to 204, so none of them overlap.
    row->Title = AddLabel(face, "Title", 40).Size(290, 50).At(Anchor::Top, 0, -137);
    row->UpgradeLevelText = AddPlainLabel(face, "Level", 30, {}, Theme::Sky).Size(290, 40).At(Anchor::Top, 0, -184);

    // The strip that says how the next level is paid for.
    const Node strip = AddBox(face, "Strip", Theme::Ink.WithAlpha(0.55f), 30).Size(280, 64).At(Anchor::Bottom, 0, 40);
    const auto price = AddAmount(strip, "Price", 40);
    row->PriceText = price;
    row->Containers.PriceTextContainer = price;
    // The price, this row, the maximum text and the free text all lie in the same strip. All four
    // are handed over as containers, and the element has to show the one that applies.
    const auto rewarded = AddRow(strip, "Rewarded", 10).Size(0, 60);
    AddIcon(rewarded, "video", 48, Theme::Orange);
    Hug(AddLabel(rewarded, "RewardedText", 36, "Upgrades/Free"), 200);
    row->Containers.RewardedTextContainer = rewarded;
    const auto video = rewarded.Add<RewardedVideoButtonBehaviour>();
    video->RewardedVideoSource = "NewUpgrade";
    video->IsReusable = true;
    row->RewardedVideoButton = video;
    row->Containers.MaxTextContainer = AddLabel(strip, "Max", 40, "Upgrades/Max", Theme::Gold).Size(260, 60);
    row->Containers.FreeTextContainer = AddLabel(strip, "Free", 40, "Upgrades/Free", Theme::Green).Size(260, 60);
}

} // namespace

// Replaces the whole map, so pictures added earlier are lost. An id outside these five, or one
// spelled differently, finds no picture in it.
void AddUpgradeIcons(UpgradeItemElement& row) {
    row.IconsById = {{"Speed", Theme::Icon("speed")},
                     {"ShootingPower", Theme::Icon("shoot")},
                     {"Agility", Theme::Icon("agility")},
                     {"Strength", Theme::Icon("strength")},
                     {"Income", Theme::Icon("income")}};
}

Template UpgradeMenuRow() {
    // Passes the function itself, so the layout is described once and applied to the object that
    // the template supplies.
    return Template("UpgradeRow", BuildUpgradeMenuRow);
}

Template NewUpgradeCard() {
    return Template("UpgradeCard", BuildNewUpgradeCard);
}

Built<RewardedUpgradeElement> AddRewardedUpgradeRow(Node parent) {
    const auto row = AddGroup(parent, "Upgrade").Size(760, 300).Add<RewardedUpgradeElement>();
    AddUpgradeIcons(*row);
    AddDisc(row, "IconBack", Theme::Mist, 170).At(Anchor::Top, 0, -85);
    row->Icon = AddIcon(row, "speed", 120, Theme::Blue).At(Anchor::Top, 0, -85);
    row->Title = AddPlainLabel(row, "Title", Theme::LargeText).Size(740, 70).At(Anchor::Top, 0, -210);
    row->Description = AddPlainLabel(row, "Description", 34, {}, Theme::Slate).Size(740, 50).At(Anchor::Top, 0, -265);
    const auto fill = AddProgressTrack(row, 560);
    // The track's pivot is its left end, so starting 280 left of the middle centres it at its full
    // width of 560. The text's offset of 280 is half of that too.
    Node(fill.Object()).At(Anchor::Bottom, -280, -20);
    row->ProgressBar = fill;
    row->ProgressText = AddLabel(fill.Object(), "ProgressText", 30).Size(200, 40).At(Anchor::Left, 280, 0);
    row->SliderMaxSize = 560;
    return row;
}

} // namespace Game
