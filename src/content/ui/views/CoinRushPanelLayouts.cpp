/*
 * Builds the object trees of the Coin Rush play screen and of its result, and wires them to the
 * components that drive them. Both public builders put their panel on the root first and then fill
 * its fields while they add the children. A new child goes last under its parent, so the order of
 * calls is also the order of layers: the versus opening comes after the HUD, and the dimming cover
 * comes before the rest of the result.
 */
#include "content/ui/views/CoinRushPanelLayouts.h"

#include "coinrush/ui/CoinRushHudElements.h"
#include "coinrush/ui/CoinRushOverPanel.h"
#include "coinrush/ui/CoinRushPanel.h"
#include "coinrush/ui/CoinRushVsElement.h"
#include "content/ui/theme/Buttons.h"
#include "content/ui/theme/Confetti.h"
#include "content/ui/theme/Frames.h"
#include "content/ui/theme/Widgets.h"
#include "content/ui/widgets/ControlsTutorial.h"
#include "content/ui/widgets/VersusScreen.h"
#include "content/ui/widgets/VideoButton.h"
#include "screens/elements/GameOverPanelCurrencyElement.h"
#include "screens/elements/RewardIncrementBehaviour.h"
#include "services/ads/RewardedButtonWithFillElement.h"
#include "ui/elements/ButtonElement.h"

