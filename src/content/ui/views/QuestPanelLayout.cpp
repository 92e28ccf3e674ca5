/*
 * Builds the quest panel: a countdown, a column for the quests, a button that renews them for a
 * video, and a way out. The rows are not made here; the panel gets the column and a row template,
 * whose builder wires a QuestInfoBehaviour to the labels, bar and reward markers of its row.
 */
#include "content/ui/views/QuestPanelLayout.h"

#include "content/ui/theme/Frames.h"
#include "content/ui/widgets/VideoButton.h"
#include "screens/elements/quests/QuestInfoBehaviour.h"

namespace Game {
using namespace Engine;

namespace {

constexpr Vec2 RowSize{1000, 250};
constexpr float RowSpacing = 28.0f;
constexpr Vec2 BarSize{600, 60};
constexpr float TextX = 60.0f;     ///< From the row's left edge.
constexpr float RewardX = -150.0f; ///< From its right edge.

// Two markers share one area: the reward amount, visible at first, and the claimed tick, hidden at
// first. The behaviour holds both, so that it can swap them.
void AddRewardMarkers(Node card, QuestInfoBehaviour& info) {
    // Centred 130 from the right edge of a row 1000 wide, the area spans 745 to 995. The text
    // column ends at 60 + 600 = 660, so the two stay apart.
    const Node rewardArea = AddGroup(card, "Reward").Size(250, 200).At(Anchor::Right, RewardX + 20, 0);
    const Node inProgress = AddGroup(rewardArea, "InProgress");
    AddBox(inProgress, "Plate", Theme::Gold.WithAlpha(0.25f), 34).Size(240, 150);
    const auto amount = AddAmount(inProgress, "RewardAmount", Theme::LargeText);
    info.QuestRewardAmountText = amount;
    info.QuestRewardImage = amount.Find<Image>("Icon");
    info.InProgressMarker = inProgress;

    const Node claimed = AddGroup(rewardArea, "Claimed").Hidden();
    AddDisc(claimed, "Done", Theme::Green, 120).At(0, 24);
    AddIcon(claimed, "tick", 76).At(0, 24);
    AddPlainLabel(claimed, "ClaimedText", Theme::SmallText, "Quests/Claimed", Theme::Shade(Theme::Green))
        .Size(240, 50)
        .At(0, -62);
    info.ClaimedMarker = claimed;
}

void BuildQuestRow(SceneObject& object) {
    const Node row = Node(object).Size(RowSize.x, RowSize.y);
    QuestInfoBehaviour& info = *row.Add<QuestInfoBehaviour>();
    const auto card = AddCard(row, "Card", Theme::Paper);

    // The description is as wide as the bar. Both have their pivot at the left, so TextX marks
    // their left edge and they line up.
    const float textWidth = BarSize.x;
    info.QuestDescriptionText = AlignLeft(AddPlainLabel(card, "Description", Theme::NormalText))
                                    .Size(textWidth, 70)
                                    .Pivot({0, 0.5f})
                                    .At(Anchor::Left, TextX, 44);
    const auto bar = AddBar(card, "Bar", BarSize, Theme::Purple).Pivot({0, 0.5f}).At(Anchor::Left, TextX, -46);
    info.QuestFillImage = bar;
    info.QuestProgressAmountText = AddLabel(Node(bar.Object()), "Progress", Theme::SmallText).Size(BarSize.x - 40, 50);
    AddRewardMarkers(card, info);
}

} // namespace

QuestPanel& BuildQuestPanel(Node root) {
    QuestPanel& panel = *root.Add<QuestPanel>();
    const Node body = AddPanelFrame(root, "Quests/Title", Theme::Navy);
    OnClick(AddBackButton(root), panel, &QuestPanel::OkButton);
    panel.CurrencyElement = AddCoinCounter(root);

    panel.RemainingText = AddPill(body, "RemainingTime", {760, 76}, "clock").At(Anchor::Top, 0, -30);

    // The position is the centre of a column of three rows that starts 100 below the body's top:
    // 100 + 1.5 * 250 + 28 = 503. Another number of rows needs other factors here.
    const auto quests = AddColumn(body, "Quests", RowSpacing).At(Anchor::Top, 0, -100 - 1.5f * RowSize.y - RowSpacing);
    panel.QuestsContainer = quests;
    panel.RowTemplate = Template("QuestRow", BuildQuestRow);

    const Node renew = AddGroup(body, "RenewContainer").Size(RowSize.x, 170).At(Anchor::Bottom, 0, 260);
    const auto button =
        AddCountdownVideoButton(renew, "Renew", {.Size = {640, 150}, .Term = "Quests/Renew"}, "RenewQuests");
    // OnClick needs a button component, so the video button's object is wrapped again together
    // with its ButtonElement.
    OnClick(Built<ButtonElement>(button.Object(), button.Object().Require<ButtonElement>()), panel,
            &QuestPanel::OnRenewClicked);
    panel.RenewButton = button;
    panel.RenewContainer = renew;

    const auto done =
        AddButton(body, "Done", {.Size = {520, 150}, .Term = "Common/Continue"}).At(Anchor::Bottom, 0, 80);
    // Leaves through the same handler as the back button.
    OnClick(done, panel, &QuestPanel::OkButton);
    return panel;
}

} // namespace Game
