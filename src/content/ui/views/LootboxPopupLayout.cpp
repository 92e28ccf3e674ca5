/*
 * Builds the popup in which the player opens a gift box: a stage with the animated box and the
 * prize, and below it the buttons for opening, opening by video and claiming. The box is assembled
 * from plain shapes and moved by a two-state animation graph, whose bones are found by the names
 * of those shapes. Touching the stage and pressing a button both lead to methods of the popup. The
 * layout sets the starting state and leaves the choice of what to show next to the popup.
 */
#include "content/ui/views/LootboxPopupLayout.h"

#include "content/ui/theme/Confetti.h"
#include "content/ui/theme/Frames.h"
#include "content/ui/widgets/VideoButton.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachine.h"
#include "engine/ui/Button.h"
#include "screens/popups/GiftboxAnimationBehaviour.h"
#include "screens/popups/LootboxPopup.h"

namespace Game {
using namespace Engine;

namespace {

constexpr Vec2 SheetSize{900, 1200};
constexpr Vec2 StageSize{620, 560};
constexpr Vec2 ActionSize{600, 160};

/// Closed while "PlayAnimation" is off; opening, at the end of which it hides itself, while it is on.
std::shared_ptr<const StateGraph> GiftboxGraph() {
    // These must match the names of the children made in AddGiftbox; renaming a part there without
    // changing it here would leave its clip with nothing to move. Being static, the names and
    // clips are loaded once and shared by later graphs.
    static const std::vector<std::string> bones{"Box", "Lid"};
    static const ClipSet clips = LoadClips("clips/giftbox.json", bones);
    StateGraph graph{.Name = "Giftbox", .Parameters = {{"PlayAnimation", ParameterType::Bool}}, .Bones = bones};
    StateGraph::State idle{.Name = "Idle", .Motions = {{clips.at("Idle")}}};
    // The bool acts as a level, not a trigger. Setting it leads from Idle to Open, and the graph
    // stays there until it is cleared, so it must be cleared before the box can open a second
    // time.
    idle.Transitions.push_back({.To = "Open", .When = {Condition::Is("PlayAnimation")}});
    StateGraph::State open{.Name = "Open", .Motions = {{clips.at("Open")}}};
    open.Transitions.push_back({.To = "Idle", .When = {Condition::Not("PlayAnimation")}});
    graph.Layers.push_back({.States = {idle, open}});
    return std::make_shared<const StateGraph>(std::move(graph));
}

/// A wrapped box with a lid that comes off.
Node AddGiftbox(Node stage) {
    const Node box = AddGroup(stage, "Giftbox").Size(360, 360).At(0, -30);
    const auto body = AddCard(box, "Box", Theme::Purple, 28).Size(300, 230).At(0, -55);
    // 16 shorter than the box and raised by 8, the ribbon meets the top edge and leaves the lowest
    // 16 units clear. The lid's ribbon follows the same sum with its height of 100.
    AddBox(body, "Ribbon", Theme::Gold).Size(60, 230 - 16).At(0, 8);

    // The box's upper edge is at -55 + 115 = 60 and the lid's lower edge at 95 - 50 = 45, so the
    // closed lid overlaps the box by 15 and no gap shows. Bow and cover are children of the lid
    // and move with it.
    const Node lid = AddGroup(box, "Lid").Size(350, 100).At(0, 95);
    AddDisc(lid, "BowLeft", Theme::Gold, 90).At(-40, 62);
    AddDisc(lid, "BowRight", Theme::Gold, 90).At(40, 62);
    AddDisc(lid, "Knot", Theme::Shade(Theme::Gold, 0.85f), 50).At(0, 50);
    const auto cover = AddCard(lid, "LidCover", Theme::Shade(Theme::Purple, 0.85f), 24).Size(350, 100);
    AddBox(cover, "Ribbon", Theme::Gold).Size(60, 100 - 16).At(0, 8);
    return box;
}

void AddStage(Node body, LootboxPopup& popup) {
    // Half the height, 280, below the top anchor brings the stage's upper edge level with the
    // body's.
    const Node stage = AddGroup(body, "Stage").Size(StageSize.x, StageSize.y).At(Anchor::Top, 0, -StageSize.y / 2);
    AddRays(stage, 820, Theme::Gold.WithAlpha(0.45f));
    // The popup's image is the shadow on the ground, since the box itself consists of many shapes
    // and has no single image.
    popup.LootboxImage = AddBox(stage, "Shadow", Theme::Ink.WithAlpha(0.12f), 30).Size(300, 40).At(0, -205);

    GiftboxAnimationBehaviour& giftbox = *stage.Add<GiftboxAnimationBehaviour>();
    const Node box = AddGiftbox(stage);
    giftbox.Root = box;
    // The state machine goes on the node whose direct children are Box and Lid, the two bones of
    // the graph.
    giftbox.Animator = box.Add<StateMachine>(GiftboxGraph());
    giftbox.FlashParticle = AddIcon(stage, "glow", 700, Theme::White).Hidden();
    const auto burst = AddConfetti(stage).Hidden();
    // Without this the burst would repeat for as long as it is shown.
    burst->Loops = false;
    giftbox.Confetti = burst;
    popup.GiftboxAnimation = &giftbox;

    // Covers the whole stage and is added after the box, so a touch anywhere on the stage counts,
    // not just one on the box.
    const auto surface = AddCover(stage, "GiftBox").Add<Button>();
    surface->Clicked.Subscribe(&popup, &LootboxPopup::OnLootboxClick);
    popup.ClickSurface = surface;
    popup.EarnedContentImage = AddPicture(stage, "Prize", nullptr, Vec2(380)).Hidden();
}

void AddActions(Node body, LootboxPopup& popup) {
    // 160 / 2 + 10 = 90, which leaves 10 units under a button. All three actions use this same
    // place, so the popup has to show one at a time or they cover each other.
    const float y = ActionSize.y / 2 + 10;
    const Node direct = AddGroup(body, "OpenContainer").Size(ActionSize.x, ActionSize.y).At(Anchor::Bottom, 0, y);
    const auto open = AddButton(direct, "Open", {.Size = ActionSize, .Term = "Popups/OpenLootbox", .Icon = "gift"});
    popup.OpenLootButtonRoot = OnClick(open, popup, &LootboxPopup::OpenLootbox);
    popup.OpenWithoutAdContainer = direct;

    const Node video = AddGroup(body, "VideoContainer").Size(ActionSize.x, ActionSize.y).At(Anchor::Bottom, 0, y);
    const auto watch =
        AddCountdownVideoButton(video, "OpenWithVideo", {.Size = ActionSize, .Term = "Popups/OpenLootbox"}, "Lootbox");
    // One object fills both fields: the button's behaviour and the root to show or hide.
    popup.RewardedVideoButton = watch;
    popup.RewardedVideoButtonRoot = watch;
    popup.RewardedVideoContainer = video;

    const auto claim = AddButton(body, "Claim", {.Size = ActionSize, .Term = "InGameTextsFetch/UseRewardText"});
    popup.ClaimRewardButton = OnClick(claim, popup, &LootboxPopup::OnConfirmButtonClicked).At(Anchor::Bottom, 0, y);
    popup.ClaimButtonText = claim.Find<Label>("Caption");
    // Claiming starts out of sight, as there is no prize yet. The other two actions are not hidden
    // here.
    claim->Owner().SetActive(false);
}

} // namespace

LootboxPopup& BuildLootboxPopup(Node root) {
    LootboxPopup& popup = *root.Add<LootboxPopup>();
    const Node body =
        AddDialogFrame(root, popup, {.Title = "Popups/LootboxTitle", .Size = SheetSize, .Color = Theme::Purple});
    // Looked up by name, so it has to follow AddDialogFrame, which creates the title.
    popup.TitleText = root.Find<Label>("Title");
    AddStage(body, popup);
    AddActions(body, popup);
    // A second confetti, separate from the burst on the stage. It hangs on the root and is added
    // last, so it falls in front of the whole dialog.
    popup.Confetti = AddConfetti(root).Hidden();
    return popup;
}

} // namespace Game
