/*
 * Builds the main menu's scene in code and wires it to its panel, in two variants that share
 * LayOutMenu. Each builder adds the panel component to the root, lets LayOutMenu fill in the
 * panel's references and click handlers, and then places what differs: the name field and, in the
 * second variant, a row of upgrade cards instead of the upgrades button. Quests, league and
 * upgrades are built once per layout and registered with the panel's LayoutBehaviour under the
 * layout's id. LayOutMenu creates that component and the badge controller first, because later
 * steps write into both.
 */
#include "content/ui/views/MainMenuPanelLayout.h"

#include "backend/promotion/CrossPromotionElement.h"
#include "backend/promotion/CrossPromotionVideoElement.h"
#include "content/ui/theme/Frames.h"
#include "content/ui/widgets/EnergyBar.h"
#include "content/ui/widgets/LevelBar.h"
#include "content/ui/widgets/NameField.h"
#include "content/ui/widgets/OfferButtons.h"
#include "content/ui/widgets/PlayButton.h"
#include "content/ui/widgets/SettingsDrawer.h"
#include "content/ui/widgets/UpgradeRows.h"
#include "engine/video/VideoPlayer.h"
#include "leagues/views/LevelRequiredLeaderboardButton.h"
#include "progression/shop/PremiumShopParameterGetter.h"
#include "progression/tutorials/TutorialController.h"
#include "progression/tutorials/UpgradeTutorials.h"
#include "progression/upgrades/NewUsMainMenuUpgradeButtonsController.h"
#include "screens/elements/CustomizationNotificationElement.h"
#include "screens/elements/HourlyRewardElement.h"
#include "screens/elements/PremiumShopRouterButtonBehaviour.h"
#include "screens/elements/upgrades/LevelRequiredUpgradeButton.h"
#include "screens/elements/upgrades/UpgradeItemListElement.h"
#include "screens/elements/upgrades/UpgradeNotificationElement.h"
#include "services/ads/NoAdsButtonBehaviour.h"
#include "ui/elements/InternetRequiredButtonBehaviour.h"
#include "ui/elements/LayoutBehaviour.h"
#include "ui/elements/NewYear_LightbulbElement.h"
#include "ui/elements/NotificationElementsAnimationController.h"

#include "ui/elements/PulseAnimationBehaviour.h"
#include "ui/elements/ThemeEnabler.h"

#include <algorithm>

