/*
 * Builds the league screens: a tabbed leaderboard popup, a loading overlay and a panel that shows
 * the player's new rank. The popup and the rank panel share AddLeagueList, which sets up a
 * recycling list with one template for player rows and one for zone bands. In the popup the
 * nesting goes through templates: the tab control gets one for its tabs, the popup one for its
 * boards, and each board builds its own list. The builders only create and connect parts; the data
 * arrives later through the components they fill in.
 */
#include "content/ui/views/LeagueViewsLayout.h"

#include "content/ui/theme/Frames.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Toggle.h"
#include "leagues/views/LeaderboardCellView.h"
#include "leagues/views/LeaderboardElement.h"
#include "leagues/views/LeaderboardPopup.h"
#include "leagues/views/LeaderboardProgressPanel.h"
#include "leagues/views/LeaderboardScrollerElement.h"
#include "leagues/views/LeaderboardToggleElement.h"
#include "ui/elements/ButtonClickPublisherBehaviour.h"
#include "ui/elements/OrvToggleGroup.h"
#include "ui/elements/TabControl.h"
#include "ui/elements/TabItem.h"

namespace Game {
using namespace Engine;

namespace {

// Shared by both row builders, by the height the list reports and by the flying copy in the
// progress panel. Changing it in one of these places alone would make rows overlap or leave gaps.
constexpr float RowHeight = 124.0f;
constexpr float RowSpacing = 14.0f;
constexpr float RowRadius = 30.0f;
constexpr float TabsHeight = 112.0f;
constexpr float CountdownHeight = 76.0f;
constexpr Vec2 PopupSize{1000, 1560};

constexpr Color RowColor = Theme::White;
constexpr Color PlayerRowColor = Theme::Green;

/// From left to right: rank, flag, jersey, name, then the prize and the score against the right edge.
void BuildLeagueRow(SceneObject& object) {
    const Node row = Node(object).Size(900, RowHeight);
    LeaderboardCellView& cell = *row.Add<LeaderboardCellView>();
    row.Add<LayoutItem>();
    const auto card = AddCard(row, "Row", RowColor, RowRadius);
    const auto button = card.Add<ButtonElement>();
    button->Container = card;
    button.Add<ButtonClickPublisherBehaviour>()->EnforceButton = true;
    // A click on the card goes straight to this row's own cell.
    button->CustomAction.Subscribe(&cell, &LeaderboardCellView::OnClick);
    cell.Button = button;
    cell.BackgroundImage = card;
    cell.ShadowImage = card.Find<Image>("Lip");
    cell.WhiteBackground = RowColor;
    cell.GreenBackground = PlayerRowColor;
    // The shadows are shades of the two backgrounds, so a row that changes its background has a
    // matching shadow to go with it.
    cell.WhiteShadowColor = Theme::Shade(RowColor);
    cell.GreenShadowColor = Theme::Shade(PlayerRowColor);

    // Contents are attached to the card's face, found by name, and not to the card itself.
    const Node face = card.Find("Face");
    // Offsets on the left are to the middle of each item. Rank covers 16 to 116, flag 132 to 204,
    // jersey 216 to 308 and name 320 to 570, so widening one means moving those after it.
    cell.RankText = AlignRight(AddPlainLabel(face, "Rank", Theme::NormalText)).Size(100, 70).At(Anchor::Left, 66, 0);
    cell.FlagImage = AddPicture(face, "Flag", nullptr, {72, 54}).At(Anchor::Left, 168, 0);
    cell.JerseyImage = AddPicture(face, "Jersey", nullptr, {92, 92}).At(Anchor::Left, 262, 0);
    const auto name = AlignLeft(AddPlainLabel(face, "Name", Theme::SmallText)).Size(250, 60).At(Anchor::Left, 445, 0);
    // Names are not texts of this layout; with tags off, markup in one is not treated as
    // formatting.
    name->Tags = false;
    cell.NameText = name;

    const auto prize = AddRow(face, "Prize", 8).Size(0, 64).At(Anchor::Right, -245, 0);
    AddIcon(prize, "coin", 50);
    // The font size is read from the cell, so the number starts at the size the cell itself works
    // with. The score below does the same.
    cell.PrizeText =
        Hug(AddPlainLabel(prize, "PrizeText", cell.NumberFontSize, {}, Theme::Ink), 130); // reads on white and green
    cell.PrizeContainer = prize;

    const auto score = AddRow(face, "Score", 8).Size(0, 64).At(Anchor::Right, -85, 0);
    AddIcon(score, "league-point", 50);
    cell.ScoreText = Hug(AddPlainLabel(score, "ScoreText", cell.NumberFontSize, {}, Theme::Ink), 110);
    cell.ScoreContainer = score;
}

/// A band across the list with the zone's name between two arrows.
void BuildZoneRow(SceneObject& object) {
    const Node row = Node(object).Size(900, RowHeight);
    LeaderboardZoneCellView& zone = *row.Add<LeaderboardZoneCellView>();
    AddBox(row, "Band", Theme::Ink.WithAlpha(0.08f), RowRadius).Fill({.Top = 16, .Bottom = 16});
    zone.ZoneText = AddLabel(row, "Zone", Theme::NormalText).Size(600, 70);
    zone.ZoneText->OutlineWidth = 0.18f;
    // Both arrows start as the upward icon. The two pictures stored below let the zone view swap
    // them according to the kind of zone.
    zone.LeftArrow = AddIcon(row, "arrow-up", 64).At(Anchor::Left, 90, 0);
    zone.RightArrow = AddIcon(row, "arrow-up", 64).At(Anchor::Right, -90, 0);
    zone.GreenArrow = Theme::Icon("arrow-up");
    zone.RedArrow = Theme::Icon("arrow-down");
    // Deep enough that the white letters stand out on the pale band.
    zone.PromotionColor = Theme::Shade(Theme::Green, 0.5f);
    zone.RelegationColor = Theme::Shade(Theme::Red, 0.6f);
}

void BuildTab(SceneObject& object) {
    const Node root = Node(object).Size(300, TabsHeight).Flexible();
    const auto face = root.Add<Image>();
    face->SetPicture(Sprites::Rounded(30));
    face->SetTint(Theme::Navy);
    // The toggle is on this image, so the image has to catch the touch for the tab to react.
    face->CatchesPointer = true;
    const auto toggle = face.Add<Toggle>();
    const auto item = face.Add<Orvanta::TabItem>();
    const auto element = face.Add<LeaderboardToggleElement>();
    // Hidden until the tab is chosen. It is added before the caption, so the text stays readable
    // in front of it.
    const auto active = AddBox(face, "Active", Theme::Blue, 30).Hidden();
    AddBox(active, "Edge", Theme::Shade(Theme::Blue)).AlongBottom(10);
    const auto caption = AddLabel(face, "Caption", 40).Fill({.Left = 12, .Right = 12});
    item->TabText = caption;
    element->ActiveBackground = active;
    element->ActiveText = caption;
    element->Toggle = toggle;
    // The chosen tab's caption grows to 44 and the others shrink to 38; the 40 it was created with
    // is only a starting value.
    element->ActiveFontSize = 44;
    element->PassiveFontSize = 38;
    toggle->ValueChanged.Subscribe(&*element, &LeaderboardToggleElement::ToggleClicked);
}

void BuildTabContent(SceneObject& object) {
    const Node root = Node(object).Fill();
    LeaderboardElement& element = *root.Add<LeaderboardElement>();
    const auto countdown = AddPill(root, "RemainingTime", {640, CountdownHeight}, "clock", Theme::Navy)
                               .At(Anchor::Top, 0, -CountdownHeight / 2);
    // One pill serves as both text and container, so hiding the container removes the clock icon
    // and the background along with the time.
    element.CountdownText = countdown;
    element.CountdownContainer = countdown;
    // The pill takes up the top 76 units and a gap of 24 follows, so the list starts 100 below the
    // top edge.
    const Node list = AddGroup(root, "List").Fill({.Top = CountdownHeight + 24});
    element.Scroller = &AddLeagueList(list);
    // Lies over the same area as the list and starts hidden, to be shown when there are no rows to
    // present.
    element.TryAgainText = AddParagraph(root, "TryAgain", "LeagueTexts/TryAgain", Theme::Slate).Size(760, 200).Hidden();
}

} // namespace

// Puts the scroll view, the recycling list and the league's own element on one object and points
// them at each other. The returned reference is owned by that object and is valid only as long as
// it exists.
LeaderboardScrollerElement& AddLeagueList(Node parent) {
    const auto view = AddScrollView(parent, "Rows");
    auto& rows = *view.Add<RecyclingList>();
    rows.Spacing = RowSpacing;
    LeaderboardScrollerElement& list = *view.Add<LeaderboardScrollerElement>();
    list.Scroller = &rows;
    list.ScrollRect = &*view;
    list.CellTemplate = Template("LeagueRow", BuildLeagueRow);
    list.ZoneCellTemplate = Template("ZoneRow", BuildZoneRow);
    // Must equal the height the two row builders give their objects, since the list is told this
    // number instead of measuring a row.
    list.CellHeight = RowHeight;
    // Kept last, so that the templates and the height are already set whenever the rows first ask
    // their source for them.
    rows.SetSource(&list);
    return list;
}

LeaderboardPopup& BuildLeaderboardPopup(Node root) {
    LeaderboardPopup& popup = *root.Add<LeaderboardPopup>();
    const Node body = AddDialogFrame(root, popup, {.Title = "LeagueTexts/Title", .Size = PopupSize});
    // The control holds the bar and the boards as siblings: the bar takes the top 112 units and
    // the boards start at 112 + 24 = 136.
    const auto control = AddGroup(body, "Tabs").Add<Orvanta::TabControl>();
    const auto tabs = AddFixedRow(control, "TabBar", 12).AlongTop(TabsHeight);
    tabs.Add<Orvanta::OrvToggleGroup>();
    control->TabContainer = tabs;
    control->PanelContainer = AddGroup(control, "Boards").Fill({.Top = TabsHeight + 24});
    control->TabTemplate = Template("Tab", BuildTab);
    // The control takes a template for brackets between tabs too; an object without size or
    // picture keeps them invisible.
    control->TabBracketTemplate = Template("Gap", [](SceneObject& gap) { Node(gap).Size(0, 0); });
    popup.TabControl = control;
    popup.TabContentTemplate = Template("Board", BuildTabContent);
    return popup;
}

LeaderboardLoadingOverlay& BuildLeaderboardLoadingOverlay(Node root) {
    LeaderboardLoadingOverlay& overlay = *root.Add<LeaderboardLoadingOverlay>();
    // The card is placed directly on the root, without a dialog frame, so this layout gives the
    // player no button to dismiss it.
    const auto card = AddCard(root, "Card", Theme::Navy, 56).Size(700, 420);
    AddSpinner(card, 150).At(0, 60);
    AddLabel(card, "PleaseWait", Theme::NormalText, "Overlays/PleaseWait").Size(620, 80).At(0, -110);
    return overlay;
}

LeaderboardProgressPanel& BuildLeaderboardProgressPanel(Node root) {
    LeaderboardProgressPanel& panel = *root.Add<LeaderboardProgressPanel>();
    const Node body = AddPanelFrame(root, "LeagueTexts/NewRank", Theme::Navy);
    const auto countdown =
        AddPill(body, "RemainingTime", {680, CountdownHeight}, "clock").At(Anchor::Top, 0, -CountdownHeight / 2);
    panel.RemainingTimeText = countdown;

    // The bottom inset of 200 keeps the list clear of the button, which is 150 high and centred at
    // 80 and so reaches up to 155.
    const Node sheet = AddBox(body, "Sheet", Theme::Paper, 48).Fill({.Top = CountdownHeight + 30, .Bottom = 200});
    // Lies behind the list and takes touches that land on the sheet between or beside the rows.
    AddCover(sheet, "Catch");
    const Node list = AddGroup(sheet, "List").Fill(Insets::All(24));
    panel.Scroller = &AddLeagueList(list);

    // The copy that flies in when the old place is out of sight; above the list, and as wide.
    const Template row("LeagueRow", BuildLeagueRow);
    // Made by the same builder as the real rows, so it looks exactly like them. Its parent is the
    // group around the scroll view, which keeps it from being scrolled or recycled with the rows.
    auto& dummy = row.Instantiate(&Node(list).Object()).Require<LeaderboardCellView>();
    // The anchors run from the left edge to the right at half height, where the area has no height
    // of its own. Negative insets of 62 above and below open it to 124, one row, while the width
    // follows the list instead of the builder's fixed 900.
    Node(dummy.Owner()).Fill({.Top = -RowHeight / 2, .Bottom = -RowHeight / 2}, Anchor::Left, Anchor::Right);
    // Inactive from the start, as otherwise an empty row would lie across the middle of the list.
    dummy.Owner().SetActive(false);
    panel.DummyPlayerCell = &dummy;

    const auto ok = AddButton(body, "Close", {.Size = {520, 150}, .Term = "Common/Continue"}).At(Anchor::Bottom, 0, 80);
    OnClick(ok, panel, &LeaderboardProgressPanel::OnOkayButtonClicked);
    return panel;
}

} // namespace Game
