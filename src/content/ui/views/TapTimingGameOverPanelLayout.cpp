/*
 * Builds the result panel of the tap timing mode on top of the plain result. LayOutResult first
 * creates the shared parts; this code then finds them by name or through the panel's fields, moves
 * them to new heights, and adds a multiplier gauge and a card for the next item. The order
 * matters, because the moves and the positions saved at the end need parts that already exist.
 * Renaming a part in the plain layout breaks the lookups here.
 */
#include "content/ui/views/TapTimingGameOverPanelLayout.h"

#include "content/ui/theme/Widgets.h"
#include "content/ui/views/GameOverPanelLayout.h"
#include "engine/ui/AnchoredRect.h"
#include "screens/elements/ItemUnlockBehaviour.h"
#include "screens/elements/LevelBarElement.h"
#include "screens/panels/TapTimingGameOverPanel.h"
#include "ui/elements/ButtonElement.h"

#include <fmt/core.h>

#include <algorithm>

namespace Game {
using namespace Engine;

namespace {

// From the screen's middle, where the plain result has its own.
constexpr float RewardY = -130.0f;
// The container is 90 + 80 = 170 high, so it reaches from -201 down to -371, between the rewards
// and the video button.
constexpr float GaugeY = -286.0f;
constexpr float VideoButtonY = -478.0f;
constexpr float ButtonRowY = -655.0f;

constexpr Vec2 GaugeSize{760, 90};

// Keeps a multiplier and its colour together, so that changing the order of the gauge cannot mix
// them up.
struct Area {
    int Multiplier;
    Color Tint;
};

/// Moves a part of the plain layout up or down.
void PlaceAt(Node root, std::string_view name, float y) {
    // The name must be one that the plain layout gives. The x stays as it was, so parts set to the
    // left or right keep their side.
    AnchoredRect& rect = Ref(root.Object().FindDescendant(name))->Require<AnchoredRect>();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

// For parts that the panel already holds, which need no search by name.
void PlaceAt(const Ref<SceneObject>& object, float y) {
    AnchoredRect& rect = object->Require<AnchoredRect>();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

/// Five areas side by side, richest in the middle, that cover the arrow's whole sweep.
void AddGauge(Node root, TapTimingGameOverPanel& panel) {
    const Node container = AddGroup(root, "Gauge").Size(GaugeSize.x, GaugeSize.y + 80).At(0, GaugeY);
    // The track must stay centred on the container sideways. Segments are placed from the track's
    // middle and the arrow from the container's, so a shift would make the arrow point at the
    // wrong area.
    const auto track = AddBox(container, "Track", Theme::Ink, 24).Size(GaugeSize.x + 16, GaugeSize.y + 16).At(0, -30);
    const std::array areas{Area{2, Theme::Blue}, Area{3, Theme::Green}, Area{5, Theme::Gold}, Area{3, Theme::Green},
                           Area{2, Theme::Blue}};
    // EvenAreas takes bare multipliers, so they are copied out of the table in the same order.
    std::array<int, areas.size()> multipliers{};
    std::ranges::transform(areas, multipliers.begin(), &Area::Multiplier);
    // A reference, so that what is set below lands in the panel's own element.
    HorizontalMultiplyElement& gauge = panel.HorizontalMultiply;
    gauge.StartingPosition = -GaugeSize.x / 2;
    gauge.EndingPosition = GaugeSize.x / 2;
    gauge.BonusAreas = HorizontalMultiplyElement::EvenAreas(gauge.StartingPosition, gauge.EndingPosition, multipliers);
    for (size_t index = 0; index < areas.size(); ++index) {
        // Drawn from the same areas that the gauge uses, so the picture and the result agree. Five
        // equal shares of 760 are 152 wide: the first runs from -380 to -228, with its middle at
        // -304. Taking 6 off the width leaves a gap between neighbours.
        const BonusArea& area = gauge.BonusAreas[index];
        const float width = area.BonusAreaEnd - area.BonusAreaStart;
        const auto segment = AddBox(track, "Area", areas[index].Tint, 14)
                                 .Size(width - 6, GaugeSize.y)
                                 .At((area.BonusAreaStart + area.BonusAreaEnd) / 2, 0);
        AddLabel(segment, "Multiplier", Theme::NormalText)
            .Size(width - 10, GaugeSize.y - 10)
            ->SetText(fmt::format("×{}", area.RewardMultiplier));
    }
    const auto arrow = AddIcon(container, "arrow-down", 70, Theme::White).At(0, 15);
    gauge.Gauge = arrow;
    panel.HorizontalMultiply.EaseType = Ease::InOutSine;
    panel.HorizontalMultiply.MultiplyElementContainer = container;
    // Off at first; the element holds the container and can switch it on.
    container.Object().SetActive(false);
}

/// The next item, filling up, under the shop button in the top left corner.
void AddItemProgress(Node root, TapTimingGameOverPanel& panel) {
    const Vec2 size{240, 300};
    // Half the size is added to the offsets because a card is placed by its middle: its left edge
    // lands on the margin and its top 90 below TopBarY.
    const auto card = AddCard(root, "ItemProgress", Theme::Navy, 32)
                          .Size(size.x, size.y)
                          .At(Anchor::TopLeft, Theme::Margin + size.x / 2, Theme::TopBarY - 90 - size.y / 2);
    ItemUnlockBehaviour& progress = *card.Add<ItemUnlockBehaviour>();
    AddLabel(card, "NextItem", Theme::SmallText, "Result/NextItem").Size(size.x - 20, 50).At(Anchor::Top, 0, -38);
    const auto silhouette = AddPicture(card, "ItemSilhouette", nullptr, Vec2(170)).At(0, 5);
    silhouette->SetTint(Theme::Ink.WithAlpha(0.6f));
    progress.UnlockItemImage = silhouette;
    // The same size and place as the dark silhouette and added after it, so the picture covers the
    // silhouette from the bottom up as its fill grows. Both need the same sprite to line up.
    const auto reveal = AddPicture(card, "ItemReveal", nullptr, Vec2(170)).At(0, 5);
    reveal->Fill = FillMode::BottomToTop;
    progress.UnlockItemBlackMask = reveal;
    progress.UnlockPercentageText = AddLabel(card, "UnlockPercentage", Theme::NormalText, {}, Theme::Gold)
                                        .Size(size.x - 20, 60)
                                        .At(Anchor::Bottom, 0, 48);
    // This text takes the space of the two pictures, so it is an alternative to them.
    progress.AllUnlockedText =
        AddParagraph(card, "AllUnlocked", "Result/AllItemsUnlocked", Theme::White).Size(size.x - 30, 180).At(0, -20);
    panel.ItemUnlock = &progress;
}

} // namespace

TapTimingGameOverPanel& BuildTapTimingGameOverPanel(Node root) {
    TapTimingGameOverPanel& panel = *root.Add<TapTimingGameOverPanel>();
    LayOutResult(root, panel);
    PlaceAt(root, "Rewards", RewardY);
    PlaceAt(root, "Multiply", VideoButtonY);
    // The gauge, not a fixed number, says how much.
    Ref(root.Object().FindDescendant("Multiply"))
        ->FindDescendant("Caption")
        ->Require<Label>()
        .SetTerm("Result/MultiplyGauge");
    // Rematch and the multiply button share one height.
    PlaceAt(root, "Rematch", VideoButtonY);
    for (const Ref<ButtonElement>& button : {panel.HomeButton, panel.NextMatchButton, panel.ContinueButton,
                                             panel.HomeButtonAfterLevelUp, panel.CoinRushButton})
        PlaceAt(&button->Owner(), ButtonRowY);
    // The saved default place moves along with the buttons; otherwise Continue would go back to
    // the plain layout's height.
    PlaceAt(&panel.ContinueDefaultPosition->Owner(), ButtonRowY);
    AddGauge(root, panel);
    AddItemProgress(root, panel);

    // Read from the finished layout, so a change there carries over. A win lifts the bar by 20.
    const float barY = panel.LevelBar->Owner().Require<AnchoredRect>().AnchoredPosition().y;
    panel.LevelBarDefaultYValue = barY;
    panel.LevelBarWinConditionYValue = barY + 20;
    const Vec2 wayOn = panel.HomeButtonAfterLevelUp->ContainerRect()->AnchoredPosition();
    // With the multiplier, and after a loss or a draw, Continue takes the place of
    // HomeButtonAfterLevelUp.
    panel.ContinueButtonMultiplierPosition = panel.ContinueButtonLoseOrDrawPosition = wayOn;
    return panel;
}

} // namespace Game