namespace Game {
using namespace Engine;

namespace {

// Measured down from the top edge, hence negative. PlayY is measured up from the bottom, and the
// seasonal icons are placed relative to it, so they follow the play button when it moves.
constexpr float LevelBarY = -270.0f;
constexpr float PlayY = 365.0f;
constexpr float BottomBarHeight = 200.0f;

/// The square buttons stand in a column at each side, downward from the screen's middle.
Node PutAtSide(Node button, Vec2 side, int slot) {
    // The offset runs from the screen's edge to the button's centre, which is why half the width
    // is added to the margin. The right column uses the same distance negated.
    const float x = Theme::Margin + MenuButtonSize.x / 2 + 6;
    // Slot 0 lands at 130, slot 1 at 130 - 228 = -98 and slot 2 at -326. A side other than Left is
    // treated as the right one.
    return button.At(side, side == Anchor::Left ? x : -x, 130 - 228 * static_cast<float>(slot));
}

// One menu entry as data, so that a single function can build it either square or wide.
struct Feature {
    // Becomes the button's object name and, with "Container" appended, that of its container.
    // AddFeatureLayout finds buttons by the literals "League" and "Upgrades", so a rename has to
    // be made there too.
    const char* Name;
    const char* Term;
    const char* Icon;
    Color Tint;
    // The panel's handler; AddFeatureButton binds it to the panel instance it is given.
    void (MainMenuPanel::*Clicked)();
};

constexpr Feature Customize{"Customize", "Menu/Customize", "shirt", Theme::Blue,
                            &MainMenuPanel::OnCustomizationButtonClicked};
constexpr Feature Quests{"Quests", "Menu/Quests", "quests", Theme::Purple, &MainMenuPanel::OnQuestButtonClicked};
constexpr Feature League{"League", "Menu/League", "cup", Theme::Orange, &MainMenuPanel::OnLeaderboardButtonClicked};
constexpr Feature Upgrades{"Upgrades", "Menu/Upgrades", "arrow-up", Theme::Blue,
                           &MainMenuPanel::OnUpgradeButtonClicked};

/// Smaller than a button's own, so that the three in the bar have one size in most languages.
void AddBarCaption(Node button, const Feature& feature) {
    // These lookups depend on the names AddButton gives to the parts of a button.
    button.Find("IconSpot").Size(64, 64);
    button.Find<LayoutGroup>("Content")->Spacing = 12;
    // With the icon and the spacing, the widest caption takes 64 + 12 + 210 = 286 of the button's
    // 320.
    button.Find<SizeFitter>("Caption")->MaxWidth = 210;
    const auto caption = button.Find<Label>("Caption");
    caption->SetFontSize(42);
    caption->SetTerm(feature.Term);
}

/// A button in a container of its size, which is what the panel shows and hides.
Node AddFeatureButton(Node parent, MainMenuPanel& panel, const Feature& feature, bool wide) {
    // A wide button carries its name in the caption beside the icon, a square one in a subtitle.
    // The gates below pick the label by `inBar`, so that flag has to agree with `wide`.
    const Vec2 size = wide ? Vec2(320, 140) : MenuButtonSize;
    const Node container = AddGroup(parent, std::string(feature.Name) + "Container").Size(size.x, size.y);
    const auto button = AddButton(container, feature.Name, {.Color = feature.Tint, .Size = size, .Icon = feature.Icon});
    if (wide)
        AddBarCaption(button, feature);
    else
        AddSubtitle(button, feature.Term);
    OnClick(button, panel, feature.Clicked);
    return container;
}

/// Locked below the level at which upgrades open, and with a badge while one is affordable.
void AddUpgradeGate(Node button, bool inBar) {
    const auto gate = button.Add<LevelRequiredUpgradeButton>();
    gate->Button = button;
    // The gate is given the label that otherwise shows the button's name, which differs between
    // the two shapes.
    gate->RequiredLevelText = inBar ? button.Find<Label>("Caption") : button.Find<Label>("Subtitle");
    gate->ButtonImage = button.Find<Image>("Icon");
    gate->ImagePositionChangeAmount = {0, 6};

    // The tutorial may be absent. It keeps one target per layout because both upgrade buttons
    // exist at the same time: One is the button in the bar, Zero the one at the side.
    if (auto* tutorial = TutorialController::Find<ClickUpgradesButtonTutorial>())
        (inBar ? tutorial->TargetButtonLayoutOne : tutorial->TargetButtonLayoutZero) = button;

    const auto badge = AddBadge(button).Add<UpgradeNotificationElement>();
    badge->NotificationImage = &badge.Object().Require<Image>();
    badge->Button = button;
}

/// Locked below the level at which the leagues open, and while there is no connection.
void AddLeagueGate(Node button, bool inBar) {
    const auto gate = button.Add<LevelRequiredLeaderboardButton>();
    gate->Button = button;
    gate->RequiredLevelText = inBar ? button.Find<Label>("Caption") : button.Find<Label>("Subtitle");
    gate->ButtonImage = button.Find<Image>("Icon");
    gate->ImagePositionChangeAmount = {0, 6};
    // The gate shares the label that shows the name, so it also gets the name's term for the
    // unlocked state.
    gate->UnlockedLocalizationPath = League.Term;
    const auto offline = button.Add<InternetRequiredButtonBehaviour>();
    const auto icon = AddIcon(button, "no-wifi", 72, Theme::Red).At(Anchor::TopRight, -20, -20).Hidden();
    icon.Object().SetName("NoInternetIcon");
    offline->NoInternetIcon = &icon.Object();
    // Called last, because before this point the behaviour's icon pointer is not yet set.
    offline->Validate();
}

/// Quests, league and upgrades: at the sides in the classic layout, and otherwise in a bar where the banner would be.
void AddFeatureLayout(Node root, MainMenuPanel& panel, unsigned layoutId, bool hasUpgradeButton) {
    // An id other than AlternativeLayout gives the classic arrangement.
    const bool inBar = layoutId == MainMenuPanel::AlternativeLayout;
    Node group = AddGroup(root, inBar ? "AlternativeLayout" : "ClassicLayout");
    if (inBar) {
        // From here on `group` is the row itself: the buttons become its children, and the row,
        // not the outer group, is registered as this layout's root.
        group = AddFixedRow(group, "Buttons", 24).AlongBottom(BottomBarHeight);
        // Floating, so that the backdrop takes no place among the buttons. The negative margin
        // extends it 48 below the row, as much as its corner radius, which pushes the rounded
        // lower corners past the row's edge.
        AddBox(group, "Bar", Theme::Ink, 48).Floating().Fill({.Bottom = -48});
    }

    const Node quests = AddFeatureButton(group, panel, Quests, inBar);
    const Node league = AddFeatureButton(group, panel, League, inBar);
    // Without an upgrades button an empty group stands in, so the panel's field and the layout's
    // "upgrade" entry still refer to an object. The gate, its badge and the tutorial target are
    // then skipped.
    const Node upgrades =
        hasUpgradeButton ? AddFeatureButton(group, panel, Upgrades, inBar) : AddGroup(group, "NoUpgrades").Floating();
    // The row arranges its own children, while the classic buttons are placed by hand. Slot 0 is
    // left free on both sides: LayOutMenu puts the shop there on the left and customization on the
    // right.
    if (!inBar) {
        PutAtSide(quests, Anchor::Left, 1);
        PutAtSide(league, Anchor::Left, 2);
        PutAtSide(upgrades, Anchor::Right, 1);
    }
    // Under a square button the timer takes the name's place.
    const auto timer = inBar ? AddPill(quests, "QuestTimer", {190, 48}, {}, Theme::Navy).At(Anchor::Top, 0, 14)
                             : quests.Find<Label>("Subtitle");
    AddLeagueGate(league.Find("League"), inBar);
    if (hasUpgradeButton)
        AddUpgradeGate(upgrades.Find("Upgrades"), inBar);

    // Each call overwrites these four fields. LayOutMenu builds the bar last, so after setup they
    // refer to the bar's objects.
    panel.QuestButtonContainer = quests;
    panel.LeaderboardButtonContainer = league;
    panel.UpgradeButton = upgrades;
    panel.RemainingText = timer;
    // Both layouts register the same five keys, each with its own objects, so a part goes by one
    // name whichever layout is in use. The timer is a component, so its owning object is what gets
    // listed.
    panel.Layouts->Layouts.Add(layoutId, {{{"root", {group}},
                                           {"quest", {quests}},
                                           {"leaderboard", {league}},
                                           {"upgrade", {upgrades}},
                                           {"remainingText", {&timer->Owner()}}}});
}

void AddChristmasLights(Node parent) {
    constexpr std::array Colors{Theme::Red, Theme::Gold, Theme::Green, Theme::Purple};
    constexpr int BulbCount = 16;
    AddBox(parent, "Wire", Theme::Ink).AlongTop(8);
    for (int index = 0; index < BulbCount; ++index) {
        // The four colours repeat along the wire: bulb 5 takes entry 5 % 4 = 1, gold.
        const Color color = Colors[static_cast<size_t>(index) % Colors.size()];
        // The half step centres each bulb in its sixteenth of the width: bulb 0 stands at 0.5 / 16
        // = 0.031 and bulb 15 at 15.5 / 16 = 0.969, which leaves equal gaps at both ends.
        const Vec2 place((static_cast<float>(index) + 0.5f) / BulbCount, 1);
        const auto bulb =
            AddIcon(parent, "bulb", 48, Theme::Shade(color)).At(place, 0, -22).Add<NewYear_LightbulbElement>();
        // The lit copy is a child of the dark bulb and slightly larger, 54 against 48, so it
        // covers the dark one when shown.
        bulb->LitBulbImage = AddIcon(bulb, "bulb", 54, color).Hidden();
        bulb->Interval = 0.8f;
        // Even bulbs start at once and odd ones 0.8 later, so neighbours are one interval out of
        // step.
        bulb->InitialDelay = index % 2 == 0 ? 0.0f : bulb->Interval;
    }
}

// Both seasons' groups are built whatever the season, and the ThemeEnabler receives each of them
// to choose from.
void AddSeasonalDecoration(Node root) {
    const auto season = AddGroup(root, "Season").Add<ThemeEnabler>();
    const Node winter = AddGroup(season, "Winter");
    AddChristmasLights(winter);
    AddIcon(winter, "santa-hat", 170).At(Anchor::Bottom, 300, PlayY + 130).Turned(-22);
    season->NewYearTransform = winter;

    const Node halloween = AddGroup(season, "Halloween");
    AddIcon(halloween, "pumpkin", 170).At(Anchor::Bottom, -350, PlayY - 50).Turned(10);
    AddIcon(halloween, "pumpkin", 130).At(Anchor::Bottom, 345, PlayY - 66).Turned(-12);
    season->HalloweenTransform = halloween;
}

/// Sells the end of the ads while they are on; it stands aside for the special offers when those are served.
void AddNoAdsButton(Node row) {
    const auto button = AddButton(row, "NoAds", {.Color = Theme::Red, .Size = MenuButtonSize, .Icon = "no-ads"});
    AddSubtitle(button, "RemoveADS/NoAds");
    const auto noAds = button.Add<GameNoAdsBehaviour>();
    OnClick(button, *noAds, &NoAdsButtonBehaviour::OnClick);
}

void AddOffers(Node root, MainMenuPanel& panel) {
    // Both are rows of square buttons under the level bar; a promotion takes the left side of the second.
    const auto addRow = [&](const char* name, Alignment alignment) {
        // Both rows occupy the same strip of the screen and differ only in name and alignment.
        const auto row = AddFixedRow(root, name, 50).AlongTop(MenuButtonSize.y, 400, Theme::Margin + 6);
        row->ChildAlignment = alignment;
        return row;
    };
    panel.DefaultOffersLayout = addRow("Offers", Alignment::MiddleLeft);
    panel.CrossPromoOffersLayout = addRow("OffersBesidePromotion", Alignment::MiddleRight);
    // An object has a single parent, so each row gets its own no-ads and offer buttons instead of
    // sharing one set.
    for (SceneObject* row : {panel.DefaultOffersLayout.Get(), panel.CrossPromoOffersLayout.Get()}) {
        AddNoAdsButton(*row);
        AddOfferButtons(*row);
    }
}

/// The promotion's frame, in the place that the second row of offers leaves free: the promoted game's name over its
/// looping video, which opens its store page when tapped, as does the play button beside it.
void AddCrossPromotion(Node root) {
    // Centred 190 from the left edge and 300 wide, the promotion spans 40 to 340.
    const Node promotion = AddGroup(root, "CrossPromotion").Size(300, 300).At(Anchor::TopLeft, 190, -510);
    auto& element = *promotion.Add<Orvanta::CrossPromotionElement>();
    // Negative margins make the span reach 12 beyond the promotion on each side, 324 by 324 in
    // total.
    const Node span = AddBox(promotion, "AdSpan", Theme::Glass, 40).Fill({-12, -12, -12, -12});
    element.ContainerAdSpan = span;

    const Node frame = AddGroup(promotion, "Frame");
    element.Container = frame;
    element.PanelBackground = AddCard(frame, "Background", Theme::Navy, 30);
    element.GameNameText = AddLabel(frame, "GameName", 34).Size(276, 44).At(Anchor::Top, 0, -30);

    // Centred at 105 and 186 wide, the video's window spans 12 to 198 of the frame. The play
    // button, 84 wide and centred 56 from the right, spans 202 to 286, which leaves 4 between the
    // two.
    const auto mask = AddCover(frame, "Promotion", Theme::Ink).Size(186, 232).At(Anchor::BottomLeft, 105, 130);
    mask.Add<Mask>()->CornerRadius = 18;
    element.MaskImage = mask;
    const auto maskButton = mask.Add<Button>();
    element.MaskButton = maskButton;
    OnClick(maskButton, element, &Orvanta::CrossPromotionElement::RedirectToAppStorePage);

    // The picture is 16 taller than its mask, so 8 are cut off at the top and 8 at the bottom.
    const auto video = AddPicture(mask, "Video", nullptr, {186, 248});
    video.Add<VideoPlayer>();
    element.CrossPromotionVideo = video.Add<Orvanta::CrossPromotionVideoElement>();

    const auto play = AddPlainButton(frame, "PromotionPlay", {.Color = Theme::Green, .Size = {84, 84}, .Icon = "play"});
    play.At(Anchor::BottomRight, -56, 70);
    OnClick(play, element, &Orvanta::CrossPromotionElement::RedirectToAppStorePage);
    element.PlayButtons = {Ref<Button>(play)};
}

/// The way into the premium shop, with a badge while its free coins are ready.
Node AddShopButton(Node root, NotificationElementsAnimationController& badges) {
    const Node container = AddGroup(root, "ShopContainer").Size(MenuButtonSize.x, MenuButtonSize.y);
    container.Add<PremiumShopRouterButtonBehaviour>(); // from the settings' level, once the shop is ready
    const auto button =
        AddButton(container, "Shop", {.Color = Theme::Gold, .Size = MenuButtonSize, .Icon = "shop", .Silent = true});
    AddSubtitle(button, "Menu/Shop");
    // The click does not pass through the panel: it goes to this trigger, which names the popup to
    // open by its content type.
    const auto trigger = button.Add<ViewTriggerButton>();
    trigger->ContentType = "PremiumShopPopup";
    trigger->ViewType = ViewType::Popup;
    button.Add<PremiumShopParameterGetter>();
    OnClick(button, *trigger, &ViewTriggerButton::Trigger);

    const auto image = AddBadge(button);
    const auto pulse = image.Add<PulseAnimationBehaviour>();
    pulse->AnimationTarget = image;
    const auto badge = image.Add<PremiumShopNotificationElement>();
    badge->NotificationImage = image;
    badge->Pulse = pulse;
    // Joining here puts the shop's badge first in the rotation, ahead of those LayOutMenu collects
    // at its end.
    badges.NotificationElements.push_back(badge);
    return container;
}

// Builds what both menus share; `hasUpgradeButton` is false for the one that shows upgrade cards.
// Callers add their own parts after this returns, so a badge among those is not collected by the
// loop at the end.
void LayOutMenu(Node root, MainMenuPanel& panel, bool hasUpgradeButton) {
    NotificationElementsAnimationController& badges = *root.Add<NotificationElementsAnimationController>();
    panel.Layouts = root.Add<LayoutBehaviour>();

    panel.Currency = AddCoinCounter(root);
    panel.EnergyContainer = AddGroup(root, "Energy").Size(280, 84).At(Anchor::TopRight, -560, Theme::TopBarY);
    AddEnergyBar(Node(*panel.EnergyContainer));
    panel.LevelBar = AddLevelBar(root, "LevelBar").At(Anchor::Top, 0, LevelBarY);
    // The level bar's reward icon serves as the panel's lootbox image, so the bar has to be
    // assigned first.
    panel.LootBoxImage = &panel.LevelBar->RewardIcon->Owner();
    AddOffers(root, panel);
    AddCrossPromotion(root);

    // Customization belongs to neither layout, so it is made once and stays square in both.
    const Node customize = PutAtSide(AddFeatureButton(root, panel, Customize, false), Anchor::Right, 0);
    const auto badge = AddBadge(customize.Find(Customize.Name));
    badge.Add<CustomizationNotificationElement>()->NotificationImage = badge;
    PutAtSide(AddShopButton(root, badges), Anchor::Left, 0);
    AddFeatureLayout(root, panel, MainMenuPanel::ClassicLayout, hasUpgradeButton);
    AddFeatureLayout(root, panel, MainMenuPanel::AlternativeLayout, hasUpgradeButton);

    OnClick(AddPlayButton(root).At(Anchor::Bottom, 0, PlayY), panel, &MainMenuPanel::OnPlayButtonClicked);
    AddSeasonalDecoration(root);
    AddSettingsDrawer(root);

    // Every badge of the menu takes its turn in the rotation; the shop's joined it when it was made.
    for (NotificationElement* badge : root.Object().GetAllInChildren<NotificationElement>(Search::All)) {
        // The search also returns the shop's badge, and this test keeps it from being listed
        // twice.
        if (std::ranges::find(badges.NotificationElements, badge) == badges.NotificationElements.end())
            badges.NotificationElements.push_back(badge);
    }
}

} // namespace

// The variant with the upgrades button. Its name field stands above the play button, 365 + 190 =
// 555 from the bottom.
MainMenuPanel& BuildMainMenuPanel(Node root) {
    MainMenuPanel& panel = *root.Add<MainMenuPanel>();
    LayOutMenu(root, panel, true);
    AddNameField(root).At(Anchor::Bottom, 0, PlayY + 190);
    return panel;
}

// The variant with upgrade cards. They are 300 high and centred 365 + 300 = 665 from the bottom,
// so they cover 515 to 815, where the other menu has its name field. Here the field goes under the
// level bar instead, at -270 - 110 = -380 from the top.
NewUSMainMenuPanel& BuildNewUSMainMenuPanel(Node root) {
    NewUSMainMenuPanel& panel = *root.Add<NewUSMainMenuPanel>();
    LayOutMenu(root, panel, false);
    AddNameField(root).At(Anchor::Top, 0, LevelBarY - 110);
    // As wide as the three buttons of the bottom bar with their gaps: 3 * 320 + 2 * 24 = 1008.
    const auto rows = AddFixedRow(root, "UpgradeRows", 24).Size(1008, 300).At(Anchor::Bottom, 0, PlayY + 300);
    rows->ChildAlignment = Alignment::MiddleCenter;
    const auto list = rows.Add<UpgradeItemListElement>();
    list->UpgradeItemElementTemplate = NewUpgradeCard();
    root.Add<NewUsMainMenuUpgradeButtonsController>()->UpgradeItemList = list;
    // The tutorial may be absent; when it is there, it works on this menu's list.
    if (auto* tutorial = TutorialController::Find<NewUpgradeSystemTutorial>())
        tutorial->UpgradeItemList = list;
    return panel;
}

} // namespace Game
