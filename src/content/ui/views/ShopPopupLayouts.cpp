/*
 * Builds the coin shop and two popups for a player who is short of coins. The shop stacks an
 * offer, free coins, four coin packs and a footer in one column, so the order of the Add calls is
 * the order on screen. Helpers create the widgets and store them in the popup, or in elements of
 * their own for the free coins and each pack. Both short-of-coins popups share a headline and a
 * video offer, and the alternative one puts a coin pack between them. Sizes depend on each other,
 * so a changed height or gap has to be followed through to the sheet.
 */
#include "content/ui/views/ShopPopupLayouts.h"

#include "content/ui/theme/Frames.h"
#include "content/ui/widgets/VideoButton.h"
#include "engine/device/Device.h"
#include "engine/device/Service.h"
#include "screens/elements/HourlyRewardElement.h"
#include "screens/elements/ProductDisplayerElement.h"
#include "screens/elements/RestorePurchaseButtonElement.h"
#include "screens/elements/RewardIncrementBehaviour.h"

#include <array>

namespace Game {
using namespace Engine;

namespace {

// The shop's sheet is 1000 wide, so this leaves 36 on either side.
constexpr float BodyWidth = 928.0f;
constexpr float OfferHeight = 440.0f;
constexpr float RewardHeight = 200.0f;
// Two cells and a gap of 20 fill the body's width: 2 * 454 + 20 = 928.
constexpr Vec2 ProductCell{454, 284};
constexpr Vec2 RewardButtonSize{270, 130};
// The gap between the column's parts. It also counts in the room that the popup is told the offer
// takes.
constexpr float ContentSpacing = 18.0f;

/// The coin packs grow from a few coins to a chest.
constexpr std::array ProductIcons{"coins", "coin-bag", "coin-chest", "coin-chest"};
// Read with the same index as ProductIcons and without a bounds check, so both arrays must keep
// the same length.
constexpr std::array ProductTints{Theme::Sky, Theme::Lilac, Theme::Mint, Theme::Gold};

/// The VIP pack on offer: its picture and ball on the left, its bonus, coins and price on the right.
void AddOffer(Node column, PremiumShopPopup& popup) {
    const auto card = AddCard(column, "Offer", Theme::Purple, 44).Size(BodyWidth, OfferHeight);
    // The whole card is the container, so the popup can show or hide the offer as one piece.
    popup.PackContainer = card;

    const auto stage = AddBox(card, "Stage", Theme::Lilac, 36).Size(330, 330).At(-260, -10);
    // Thumbnail and ball start without a sprite, because they depend on the pack on offer.
    popup.ThumbnailImage = AddPicture(stage, "Thumbnail", nullptr, {300, 300});
    const auto ballDisc = AddDisc(stage, "BallDisc", Theme::Paper, 130).At(Anchor::TopRight, -40, -40);
    popup.BallImage = AddPicture(ballDisc, "Ball", nullptr, {110, 110});

    const auto badge = AddDisc(card, "ValueBadge", Theme::Red, 170).At(Anchor::TopLeft, 70, -60).Turned(12);
    popup.ValueTextUp = AddLabel(badge, "ValueUp", 44).Size(150, 70).At(0, 18);
    popup.ValueTextDown = AddLabel(badge, "ValueDown", 22).Size(140, 36).At(0, -34);

    // The middle of the right-hand side: labels 460 wide reach from -18 to 442, inside the card's
    // edge at 464.
    constexpr float Right = 212.0f;
    AddLabel(card, "VipTitle", Theme::LargeText, "PremiumShop/VipOffer", Theme::Gold).Size(460, 76).At(Right, 160);
    popup.BonusTextUp = AddLabel(card, "BonusUp", Theme::NormalText).Size(460, 64).At(Right, 92);
    popup.BonusTextDown = AddLabel(card, "BonusDown", 30, {}, Theme::Mist).Size(460, 44).At(Right, 42);
    AddIcon(card, "plus", 52, Theme::Green).At(Right - 170, -26);
    popup.CoinAmountText = AddAmount(card, "OfferCoins", 60, "coin").At(Right + 30, -26);

    // No term is given, because the caption shows the price. The popup receives the button itself
    // here, whereas the coin packs below have their click hooked on the spot.
    const auto buy = AddButton(card, "BuyOffer", {.Size = {420, 130}, .Icon = {}}).At(Right, -136);
    popup.SpecialOfferButton = buy;
    const auto price = buy.Find<Label>("Caption");
    price->SetFontSize(Theme::LargeText);
    popup.SpecialOfferPriceText = price;
}

/// The free coins: the claim button while they are ready, else the countdown and perhaps a video for them.
void AddFreeCoins(Node column) {
    const auto card = AddCard(column, "FreeCoins", Theme::Navy, 44).Size(BodyWidth, RewardHeight);
    AddIcon(card, "gift", 140, Theme::Gold).At(Anchor::Left, 100, 0);
    AddLabel(card, "FreeCoinsTitle", Theme::NormalText, "PremiumShop/FreeCoins", Theme::Gold).Size(420, 60).At(-40, 55);

    // The three places of the amount; only their positions are used.
    const auto place = [&](const char* name, float y) { return AddGroup(card, name).Size(10, 10).At(-40, y).Hidden(); };
    // The heights fit what shares the card: -20 leaves space for the countdown line at -64, while
    // -5 sits nearer the middle. Hidden places still have an area, and the reward element gets
    // just that.
    const auto claimPlace = place("ClaimPlace", -20);
    const auto adPlace = place("AdPlace", -5);
    const auto alonePlace = place("AlonePlace", -5);

    // Starts at the same spot as ClaimPlace, so the amount is already right for a reward that is
    // ready.
    const auto amount = AddAmount(card, "FreeCoinsAmount", 56, "coin").At(-40, -20);
    const auto timer = AddPlainLabel(card, "RemainingTime", 32, {}, Theme::Mist).Size(440, 44).At(-40, -64);
    // The countdown sits on the card and writes into the label, while the reward element below
    // gets the label as an object of its own.
    const auto countdown = card.Add<HourlyRewardRemainingTimeElement>();
    countdown->RemainingTimeText = timer;

    // Claim and video have the same size and place, as they are alternatives. With a width of 270,
    // a middle 165 from the right leaves a margin of 30.
    const auto claim =
        AddButton(card, "ClaimCoins", {.Size = RewardButtonSize, .Term = "Common/Claim"}).At(Anchor::Right, -165, 0);
    const auto video = AddCountdownVideoButton(card, "FreeCoinsVideo",
                                               {.Size = RewardButtonSize, .Term = "PremiumShop/Free"}, "PremiumShop")
                           .At(Anchor::Right, -165, 0);
    // Set for this video button alone in this file; the others keep the default.
    video->IsReusable = true;

    const auto element = AddGroup(card, "Reward").Add<HourlyRewardElement>();
    element->ClaimButton = claim;
    // The video button's object also carries a plain ButtonElement, and the reward element needs
    // both. Require counts on it being there.
    element->AdButton = &video.Object().Require<ButtonElement>();
    element->AdRewardedButton = video;
    element->RemainingTimeObject = timer;
    // One label serves as the container, the text and, through its area, the thing that moves
    // between the three places.
    element->RewardTextContainer = amount;
    element->RewardText = amount;
    element->CurrencyElementRect = &amount.Area();
    element->CurrencyElementClaimPosition = &claimPlace.Area();
    element->CurrencyElementAdPosition = &adPlace.Area();
    element->CurrencyElementWithoutButtonPosition = &alonePlace.Area();
}

/// A coin pack for sale: its coins, its picture and a button with its price.
Built<PurchaseProductDisplayerElement> AddCoinProduct(Node parent, std::size_t index) {
    // Names count from 1, so index 0 gives "Product1", "ProductCoins1" and "CoinPack1".
    const std::string number = std::to_string(index + 1);
    const auto card = AddCard(parent, "Product" + number, ProductTints[index], 40).Size(ProductCell.x, ProductCell.y);
    const auto displayer = card.Add<PurchaseProductDisplayerElement>();
    displayer->ProductImage = AddIcon(card, ProductIcons[index], 130).At(Anchor::Top, -110, -80);
    const auto coins = AddLabel(card, "ProductCoins" + number, Theme::LargeText, {}, Theme::Gold).Size(260, 80);
    coins.At(Anchor::Top, 80, -80);
    // The counting behaviour sits on the label it writes to, so it has to be given that label
    // explicitly.
    displayer->CoinAmountDisplayer = coins.Add<RewardIncrementBehaviour>();
    displayer->CoinAmountDisplayer->IncrementedRewardText = coins;

    // Again without a term: the displayer writes the price into the caption.
    const auto buy = AddButton(card, "CoinPack" + number, {.Size = {380, 120}, .Icon = {}}).At(Anchor::Bottom, 0, 84);
    const auto price = buy.Find<Label>("Caption");
    price->SetFontSize(Theme::LargeText);
    displayer->PriceText = price;
    // The handler belongs to this card's displayer, so each button buys its own pack without
    // passing an index.
    OnClick(buy, *displayer, &PurchaseProductDisplayerElement::OnBuyButtonClicked);
    return displayer;
}

void AddCoinProducts(Node column, PremiumShopPopup& popup) {
    // Two rows and the gap between them: 2 * 284 + 20 = 588.
    const Node grid = AddGroup(column, "CoinProducts").Size(BodyWidth, ProductCell.y * 2 + 20);
    popup.CoinProductsContainer = grid;
    for (std::size_t index = 0; index < ProductIcons.size(); ++index) {
        // Even indexes go left and odd ones right, at (928 - 454) / 2 = 237 from the middle. The
        // first two take the upper row at (284 + 20) / 2 = 152, the others the lower. Index 2
        // lands at (-237, -152). A fifth pack would land on the third, so more icons need a new
        // grid.
        const float x = (index % 2 == 0 ? -1.0f : 1.0f) * (BodyWidth - ProductCell.x) / 2;
        const float y = (index < 2 ? 1.0f : -1.0f) * (ProductCell.y + 20) / 2;
        popup.CoinProductDisplayers.push_back(AddCoinProduct(grid, index).At(x, y));
    }
}

/// Under the packs: that any purchase ends the ads, and on phones whose store can, the way to restore purchases.
void AddFooter(Node column, PremiumShopPopup& popup) {
    const auto benefit = AddRow(column, "NoAdsBenefit", 16).Size(0, 64);
    AddIcon(benefit, "no-ads", 56, Theme::Red);
    Hug(AddPlainLabel(benefit, "NoAdsBenefitText", Theme::SmallText, "PremiumShop/NoAdsBenefit", Theme::Slate), 760);
    popup.BottomBenefitContainer = benefit;

    // The builder below picks the sheet's height by the same test, and the two must agree: the
    // button adds 96 + 18 = 114 to the column, and the sheet grows by 120. Anything placed after
    // this return appears on iOS only.
    if (Service<Device>().Platform() != DevicePlatform::Ios)
        return;
    const auto restore =
        AddPlainButton(column, "Restore",
                       {.Color = Theme::Slate, .Size = {460, 96}, .Term = "PremiumShop/Restore", .Icon = "restore"});
    restore.Find<Label>("Caption")->SetFontSize(Theme::SmallText);
    restore.Add<RestorePurchaseButtonElement>()->Button = restore;
}

} // namespace

PremiumShopPopup& BuildPremiumShopPopup(Node root) {
    PremiumShopPopup& popup = *root.Add<PremiumShopPopup>();
    // Tall enough for everything, with the restore button only where the store can restore.
    const float height = Service<Device>().Platform() == DevicePlatform::Ios ? 1760.0f : 1640.0f;
    // The coin counter sits in the header's left corner, so the title keeps as far from either side.
    const Node body = AddDialogFrame(
        root, popup,
        {.Title = "PremiumShop/Title", .Size = {1000, height}, .Color = Theme::Navy, .TitleInset = 36 + 330 + 12});
    // The frame creates the sheet, so it can only be found after AddDialogFrame. The counter goes
    // on the sheet rather than the body because it belongs in the header.
    const Node sheet = root.Find("Sheet");
    popup.Sheet = &sheet.Area();
    // What the column loses when the offer is gone: its height and one gap, 440 + 18 = 458.
    popup.OfferRoom = OfferHeight + ContentSpacing;
    const auto counter = AddCoinCounter(sheet);
    counter.At(Anchor::TopLeft, 36 + 150, -75);
    popup.CurrencyElement = counter;

    const auto column = AddFixedColumn(body, "Content", ContentSpacing);
    column->ChildAlignment = Alignment::MiddleCenter;
    AddOffer(column, popup);
    AddFreeCoins(column);
    AddCoinProducts(column, popup);
    AddFooter(column, popup);
    return popup;
}

namespace {

constexpr Vec2 VideoButtonSize{600, 160};

/// The video's offer: two lines and the button, in a container that hides once the day's videos are used.
void AddVideoOffer(Node parent, NotEnoughCoinsPopup& popup, float y) {
    // Everything about the video hangs on this group, so hiding it leaves no stray text or button.
    // The parts fit its height of 330: lines at 120 and 50, and a button from 0 down to -160. Both
    // popups pass through here, so the alternative one must remain a kind of NotEnoughCoinsPopup.
    const Node offer = AddGroup(parent, "VideoOffer").Size(800, 330).At(0, y);
    popup.RewardedCoinsContainer = offer;
    popup.GetRewardedCoinsFirst = AddPlainLabel(offer, "VideoOfferFirst", Theme::LargeText).Size(780, 76).At(0, 120);
    popup.GetRewardedCoinsSecond =
        AddPlainLabel(offer, "VideoOfferSecond", Theme::NormalText, {}, Theme::Slate).Size(780, 60).At(0, 50);
    const auto video = AddCountdownVideoButton(offer, "GetCoins", {.Size = VideoButtonSize, .Term = "PremiumShop/Free"},
                                               "NotEnoughCoins")
                           .At(0, -80);
    video.Find<Label>("Caption")->SetFontSize(Theme::LargeText);
    popup.RewardedVideoButton = video;
}

void AddHeadline(Node body) {
    // The rays share the bag's middle and are added before it, to lie behind it.
    AddRays(body, 460, Theme::Gold.WithAlpha(0.45f)).At(Anchor::Top, 0, -130);
    AddIcon(body, "coin-bag", 220, Theme::Gold).At(Anchor::Top, 0, -130);
    AddParagraph(body, "EarnHint", "Popups/EarnCoinsHint", Theme::Slate).Size(760, 120).At(Anchor::Top, 0, -300);
}

} // namespace

NotEnoughCoinsPopup& BuildNotEnoughCoinsPopup(Node root) {
    NotEnoughCoinsPopup& popup = *root.Add<NotEnoughCoinsPopup>();
    const Node body =
        AddDialogFrame(root, popup, {.Title = "Popups/NotEnoughCoins", .Size = {880, 1000}, .Color = Theme::Orange});
    AddHeadline(body);
    AddVideoOffer(body, popup, -230);
    return popup;
}

AlternativeNotEnoughCoinsPopup& BuildAlternativeNotEnoughCoinsPopup(Node root) {
    AlternativeNotEnoughCoinsPopup& popup = *root.Add<AlternativeNotEnoughCoinsPopup>();
    const Node body =
        AddDialogFrame(root, popup, {.Title = "Popups/NotEnoughCoins", .Size = {880, 1340}, .Color = Theme::Orange});
    AddHeadline(body);

    // In the middle of the body this card covers 165 to -165, which leaves 70 above the video
    // offer's top at -235.
    const auto pack = AddCard(body, "CoinOffer", Theme::Sky, 44).Size(800, 330).At(0, 0);
    popup.ProductDisplay = pack;
    // This picture has a sprite from the start, unlike the shop's thumbnail.
    popup.CoinImageView = AddPicture(pack, "CoinOfferPicture", Theme::Icon("coin-chest"), {170, 170}).At(-270, 50);
    popup.CoinAmountText = AddLabel(pack, "CoinOfferAmount", Theme::NormalText).Size(480, 110).At(90, 60);
    const auto buy = AddButton(pack, "BuyCoins", {.Size = {440, 130}, .Icon = {}}).At(0, -90);
    const auto price = buy.Find<Label>("Caption");
    price->SetFontSize(Theme::LargeText);
    popup.PriceText = price;
    OnClick(buy, popup, &AlternativeNotEnoughCoinsPopup::OnBuyButtonClicked);

    // This sheet is 340 taller than the plain one, so its bottom is 170 further from the middle.
    // Since -230 - 170 = -400, the video offer keeps its distance from the bottom.
    AddVideoOffer(body, popup, -400);
    return popup;
}

} // namespace Game