namespace Game {
using namespace Engine;
using namespace CoinRush;

namespace {

// The discs and the kit derive from this, which keeps them nested: the rim is 360 + 50 = 410
// across, the plate 360 + 26 = 386 and the kit 0.82 * 360 = 295.2.
constexpr float KitSize = 360.0f;
// The white frame adds 16 to both sides, so a flag of 132 by 99 gets a frame of 148 by 115 with an
// edge of 8 all round.
constexpr Vec2 FlagSize{132, 99};
constexpr float HudY = -190.0f;

/// The player's card on the upper band, which slides in from above.
void AddPlayerCard(Node screen, CoinRushVsElement& versus) {
    const Built<Image> background = AddVersusCard(screen, "PlayerCard", true);
    // The returned image is only the background. The contents belong to its parent, so the
    // parent's rectangle and the image go to separate fields.
    const Node card = *background.Object().Parent();
    versus.BgFlatColorBottom = &card.Object().Require<AnchoredRect>();
    versus.PlayerBgImage = background;

    const Node content = AddGroup(card, "Player").Size(1080, 460).At(Anchor::Bottom, 0, 160 + 330);
    AddRays(content, 900, Theme::White.WithAlpha(0.22f)).At(270, 0);
    // The rim must come before the plate, which covers its middle. Its radius is 12 larger and it
    // sits 6 lower, so 6 of it shows above the plate and 18 below.
    AddDisc(content, "Rim", Theme::Ink, KitSize + 50).At(270, -6);
    AddDisc(content, "Plate", Theme::Paper, KitSize + 26).At(270, 0);
    versus.PlayerImage = AddPicture(content, "Kit", nullptr, Vec2(KitSize * 0.82f)).At(270, 0);
    const auto name = AddLabel(content, "Name", Theme::TitleText).Size(500, 130).At(-245, 70);
    name->Tags = false;
    versus.PlayerNameText = name;

    const auto details = AddRow(content, "Details", 24).At(-245, -60);
    const Node flagFrame = AddBox(details, "FlagFrame", Theme::White, 14).Size(FlagSize.x + 16, FlagSize.y + 16);
    versus.PlayerFlagImage = AddPicture(flagFrame, "Flag", nullptr, FlagSize);
    const Node levelHolder = AddGroup(details, "LevelHolder").Size(220, 80);
    versus.PlayerLevelText = Hug(AddLabel(levelHolder, "Level", Theme::NormalText), 220);
    versus.PlayerRankText = AddAmount(content, "Rank", Theme::NormalText, "cup");
    // The result of `AddAmount` is the label, which has the icon beside it under a common parent.
    // Placing and hiding that parent moves both; doing it to the label would leave the icon
    // behind.
    const Node rank = Node(*versus.PlayerRankText->Owner().Parent()).At(-245, -175).Hidden();
    versus.PlayerRankContainer = rank;
}

/// A finger that presses a circle, and the move that the press makes.
Node AddHowToPlay(Node parent, CoinRushVsElement& versus) {
    const Node tutorial = AddGroup(parent, "HowToPlay").Size(900, 420).At(Anchor::Bottom, 0, 520);
    AddBox(tutorial, "Plate", Theme::Glass, 40);
    const Node press = AddGroup(tutorial, "Press").Size(300, 300).At(-200, 0);
    versus.TutorialCircleImage = AddDisc(press, "Circle", Theme::Sky, 200);
    // Has the size and place of the circle and comes after it, so it covers the circle as it
    // fills. At an amount of 0 none of it shows.
    const auto fill = AddDisc(press, "Fill", Theme::Green, 200);
    fill->Fill = FillMode::Clockwise;
    fill->SetFillAmount(0.0f);
    versus.TutorialCircleFillImage = fill;
    // The pivot is near the top of the icon and a little left of its middle. That point, not the
    // icon's centre, lands 20 to the right of the circle's centre and 40 below it.
    const auto hand = AddIcon(press, "hand", 190).Pivot({0.42f, 0.9f}).At(20, -40);
    versus.TutorialHandImageRect = &hand.Object().Require<AnchoredRect>();

    // The figure stands on the plate's floor and kicks or slides towards its right edge.
    const Node figure = AddTutorialFigure(tutorial, versus.PlayerClipChanged).At(Anchor::Bottom, 130, 80);
    figure.Object().SetLocalScale(Vec3(1.5f));
    return tutorial;
}

// The element must exist before the cards are built, because the helpers write their widgets
// straight into its fields. It sits on the hidden group itself, and the result pairs that group
// with it.
Built<CoinRushVsElement> AddCoinRushVersus(Node root) {
    const Node screen = AddGroup(root, "Versus").Hidden();
    // Play begins while the bands slide out; the finger must reach the pitch through them.
    screen.Add<CanvasGroup>()->CatchesPointer = false;
    auto& versus = *screen.Add<CoinRushVsElement>();
    versus.StartingTutorialContainer = screen;
    AddPlayerCard(screen, versus);

    // The lower band, which slides in from below and carries the headline's explanations.
    const Built<Image> lower = AddVersusCard(screen, "RushCard", false);
    lower->SetTint(Theme::Purple);
    const Node band = *lower.Object().Parent();
    versus.BgFlatColorTop = &band.Object().Require<AnchoredRect>();
    // Both explanations hang in the lower band, so they travel with it. Both start hidden, and the
    // band is bare until one is switched on.
    versus.TutorialContainer = AddHowToPlay(band, versus).Hidden();
    versus.QuestContainer = AddQuestLines(band).Hidden();

    const Node middle = AddGroup(screen, "Middle");
    versus.CoinRushHintText = AddLabel(middle, "Hint", Theme::LargeText).Size(960, 200).At(0, -230);
    const auto headline = AddBox(middle, "HeadlineBand", Theme::Gold, 75).Size(900, 170).Turned(9);
    versus.MiddleAreaTextBgImage = headline;
    // A sibling of the gold band and not its child, so it needs the same turn of 9 to stay
    // parallel. It leaves 20 free at either end of the band and 5 above and below.
    versus.MiddleAreaText = AddLabel(middle, "Headline", Theme::HugeText).Size(860, 160).Turned(9);
    return {screen.Object(), versus};
}

// The two groups share a height and stand side by side: the coins reach from -410 to 10 and the
// clock from 80 to 380, which leaves 70 between them.
void AddHud(Node root, CoinRushPanel& panel) {
    const Node coins = AddGroup(root, "EarnedCoins").Size(420, 130).At(Anchor::Top, -200, HudY);
    AddBox(coins, "Plate", Theme::Glass, 65);
    const auto earned = AddAmount(coins, "Earned", 96, "coin");
    CrEarnedCoinElement& element = *earned.Add<CrEarnedCoinElement>();
    element.IncrementedRewardText = earned;
    panel.EarnedCoinContainer = coins;

    const Node clock = AddGroup(root, "Clock").Size(300, 130).At(Anchor::Top, 230, HudY);
    AddBox(clock, "Plate", Theme::Glass, 65);
    const auto seconds = AddAmount(clock, "Seconds", 96, "clock");
    seconds.Add<CrRemainingTimeElement>()->RemainingTimeText = seconds;
    // A child of the clock, hung under its lower edge, so hiding `CountdownContainer` hides the
    // knock-downs too.
    const Node knocks = AddGroup(clock, "KnockDowns").Size(200, 90).At(Anchor::Bottom, 0, -60);
    AddBox(knocks, "Plate", Theme::Glass, 45);
    const auto count = AddAmount(knocks, "Count", 60, "strength");
    count.Add<CoinRushKnockOutCountElement>()->KnockDownCountText = count;
    panel.CountdownContainer = clock;
}

} // namespace

CoinRushPanel& BuildCoinRushPanel(Node root) {
    CoinRushPanel& panel = *root.Add<CoinRushPanel>();
    AddHud(root, panel);
    panel.VsElement = AddCoinRushVersus(root);
    return panel;
}

CoinRushOverPanel& BuildCoinRushOverPanel(Node root) {
    CoinRushOverPanel& panel = *root.Add<CoinRushOverPanel>();
    // Has to come first: it catches the pointer, and the buttons added later lie over it and still
    // get their taps.
    AddCover(root, "Dim", Theme::Navy.WithAlpha(0.84f));

    const Node victory = AddGroup(root, "Victory");
    AddConfetti(victory).Fill({}, {0, 0.5f}, Anchor::TopRight);
    const Node picture = AddGroup(victory, "Picture").Size(480, 480).At(0, 540);
    AddRays(picture, 1100, Theme::Gold.WithAlpha(0.4f));
    AddIcon(picture, "coin-chest", 480);
    AddLabel(victory, "Outcome", 150, "InGameTextsFetch/CoinRush", Theme::Gold).Size(980, 220).At(0, 225);
    panel.VictoryContainer = victory;

    const auto group = AddFixedColumn(root, "Rewards", 0).Size(1000, 210).At(0, -30);
    AddPlainLabel(group, "RewardCaption", 42, "Result/Reward", Theme::Mist);
    const auto amount = AddAmount(group, "EarnedCoins", 100, "coin");
    const auto reward = amount.Add<RewardIncrementBehaviour>();
    reward->IncrementedRewardText = amount;
    panel.EarnedCoinBehaviour = reward;

    constexpr Vec2 VideoButtonSize{700, 180};
    constexpr float ButtonRowY = -470.0f;
    const auto multiply = AddCountdownVideoButton(
        root, "Multiply", {.Size = VideoButtonSize, .Term = "Result/Multiply"}, "MultiplyCoinRushCoins");
    multiply.At(0, -270);
    panel.MultiplyCoinRewardedButton = multiply;
    // The same object also carries a plain `ButtonElement`; the panel keeps both components of it.
    panel.MultiplyCoinButton = &multiply.Object().Require<ButtonElement>();

    constexpr Vec2 HomeButtonSize{150, 150};
    constexpr Vec2 WayOnSize{524, 150};
    // The row lines up with the video button above, which spans -350 to 350. Home is centred at
    // (150 - 700) / 2 = -275, so its left edge is at -350; Continue is centred at (700 - 524) / 2
    // = 88 and ends at 350. That leaves a gap of 26.
    panel.HomeButton = AddButton(root, "Home", {.Color = Theme::Blue, .Size = HomeButtonSize, .Icon = "home"})
                           .At((HomeButtonSize.x - VideoButtonSize.x) / 2, ButtonRowY);
    panel.ContinueButton = AddButton(root, "Continue", {.Size = WayOnSize, .Term = "Common/Continue"})
                               .At((VideoButtonSize.x - WayOnSize.x) / 2, ButtonRowY);

    // The offset of 165 is half the width of 330, so the frame's right edge keeps exactly
    // `Theme::Margin` from the screen's edge.
    const Node frame =
        AddGroup(root, "CoinFrame").Size(330, 44).At(Anchor::TopRight, -Theme::Margin - 165, Theme::TopBarY);
    const auto counter = AddCoinCounter<GameOverPanelCurrencyElement>(frame).Fill(Insets::Sides(0, -20));
    panel.CurrencyBehaviourRef = counter;
    return panel;
}

} // namespace Game
