/*
 * Builds three reward popups in code: one that unlocks an item, one that hands out a reward and
 * one that offers an item for a video. Each builder puts the popup component on the root first,
 * because the dialog frame takes it, then fills the frame's body with widgets, stores them in the
 * popup's fields and hooks its click handlers to the buttons. The returned reference is to the
 * component on the root. Texts and pictures without a term or sprite here are left for the popup
 * to set.
 */
#include "content/ui/views/RewardPopupLayouts.h"

#include "content/ui/theme/Frames.h"
#include "content/ui/widgets/VideoButton.h"
#include "screens/popups/ClaimRewardPopup.h"
#include "screens/popups/RewardAdPopup.h"
#include "screens/popups/UnlockPopup.h"

namespace Game {
using namespace Engine;

namespace {

constexpr Vec2 SheetSize{900, 1040};
constexpr float PrizeSize = 340.0f;
// Buttons of this size go at ActionSize.y / 2 + 10 = 85 above the body's bottom edge, which leaves
// 10 under them.
constexpr Vec2 ActionSize{560, 150};

/// The prize on its rays, at the top of a sheet's body.
Built<Image> AddPrize(Node body) {
    // The stage is placed by its middle, so -340 / 2 - 10 = -180 leaves 10 between its top and the
    // body's.
    const Node stage = AddGroup(body, "Prize").Size(PrizeSize, PrizeSize).At(Anchor::Top, 0, -PrizeSize / 2 - 10);
    AddRays(stage, PrizeSize * 1.9f, Theme::Gold.WithAlpha(0.5f));
    // No sprite yet: the caller keeps the picture in a popup field, to be filled once the prize is
    // known.
    return AddPicture(stage, "PrizePicture", nullptr, Vec2(PrizeSize));
}

} // namespace

UnlockPopup& BuildUnlockPopup(Node root) {
    UnlockPopup& popup = *root.Add<UnlockPopup>();
    const Node body = AddDialogFrame(root, popup, {.Size = SheetSize, .Color = Theme::Purple});
    // The label comes with the frame, so this lookup has to follow AddDialogFrame. No title term
    // is passed above; the popup holds the label instead.
    popup.TitleText = root.Find<Label>("Title");
    popup.RewardImage = AddPrize(body);
    popup.CoinSprite = Theme::Icon("coin-chest");
    popup.RewardInfoText = AddPlainLabel(body, "RewardInfo", Theme::LargeText).Size(800, 110).At(0, -60);

    const auto use = AddButton(body, "Use", {.Size = ActionSize, .Term = "InGameTextsFetch/UseRewardText"});
    popup.UseButton = OnClick(use, popup, &UnlockPopup::OnUseClicked).At(Anchor::Bottom, 0, ActionSize.y / 2 + 10);
    popup.UseButtonText = use.Find<Label>("Caption");
    // Claim gets the same size and place as Use, so the sheet has room for one of them at a time.
    const auto claim = AddButton(body, "Claim", {.Size = ActionSize, .Term = "InGameTextsFetch/ClaimRewardText"});
    popup.ClaimButton =
        OnClick(claim, popup, &UnlockPopup::OnClaimClicked).At(Anchor::Bottom, 0, ActionSize.y / 2 + 10);
    popup.ClaimButtonText = claim.Find<Label>("Caption");

    // A shelf under the sheet, with the way into the shop.
    const float shelfHeight = 220.0f;
    // The height works out as 40 - 520 - 110 - 24 = -614. That puts the shelf's top at -504, 24
    // below the bottom of a sheet whose middle is 40 above the root's. It hangs on the root, since
    // it lies outside the body.
    const auto shelf = AddCard(root, "ShopShelf", Theme::Paper, 56)
                           .Size(SheetSize.x, shelfHeight)
                           .At(0, 40 - SheetSize.y / 2 - shelfHeight / 2 - 24);
    shelf.Find<Image>("Lip")->SetTint(Theme::Slate);
    popup.BgObject = shelf;
    const auto shop = AddButton(shelf, "ItemShop",
                                {.Color = Theme::Blue, .Size = {520, 140}, .Term = "Popups/MoreItems", .Icon = "shop"});
    popup.ShopButton = OnClick(shop, popup, &UnlockPopup::OnShopClicked);
    popup.ShopButtonObject = shop;
    return popup;
}

ClaimRewardPopup& BuildClaimRewardPopup(Node root) {
    ClaimRewardPopup& popup = *root.Add<ClaimRewardPopup>();
    const Node body = AddDialogFrame(root, popup, {.Size = {900, 1000}, .Color = Theme::Blue});
    popup.TitleText = root.Find<Label>("Title");
    // Here the stage is 272 high and its middle 136 down, so it touches the body's top with no
    // gap.
    const Node stage = AddGroup(body, "Prize").Size(PrizeSize, PrizeSize * 0.8f).At(Anchor::Top, 0, -PrizeSize * 0.4f);
    AddRays(stage, PrizeSize * 1.8f, Theme::Gold.WithAlpha(0.5f));
    AddIcon(stage, "coin-chest", PrizeSize * 0.8f);
    popup.MessageText = AddParagraph(body, "Message").Size(800, 150).At(0, -10);

    const auto coins = AddAmount(body, "RewardAmount", Theme::TitleText).At(0, -150);
    Orvanta::OrvRewardElement& row = *coins.Add<Orvanta::OrvRewardElement>();
    row.AmountText = coins;
    // The row starts switched off, but the popup can still reach it through Elements, under the
    // key "soft".
    coins.Object().SetActive(false);
    popup.Elements.Add("soft", &row);

    const auto claim = AddButton(body, "Claim", {.Size = ActionSize, .Term = "Common/Claim"});
    popup.ClaimButton =
        OnClick(claim, popup, &ClaimRewardPopup::ConfirmAndClose).At(Anchor::Bottom, 0, ActionSize.y / 2 + 10);
    return popup;
}

RewardAdPopup& BuildRewardAdPopup(Node root) {
    RewardAdPopup& popup = *root.Add<RewardAdPopup>();
    const Node body =
        AddDialogFrame(root, popup, {.Title = "Popups/RewardAdTitle", .Size = SheetSize, .Color = Theme::Orange});
    popup.ItemImage = AddPrize(body);
    popup.OfferText = AddParagraph(body, "Message", "Popups/RewardAdMessage").Size(800, 120).At(0, -50);

    // Use stands at 85 and covers 10 to 160. The video button, 90 higher, covers 100 to 250, and
    // the refusal sits at 40. Use therefore overlaps both and is meant to replace them, not to
    // stand beside them.
    const float bottom = ActionSize.y / 2 + 10;
    const auto video =
        AddCountdownVideoButton(body, "GetItem", {.Size = ActionSize, .Term = "Popups/GetItem"}, "ItemUnlock");
    popup.RewardedButtonElement = video.At(Anchor::Bottom, 0, bottom + 90);
    const auto lose = AddTextButton(body, "NoThanks", "Common/NoThanks", Theme::Slate).At(Anchor::Bottom, 0, 40);
    popup.LoseButton = OnClick(lose, popup, &RewardAdPopup::OnLose);
    const auto use = AddButton(body, "Use", {.Size = ActionSize, .Term = "InGameTextsFetch/UseRewardText"});
    popup.ConfirmButton = OnClick(use, popup, &RewardAdPopup::OnConfirm).At(Anchor::Bottom, 0, bottom);
    return popup;
}

} // namespace Game
