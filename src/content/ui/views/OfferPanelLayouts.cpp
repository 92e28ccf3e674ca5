#include "content/ui/views/OfferPanelLayouts.h"

#include "content/ui/theme/Confetti.h"
#include "content/ui/theme/Frames.h"
#include "content/ui/widgets/PlayerModelPicture.h"

namespace Game {
using namespace Engine;

namespace {

// From the screen's middle.
constexpr float TitleY = 700.0f;
constexpr float TimerY = 580.0f;
constexpr float PriceY = -520.0f;
constexpr float BuyY = -660.0f;
constexpr Vec2 BuySize{620, 170};

struct OfferLook {
    Color Backdrop;
    Color Glow;
    const char* Icon; ///< Of the offer's season, in the corners.
};

/// The countdown in a pill, in its own variant of the panel.
Built<Label> AddTimer(Node parent) {
    const auto pill = AddPill(parent, "RemainingTime", {640, 84}, "clock", Theme::Ink.WithAlpha(0.6f));
    return pill.At(0, TimerY);
}

/// The value ribbon: a tilted red sticker with the multiplier and a word under it, `diameter` across.
void AddValueBadge(Node parent, StarterPackPanel& panel, Vec2 at, float diameter) {
    const float scale = diameter / 260.0f;
    const auto badge = AddDisc(parent, "ValueBadge", Theme::Red, diameter).At(at.x, at.y).Turned(12);
    panel.ValueTextUp =
        AddLabel(badge, "ValueUp", static_cast<int>(56 * scale)).Size(220 * scale, 110 * scale).At(0, 30 * scale);
    panel.ValueTextDown =
        AddLabel(badge, "ValueDown", static_cast<int>(30 * scale)).Size(210 * scale, 50 * scale).At(0, -50 * scale);
}

/// The old price struck through, and the buy button with the offer price.
void AddPrices(Node root, StarterPackPanel& panel) {
    const auto old = AddLabel(root, "OriginalCost", Theme::LargeText, {}, Theme::Paper).Size(360, 80).At(0, PriceY);
    panel.OriginalCostText = old;
    AddBox(old, "Strike", Theme::Red, 3).Size(240, 6).Turned(-8);

    const auto buy = AddButton(root, "Buy", {.Size = BuySize, .Icon = {}}).At(0, BuyY);
    panel.BuyButtonText = buy.Find<Label>("Caption");
    buy.Find<Label>("Caption")->SetFontSize(Theme::TitleText);
    OnClick(buy, panel, &StarterPackPanel::OnBuyButtonClicked);
}

/// What every offer has: backdrop, title, way out and prices.
void LayOutOffer(Node root, StarterPackPanel& panel, const OfferLook& look) {
    AddCover(root, "Backdrop", look.Backdrop);
    AddRays(root, 1500, look.Glow.WithAlpha(0.3f)).At(0, 120);
    // The title keeps clear of the season's icon in the corner on the narrowest screen, shrinking a long one to fit.
    panel.LimitedOfferText =
        AddLabel(root, "LimitedOffer", Theme::HugeText * 2 / 3, {}, Theme::Gold).Size(660, 130).At(0, TitleY);
    const auto seasonIcon = AddPicture(root, "SeasonIcon", Theme::Icon(look.Icon), Vec2(150));
    seasonIcon->SetTint(look.Glow);
    seasonIcon.At(Anchor::TopRight, -110, -260).Turned(-14);
    OnClick(AddBackButton(root), panel, &Orvanta::PanelView::ClosePanel);
    AddPrices(root, panel);
}

} // namespace

StarterPackPanel& BuildStarterPackPanel(Node root) {
    StarterPackPanel& panel = *root.Add<StarterPackPanel>();
    LayOutOffer(root, panel, {Theme::Navy, Theme::Sky, "no-ads"});
    panel.RemainingTimeText = AddTimer(root);

    const auto card = AddCard(root, "Content", Theme::Paper, 60).Size(900, 820).At(0, 60);
    AddIcon(card, "no-ads", 320, Theme::Red).At(Anchor::Top, 0, -230);
    AddPlainLabel(card, "NoAds", Theme::LargeText, "RemoveADS/NoAds").Size(800, 90).At(0, -10);
    AddBox(card, "Rule", Theme::Mist, 4).Size(700, 8).At(0, -90);
    AddIcon(card, "plus", 70, Theme::Green).At(-300, -210);
    const auto coins = AddAmount(card, "Coins", 100, "coin").At(30, -210);
    panel.CoinAmountText = coins;
    coins.Find<Label>("CoinsText")->SetTint(Theme::Gold);
    AddValueBadge(root, panel, {330, 420}, 260);
    return panel;
}

namespace {

/// Two variants of the backdrop, chosen by the remote style number; each has its own countdown.
void AddStyles(Node root, PSStarterPackPanel& panel, const OfferLook& look) {
    const Node plain = AddGroup(root, "Style0");
    panel.Styles.Add(0, {plain, AddTimer(plain)});

    const Node festive = AddGroup(root, "Style1").Hidden();
    AddConfetti(festive).Fill({}, {0, 0.55f}, Anchor::TopRight);
    AddBox(festive, "Glow", look.Glow.WithAlpha(0.18f), 120).Size(980, 980).At(0, 60);
    panel.Styles.Add(1, {festive, AddTimer(festive)});
    panel.RemainingTimeText = panel.Styles.At(0).RemainingTimeText;
}

template <class Panel>
Panel& BuildPackOffer(Node root, std::string_view contentType, const OfferLook& look) {
    Panel& panel = *root.Add<Panel>();
    LayOutOffer(root, panel, look);
    AddStyles(root, panel, look);

    const auto card = AddCard(root, "Content", Theme::Paper, 60).Size(900, 900).At(0, 40);
    const Node pack = AddGroup(card, "Pack");
    panel.PackContent = pack;
    // The player's figure wears the pack beside its pieces.
    AddPlayerModel(pack, contentType).At(Anchor::Top, -170, -240);
    const auto items = AddColumn(pack, "Items", 16).At(Anchor::Top, 170, -240);
    const auto addItem = [&](const char* name, Color color) {
        const auto slot = AddBox(items, name, color, 36).Size(124, 124);
        return AddPicture(slot, name + std::string("Icon"), nullptr, {108, 108});
    };
    panel.HatImage = addItem("Hat", Theme::Sky);
    panel.UniformImage = addItem("Uniform", Theme::Lilac);
    panel.BallImage = addItem("Ball", Theme::Mint);

    panel.BonusTextUp = AddPlainLabel(pack, "BonusUp", Theme::LargeText, {}, Theme::Purple).Size(800, 90).At(0, -55);
    panel.BonusTextDown =
        AddPlainLabel(pack, "BonusDown", Theme::SmallText, {}, Theme::Slate).Size(800, 60).At(0, -125);
    AddBox(card, "Rule", Theme::Mist, 4).Size(700, 8).At(0, -180);
    AddIcon(card, "plus", 70, Theme::Green).At(-300, -290);
    const auto coins = AddAmount(card, "Coins", 100, "coin").At(30, -290);
    panel.CoinAmountText = coins;
    coins.Find<Label>("CoinsText")->SetTint(Theme::Gold);
    // Above the card's corner, clear of the ball's slot and of the countdown.
    AddValueBadge(root, panel, {420, 510}, 200);
    return panel;
}

} // namespace

PSStarterPackPanel& BuildPSStarterPackPanel(Node root) {
    return BuildPackOffer<PSStarterPackPanel>(root, "PremiumShopStarterPackPanel", {Theme::Navy, Theme::Gold, "crown"});
}

PSSantaPackPanel& BuildPSSantaPackPanel(Node root) {
    return BuildPackOffer<PSSantaPackPanel>(root, "PremiumShopSantaPackPanel",
                                            {Theme::Shade(Theme::Red, 0.8f), Theme::White, "santa-hat"});
}

PSHalloweenPackPanel& BuildPSHalloweenPackPanel(Node root) {
    return BuildPackOffer<PSHalloweenPackPanel>(root, "PremiumShopHalloweenPackPanel",
                                                {Theme::Shade(Theme::Purple, 0.6f), Theme::Orange, "pumpkin"});
}

} // namespace Game
