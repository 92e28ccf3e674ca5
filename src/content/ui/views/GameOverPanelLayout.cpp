/*
 * Builds the result screen of a match: three outcomes, level bars, rewards, buttons and a top bar
 * over a dimming cover. The helpers run in a fixed order and write each widget into a field of the
 * `GameOverPanel`. Alternatives are built together in one place, such as the two level bars, the
 * two video offers and the buttons beside Home, so the panel must show only one of each set at a
 * time. Clicks on the Home button and those beside it go to the panel's own methods.
 */
#include "content/ui/views/GameOverPanelLayout.h"

#include "content/ui/theme/Confetti.h"
#include "content/ui/theme/Frames.h"
#include "content/ui/widgets/EnergyBar.h"
#include "content/ui/widgets/LevelBar.h"
#include "content/ui/widgets/VideoButton.h"
#include "progression/shop/PremiumShopParameterGetter.h"
#include "screens/elements/ArrowBehaviour.h"
#include "screens/elements/GameOverPanelCurrencyElement.h"
#include "screens/elements/ResultElement.h"
#include "screens/elements/RewardIncrementBehaviour.h"
#include "screens/elements/ViewTriggerButton.h"

namespace Game {
using namespace Engine;

namespace {

// From the screen's middle.
constexpr float PictureY = 540.0f;
constexpr float TitleY = 225.0f;
constexpr float LevelBarY = 30.0f;
constexpr float RewardY = -185.0f;
constexpr float VideoButtonY = -430.0f;
constexpr float ButtonRowY = -630.0f;

constexpr Vec2 VideoButtonSize{700, 180};
constexpr Vec2 HomeButtonSize{150, 150};
constexpr Vec2 WayOnSize{524, 150};
constexpr float RematchOfferSeconds = 8.0f;

// The name serves twice, as the object's name and as the end of the text's term: "Victory" gives
// "Result/Victory". Renaming an outcome therefore needs a matching term.
Node AddOutcome(Node root, GameOverPanel& panel, const std::string& name, const char* icon, Color color) {
    const Node outcome = AddGroup(root, name);
    const Node picture = AddGroup(outcome, "Picture").Size(480, 480).At(0, PictureY);
    AddRays(picture, 1100, color.WithAlpha(0.4f));
    AddIcon(picture, icon, 480);
    // At a scale of zero the rays and the icon cannot be seen until something scales the picture
    // up, even when the outcome itself is shown.
    picture.Object().SetLocalScale(Vec3(0));
    // The entries follow the order of the calls in `LayOutResult`: victory, draw, defeat.
    panel.ResultPictures.push_back(picture);

    AddLabel(outcome, "Outcome", 170, "Result/" + name, color).Size(980, 220).At(0, TitleY).Add<ResultElement>();
    return outcome;
}

void AddLevelBars(Node root, GameOverPanel& panel) {
    // Hidden until it has its values, because its marker takes its place when it is enabled.
    const auto bar = AddLevelBar(root, "LevelBar").At(0, LevelBarY).Hidden();
    panel.LevelBar = bar;
    // The pointer is a child of the bar, 54 above its middle, so it is hidden and shown with the
    // bar. It is its own marker.
    const auto arrow = AddIcon(bar, "pointer", 44, Theme::White).At(0, 54).Add<ArrowBehaviour>();
    arrow->LevelBar = bar;
    arrow->Marker = arrow;
    arrow->OffsetArrow = 0;
    panel.ArrowBehaviours.push_back(arrow);

    // Stands exactly where the normal bar does, and also starts hidden.
    const auto fullBar =
        AddLevelBar<CoinRushLevelBarPlaceHolderElement>(root, "FullLevelBar").At(0, LevelBarY).Hidden();
    fullBar->NextLevelBgImage = fullBar.Find("NextLevelDisc");
    fullBar->FillColor = Theme::Green;
    panel.LevelBarCoinRushPlaceHolder = fullBar;
}

Built<RewardIncrementBehaviour> AddReward(Node row, const char* name, const char* icon, float maxWidth) {
    const auto amount = AddAmount(row, name, 100, icon);
    // Limits how wide the number may grow, since icons and arrows share its row: 340 for coins and
    // 170 for league points. `Require` relies on `AddAmount` having put a `SizeFitter` on the
    // label.
    amount->Owner().Require<SizeFitter>().MaxWidth = maxWidth;
    const auto reward = amount.Add<RewardIncrementBehaviour>();
    reward->IncrementedRewardText = amount;
    return reward;
}

void AddRewards(Node root, GameOverPanel& panel) {
    const auto group = AddFixedColumn(root, "Rewards", 0).Size(1000, 210).At(0, RewardY);
    panel.BottomGroup = group;
    panel.RewardText = AddPlainLabel(group, "RewardCaption", 42, "Result/Reward", Theme::Mist);
    const auto row = AddRow(group, "Amounts", 40).Size(0, 140);
    const auto addArrow = [](Node parent) { return AddIcon(parent, "arrow-up", 56, Theme::Green); };

    const auto coins = AddRow(row, "CoinRow", 16).Size(0, 140);
    panel.EarnedCoinContainer = coins;
    // Children stand in the row in the order they are added, so this arrow has to be made before
    // the amount and the other two after it.
    panel.EarnedCoinLeftArrowLeagueless = addArrow(coins);
    panel.EarnedCoinBehaviour = AddReward(coins, "EarnedCoins", "coin", 340);
    panel.EarnedCoinRightArrowLeagueless = addArrow(coins);
    panel.EarnedCoinArrowWithLeague = addArrow(coins);

    const auto points = AddRow(row, "PointRow", 16).Size(0, 140);
    panel.VictoryRewardPointContainer = points;
    panel.EarnedLeaguePointBehaviour = AddReward(points, "EarnedPoints", "league-point", 170);
    // Reads the behaviour set just above, so it cannot move ahead of it. Both fields lead to the
    // same label.
    panel.VictoryPointText = panel.EarnedLeaguePointBehaviour->IncrementedRewardText;
    panel.EarnedLeaguePointArrow = addArrow(points);
    panel.NoWifiIcon = AddIcon(points, "no-wifi", 80);
}

void AddButtons(Node root, GameOverPanel& panel) {
    const auto multiply = AddCountdownVideoButton(
        root, "Multiply", {.Size = VideoButtonSize, .Term = "Result/Multiply"}, "MultiplyCoins");
    panel.MultiplyCoinButton = multiply.At(0, VideoButtonY);

    const auto rematch = AddCountdownVideoButton(root, "Rematch", {.Size = VideoButtonSize, .Term = "Result/Rematch"},
                                                 "Rematch", RematchOfferSeconds);
    // The rating prompt takes an interstitial's turn right before this screen; the offer then waits for the player.
    rematch->ShouldRateUsBlockCountdown = true;
    // Takes the same place as the multiply button, so the two offers must not show together.
    panel.RematchButton = rematch.At(0, VideoButtonY);
    AddPlainLabel(rematch, "RematchHint", 42, "Result/RematchHint", Theme::White).At(Anchor::Top, 0, 50);

    const auto home = AddButton(root, "Home", {.Color = Theme::Blue, .Size = HomeButtonSize, .Icon = "home"});
    // Centred at (150 - 700) / 2 = -275, so its left edge is at -350, flush with the video button
    // above.
    panel.HomeButton = OnClick(home, panel, &GameOverPanel::OnHomeButtonClicked)
                           .At((HomeButtonSize.x - VideoButtonSize.x) / 2, ButtonRowY);

    // These four share the place beside it, as no two of them show together.
    const Node wayOn = AddGroup(root, "WayOn").Size(0, 0).At((VideoButtonSize.x - WayOnSize.x) / 2, ButtonRowY);
    // Makes one button for the shared place: it sets the common size, starts it switched off and
    // connects the click. Its x comes from the `wayOn` marker, (700 - 524) / 2 = 88, so the right
    // edge ends at 350 like the video button's.
    const auto addWayOn = [&](const char* name, ButtonStyle style, void (GameOverPanel::*clicked)()) {
        style.Size = WayOnSize;
        const auto button = AddButton(root, name, style).At(wayOn->AnchoredPosition().x, ButtonRowY);
        button->SetActive(false, {}, false);
        return OnClick(button, panel, clicked);
    };
    panel.NextMatchButton = addWayOn("Continue", {.Term = "Common/Continue"}, &GameOverPanel::OnContinueButtonClicked);
    // The same name, term and handler as the one before; only the panel's field tells the two
    // apart.
    panel.ContinueButton = addWayOn("Continue", {.Term = "Common/Continue"}, &GameOverPanel::OnContinueButtonClicked);
    panel.HomeButtonAfterLevelUp = addWayOn("Home", {.Term = "Result/ToMenu"}, &GameOverPanel::OnHomeButtonClicked);
    panel.CoinRushButton =
        addWayOn("CoinRush", {.Color = Theme::Purple, .Term = "InGameTextsFetch/CoinRush", .Icon = "coin"},
                 &GameOverPanel::OnCoinRushButtonClicked);
    // The marker has no size and shows nothing; it only gives the panel a position, here the same
    // one for both cases.
    panel.ContinueDefaultPosition = panel.ContinueTimeUpPosition = wayOn;
}

void AddTopBar(Node root, GameOverPanel& panel) {
    // The panel sizes the counter against its anchors, so it hangs in a frame that is 40 lower than itself.
    const Node frame =
        AddGroup(root, "CoinFrame").Size(330, 44).At(Anchor::TopRight, -Theme::Margin - 165, Theme::TopBarY);
    const auto counter = AddCoinCounter<GameOverPanelCurrencyElement>(frame).Fill(Insets::Sides(0, -20));
    counter->UpdateSortingWhenAnimating = true;
    panel.CurrencyContainer = counter;

    panel.EnergyContainer = AddGroup(root, "Energy").Size(280, 84).At(Anchor::TopRight, -560, Theme::TopBarY);
    AddEnergyBar(Node(*panel.EnergyContainer));
    // Half the button's width is added to the margin because the position is that of the centre;
    // the left edge then keeps exactly `Theme::Margin`.
    panel.PremiumShopButtonContainer = AddGroup(root, "ShopContainer")
                                           .Size(IconButtonSize.x, IconButtonSize.y)
                                           .At(Anchor::TopLeft, Theme::Margin + IconButtonSize.x / 2, Theme::TopBarY);
    // The panel shows the container once the bar has moved and the shop is ready.
    const auto shop = AddPlainButton(Node(*panel.PremiumShopButtonContainer), "Shop",
                                     {.Color = Theme::Gold, .Size = IconButtonSize, .Icon = "shop"});
    const auto trigger = shop.Add<ViewTriggerButton>();
    trigger->ContentType = "PremiumShopPopup";
    trigger->ViewType = ViewType::Popup;
    shop.Add<PremiumShopParameterGetter>();
    OnClick(shop, *trigger, &ViewTriggerButton::Trigger);
}

} // namespace

// Works on a panel that exists already and adds nothing to the root but children. The cover must
// come first, because it catches the pointer and would block the buttons if it lay over them.
void LayOutResult(Node root, GameOverPanel& panel) {
    AddCover(root, "Dim", Theme::Navy.WithAlpha(0.84f));
    const Node win = AddOutcome(root, panel, "Victory", "trophy", Theme::Gold);
    AddConfetti(win).Fill({}, {0, 0.5f}, Anchor::TopRight);
    panel.WinObject = win;
    panel.DrawObject = AddOutcome(root, panel, "Draw", "scales", Theme::Sky);
    panel.LoseObjects = AddOutcome(root, panel, "Defeat", "trophy-broken", Theme::Red);

    AddLevelBars(root, panel);
    AddRewards(root, panel);
    AddButtons(root, panel);
    AddTopBar(root, panel);
}

// The panel has to be on the root before the layout runs, since the helpers fill its fields and
// bind clicks to it.
GameOverPanel& BuildGameOverPanel(Node root) {
    GameOverPanel& panel = *root.Add<GameOverPanel>();
    LayOutResult(root, panel);
    return panel;
}

} // namespace Game
