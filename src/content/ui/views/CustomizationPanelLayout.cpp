/*
 * Lays out the customization screen: a paper sheet with tabs over a body in which an item grid, a
 * pack column and a notice share one place. The panel gets references to these and two cell
 * templates, one for single items and one for packs. The cell builders create every state of a
 * cell at once, largely stacked in the same spot and hidden, and store each in a field of the
 * cell's component, which can then switch between them. Clicks go from the buttons to methods of
 * the cell or the panel, and tab changes go through the toggles.
 */
#include "content/ui/views/CustomizationPanelLayout.h"

#include "content/ui/theme/Frames.h"
#include "content/ui/widgets/VideoButton.h"
#include "engine/ui/Toggle.h"
#include "screens/elements/CustomizationPackDisplayerElement.h"
#include "screens/elements/FullPurchaseCustomizationItem.h"
#include "screens/elements/UpgradeToggleElement.h"
#include "ui/elements/OrvToggleGroup.h"
#include "ui/elements/TabClickPublisherBehaviour.h"

namespace Game {
using namespace Engine;

namespace {

constexpr float SheetHeight = 1080.0f; ///< The paper below the character, from the screen's bottom.
constexpr float TabsHeight = 104.0f;
constexpr Vec2 CellSize{300, 340};
constexpr float CellSpacing = 24.0f;
// Used for all that stands at the bottom of an item cell. At a centre height of 62 it covers 21 to
// 103 above the cell's lower edge, with 22 free on both sides.
constexpr Vec2 CellButtonSize{256, 82};
constexpr Vec2 PackSize{960, 330};
constexpr float CellRadius = 36.0f;

/// Higher tiers are dressed richer.
constexpr std::array TierTints{Theme::Mist, Theme::Mist, Theme::Sky, Theme::Mint, Theme::Lilac, Theme::Gold};

struct Tab {
    const char* Name;
    const char* Term;
    CustomizationTypes Type;
};

// The order here is the order of the tabs on screen and of the entries in the panel's
// `ToggleList`.
constexpr std::array Tabs{
    Tab{"Hats", "Shop/Hats", CustomizationTypes::Hat},
    Tab{"Uniforms", "Shop/Uniforms", CustomizationTypes::Jersey},
    Tab{"Balls", "Shop/Balls", CustomizationTypes::Ball},
    Tab{"Fields", "Shop/Fields", CustomizationTypes::Stadium},
    Tab{"Environments", "Shop/Environments", CustomizationTypes::Environment},
    Tab{"VIP", "Shop/Vip", CustomizationTypes::Pack},
};

/// A small button along a cell's bottom.
template <std::derived_from<ButtonElement> T = ButtonElement>
Built<T> AddCellButton(Node cell, std::string name, ButtonStyle style) {
    // The style is a copy, so this changes nothing for the caller, and a size given by the caller
    // is overwritten.
    style.Size = CellButtonSize;
    const auto button = AddButton<T>(cell, std::move(name), style).At(Anchor::Bottom, 0, 62);
    button.template Find<Label>("Caption")->SetFontSize(Theme::SmallText);
    return button;
}

// The level pill, the progress pill, Buy, Equip, Equipped and Watch share one place and size at
// the cell's bottom. They all end up hidden here, and showing two together would draw one over the
// other.
void BuildItemCell(SceneObject& object) {
    const Node root = Node(object).Size(CellSize.x, CellSize.y);
    const auto cell = root.Add<FullPurchaseCustomizationItem>();
    const auto tap = root.Add<ButtonElement>();
    // The whole cell is a button. Buy and Equip come later and so lie over it, with handlers of
    // their own.
    OnClick(tap, *cell, &CustomizationBaseElement::OnClicked);

    const auto card = AddCard(root, "Card", Theme::Mist, CellRadius);
    cell->Background = card;
    cell->TierTints.assign(TierTints.begin(), TierTints.end());
    cell->ItemImage = AddPicture(root, "Item", nullptr, {230, 230}).At(Anchor::Top, 0, -135);

    // One outline serves as both the container and the image of the selection.
    const auto selected = AddOutline(root, "Selected", Theme::Green, CellRadius, 12).Hidden();
    cell->SelectedContainer = selected;
    cell->SelectedImage = selected;

    // A veil over the item, with a lock on it.
    const auto lock = AddBox(root, "Lock", Theme::Ink.WithAlpha(0.3f), CellRadius).Hidden();
    // The same place as the item's picture, so the lock is centred on it.
    AddIcon(lock, "lock", 96).At(Anchor::Top, 0, -135);
    cell->LockImage = lock;
    const auto level = AddPill(root, "LevelLock", CellButtonSize, "lock", Theme::Navy).At(Anchor::Bottom, 0, 62);
    cell->LevelText = level;
    cell->LevelLock = level;

    const auto progress = AddPill(root, "ProgressLock", CellButtonSize, "lock", Theme::Slate).At(Anchor::Bottom, 0, 62);
    progress->SetTerm("Shop/PlayToUnlock");
    cell->LockedContainer = progress;

    const auto buy = AddCellButton(root, "Buy", {.Color = Theme::Navy, .Icon = "coin"}).Hidden();
    cell->BuyContainer = buy;
    cell->BuyButton = buy;
    // Buy is given no term, because its caption is where the cell writes the price.
    cell->PriceText = buy.Find<Label>("Caption");
    OnClick(buy, *cell, &FullPurchaseCustomizationItem::OnBuyClicked);

    const auto equip = AddCellButton(root, "Equip", {.Color = Theme::Blue, .Term = "Shop/Equip"}).Hidden();
    cell->EquipContainer = equip;
    OnClick(equip, *cell, &CustomizationBaseElement::OnEquipClicked);

    const auto equipped = AddPill(root, "Equipped", CellButtonSize, "tick", Theme::Green).At(Anchor::Bottom, 0, 62);
    equipped->SetTerm("Shop/Equipped");
    cell->EquippedIcon = equipped;
    equipped.Hidden();

    // The reason comes from the cell's own class, so the button and the cell cannot drift apart on
    // its name.
    const auto watch = AddCountdownVideoButton(root, "Watch", {.Size = CellButtonSize, .Term = "Shop/Watch"},
                                               FullPurchaseCustomizationItem::CosmeticClaimReason)
                           .At(Anchor::Bottom, 0, 62)
                           .Hidden();
    // This button does not come from `AddCellButton`, so its caption has to be shrunk here to
    // match the others.
    watch.Find<Label>("Caption")->SetFontSize(Theme::SmallText);
    cell->AdContainer = watch;
    level.Hidden();
    progress.Hidden();
}

void BuildPackCell(SceneObject& object) {
    const Node root = Node(object).Size(PackSize.x, PackSize.y);
    const auto cell = root.Add<CustomizationPackDisplayerElement>();

    const auto card = AddButton(root, "Preview", {.Color = Theme::Lilac, .Size = PackSize, .Silent = true});
    // The card is used only as a face and a click area. The pack's picture and texts are siblings
    // on top of it, so the button's own content is put away.
    card.Find("Content").Hidden();
    cell->PreviewButton = card;
    cell->PackImage = AddPicture(root, "Thumbnail", nullptr, {290, 290}).At(Anchor::Left, 165, 0);
    // The thumbnail has the ball at its feet already; this one shows its pattern large, in the corner.
    cell->BallImage = AddPicture(root, "Ball", nullptr, {110, 110}).At(Anchor::TopRight, -80, -75);
    const auto outline = AddOutline(root, "Outline", Theme::Green, 36, 12).Hidden();
    cell->OutlineImage = outline;

    // The insets leave 480 by 200 of the 960 by 330 card. The left one clears the thumbnail, which
    // ends at 310, and the right one clears the ball, which reaches 135 in from the right edge.
    const auto bonus = AddGroup(root, "Bonus").Fill({.Left = 330, .Top = 20, .Right = 150, .Bottom = 110});
    cell->BonusContainer = bonus;
    // The two texts split the group's height of 200 without overlapping: this one leaves out the
    // lowest 90, and the next leaves out the upper 110.
    cell->BonusTextUp = AlignLeft(AddPlainLabel(bonus, "BonusUp", Theme::NormalText, {}, Theme::Ink))
                            .Fill({.Bottom = 90}, Anchor::BottomLeft, Anchor::TopRight);
    cell->BonusTextDown = AlignLeft(AddPlainLabel(bonus, "BonusDown", Theme::SmallText, {}, Theme::Navy))
                              .Fill({.Top = 110}, Anchor::BottomLeft, Anchor::TopRight);

    const Vec2 buttonSize{300, 96};
    // Buy, Use and Equipped share this corner, centred 150 + 30 = 180 from the right edge. Buy is
    // the one that is visible at first.
    const auto buy = AddButton(root, "Buy", {.Color = Theme::Green, .Size = buttonSize})
                         .At(Anchor::BottomRight, -buttonSize.x / 2 - 30, 70);
    cell->BuyButton = buy;
    cell->PriceText = buy.Find<Label>("Caption");
    const auto use = AddButton(root, "Use", {.Color = Theme::Blue, .Size = buttonSize, .Term = "Shop/Use"})
                         .At(Anchor::BottomRight, -buttonSize.x / 2 - 30, 70)
                         .Hidden();
    cell->UseButton = use;
    const auto equipped =
        AddPill(root, "Equipped", {300, 84}, "tick", Theme::Green).At(Anchor::BottomRight, -180, 70).Hidden();
    equipped->SetTerm("Shop/Equipped");
    cell->EquippedImage = equipped;
}

/// The tabs in a row along the sheet's top; each has a pale face while it is the one chosen.
void AddTabs(Node sheet, CustomizationPanel& panel) {
    const auto row = AddFixedRow(sheet, "Tabs", 12).AlongTop(TabsHeight, 28, 28);
    const auto group = row.Add<Orvanta::OrvToggleGroup>();
    panel.ToggleGroup = group;
    for (const Tab& tab : Tabs) {
        const auto face = AddBox(row, tab.Name, Theme::Navy, 30).Flexible();
        // A plain box lets the pointer through; without this the toggle on it would get no taps.
        face->CatchesPointer = true;
        const auto toggle = face.Add<Toggle>();
        face.Add<TabClickPublisherBehaviour>();
        const auto element = face.Add<UpgradeToggleElement>();
        element->Type = tab.Type;
        const auto idle =
            AddPlainLabel(face, "Caption", Theme::SmallText, tab.Term, Theme::White).Fill({.Left = 8, .Right = 8});
        // Added after the idle caption, so it covers that caption while the tab is chosen.
        const auto active = AddBox(face, "Active", Theme::White, 30).Hidden();
        element->ActiveBackGround = active;
        AddPlainLabel(active, "Caption", Theme::SmallText, tab.Term, Theme::Ink).Fill({.Left = 8, .Right = 8});
        toggle->ValueChanged.Subscribe(&*element, &UpgradeToggleElement::ToggleClicked);
        // The pale face brings its own caption; the one beneath it would be read twice.
        toggle->ValueChanged.Subscribe(&face.Object(), [caption = Ref<SceneObject>(&idle.Object())](bool pressed) {
            if (caption)
                caption->SetActive(!pressed);
        });
        group->ToggleList.emplace_back(&*toggle);
        // These two tabs are picked by type and not by index, so the table can be reordered
        // without touching this.
        if (tab.Type == CustomizationTypes::Environment)
            panel.EnvironmentToggleElement = face;
        if (tab.Type == CustomizationTypes::Pack)
            panel.VipToggleElement = face;
    }
}

} // namespace

CustomizationPanel& BuildCustomizationPanel(Node root) {
    CustomizationPanel& panel = *root.Add<CustomizationPanel>();
    OnClick(AddBackButton(root), panel, &CustomizationPanel::OnHomeButtonClicked);
    AddCoinCounter(root);

    // The sheet is 1140 high and starts 60 below the screen, so 1080 of it shows and the rounded
    // corners at its bottom, also of radius 60, stay out of sight.
    const auto sheet = AddBox(root, "Sheet", Theme::Paper, 60).AlongBottom(SheetHeight + 60, -60);
    // It must stay ahead of the tabs and the body, which then lie over it and keep their taps.
    AddCover(sheet, "Catch"); // taps between the cells go nowhere
    AddTabs(sheet, panel);

    // Hangs on the root, above the sheet: centred at 1140 with a height of 76, it starts 22 over
    // the sheet's visible edge at 1080.
    const auto bonus =
        AddPill(root, "SetBonus", {760, 76}, "star", Theme::Purple).At(Anchor::Bottom, 0, SheetHeight + 60);
    panel.BonusContainer = bonus;
    panel.BonusText = bonus;

    // The bottom inset of 60 makes up for the part of the sheet below the screen, so the lists end
    // at the screen's edge.
    const auto body = AddGroup(sheet, "Body").Fill({.Left = 20, .Top = TabsHeight + 48, .Right = 20, .Bottom = 60});
    const auto grid = AddScrollGrid(body, "Items", CellSize, CellSpacing);
    panel.ScrollRect = grid;
    const auto packs = AddScrollColumn(body, "Packs", CellSpacing).Hidden();
    panel.PackScrollRect = packs;
    panel.ComingSoon = AddPlainLabel(body, "ComingSoon", Theme::LargeText, "Shop/ComingSoon", Theme::Navy).Hidden();

    panel.ItemTemplate = Template("Item", BuildItemCell);
    // Both kinds of item share one template, so a change to `BuildItemCell` reaches both.
    panel.CashShopItemTemplate = panel.ItemTemplate;
    panel.PackTemplate = Template("Pack", BuildPackCell);
    return panel;
}

} // namespace Game
