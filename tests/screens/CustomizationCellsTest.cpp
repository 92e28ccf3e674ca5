/*
 * Builds shop cells over a small catalogue and checks what they show, what they sell and what they
 * leave behind when destroyed. Each cell is wired under an inactive object and then switched on,
 * so its start-up finds its parts in place. The player's coins are shared state: tests set them
 * and expect a coins-only cell to answer through the change event, with no call on the cell.
 * Purchases report through events that belong to the class, not to one cell, so tests count the
 * calls. The last two tests compare subscription counts before and after a cell is destroyed.
 */
#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/GameController.h"
#include "screens/elements/CustomizationElement.h"
#include "screens/elements/CustomizationPackDisplayerElement.h"
#include "screens/elements/CustomizationTestElement.h"
#include "support/ScreenTest.h"
#include "support/SmallCatalogue.h"
#include "ui/elements/ButtonElement.h"
#include "ui/navigation/Nav.h"
#include "ui/navigation/PopupManager.h"

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

/// A plain cell and a coins-only cell for hat 2, which costs 1,500 coins and opens at level 7, over the small
/// catalogue.
class CustomizationCellsTest : public ScreenTest, protected SmallCatalogue {
protected:
    // Runs before any test body, so cells are built over items that are already initialized.
    CustomizationCellsTest() { Items.Initialize(); }

    /// Wires a cell before it comes to life, as a shop's template would.
    template <class Cell>
    Cell& Build(const std::function<void(SceneObject&, Cell&)>& wire) {
        SceneObject& holder = Scene::Create("Cells");
        // The holder is inactive before the cell is added, so the cell does not start up with its
        // references still empty.
        holder.SetActive(false);
        SceneObject& object = holder.AddChild("Cell");
        Cell& cell = object.Add<Cell>();
        cell.Id = 2;
        cell.ItemData = Hat(2).As<CustomizationItemData>();
        cell.Cost = 1500;
        cell.Level = 7;
        wire(object, cell);
        // Switching the holder on must stay the last step before the frames: whatever the cell
        // reads at start-up has to be set by then. The frames let that start-up finish, so callers
        // get a cell that already follows the coins.
        holder.SetActive(true);
        RunFrames();
        return cell;
    }

    // The requirement text sits on the locked container itself, while the button, its shadow and
    // the blackened picture are children of the buy container. Those children keep their own
    // active flags, so a test can read them even when the buy container is hidden.
    CustomizationTestElement& BuildTestCell() {
        return Build<CustomizationTestElement>([](SceneObject& object, CustomizationTestElement& cell) {
            cell.SelectedContainer = &object.AddChild("Selected");
            cell.LockedContainer = &object.AddChild("Locked");
            cell.EquipContainer = &object.AddChild("Equip");
            cell.BuyContainer = &object.AddChild("Buy");
            cell.EquippedIconObject = &object.AddChild("Equipped");
            cell.RequirementText = &cell.LockedContainer->Add<Label>();
            cell.BuyButton = &cell.BuyContainer->AddChild("Button").Add<ButtonElement>();
            cell.BlackenedImage = &cell.BuyContainer->AddChild("Blackened").Add<Image>();
            cell.BuyButtonShadowImage = &cell.BuyContainer->AddChild("Shadow").Add<Image>();
        });
    }

    /// Which of the five containers show, in the order selected, locked, equip, buy, equipped.
    static std::vector<bool> Showing(const CustomizationTestElement& cell) {
        // ActiveSelf reads a container's own flag and not its parents', so the result tells what
        // the cell switched, not what would be visible.
        std::vector<bool> shown;
        for (const Ref<SceneObject>& container : {cell.SelectedContainer, cell.LockedContainer, cell.EquipContainer,
                                                  cell.BuyContainer, cell.EquippedIconObject})
            shown.push_back(container->ActiveSelf());
        return shown;
    }

    PlayerData& _player = PlayerData::Instance();
};

TEST_F(CustomizationCellsTest, APlainCellTintsItsPictureAndLocksWhatCoinsAloneCannotBuy) {
    auto& cell = Build<CustomizationElement>([](SceneObject& object, CustomizationElement& cell) {
        cell.ItemImage = &object.AddChild("Item").Add<Image>();
        cell.SelectedImage = &object.AddChild("Selected").Add<Image>();
        cell.LockImage = &object.AddChild("Lock").Add<Image>();
    });
    struct Case {
        RequirementType Requirement;
        bool Unlocked;
        Color Tint;
        bool Lock;
    };
    // The rows part the tint from the lock. A hat not yet owned is darkened in any case, but the
    // lock stays off when coins are the requirement, since the player can simply pay. With a level
    // or a video required the lock shows too, and an unlocked hat is white without a lock even
    // though its requirement is still Level.
    for (const Case test : {Case{RequirementType::Coin, false, CustomizationElement::LockedTint, false},
                            Case{RequirementType::Level, false, CustomizationElement::LockedTint, true},
                            Case{RequirementType::Ad, false, CustomizationElement::LockedTint, true},
                            Case{RequirementType::Level, true, Colors::White, false}}) {
        cell.RequirementType = test.Requirement;
        cell.Unlocked = test.Unlocked;
        cell.UpdateView();
        // The requirement and the unlocked flag are printed on failure to tell which row of the
        // loop broke.
        EXPECT_EQ(cell.ItemImage->Tint(), test.Tint) << static_cast<int>(test.Requirement) << test.Unlocked;
        EXPECT_EQ(cell.LockImage->Owner().ActiveSelf(), test.Lock) << static_cast<int>(test.Requirement);
    }
    // The rows compare with the constant itself and would pass whatever its value, so the colour
    // is pinned here: 0x64 is 100 of 255 in each channel.
    EXPECT_EQ(CustomizationElement::LockedTint, Color::Hex(0x646464));

    EXPECT_FALSE(cell.IsSelected());
    cell.Selected(true);
    EXPECT_TRUE(cell.IsSelected());
    EXPECT_TRUE(cell.SelectedImage->Enabled());
    cell.Selected(false);
    EXPECT_FALSE(cell.IsSelected());
    EXPECT_FALSE(cell.SelectedImage->Enabled());
    EXPECT_TRUE(cell.SelectedImage->Owner().ActiveSelf()) << "the mark is switched, not its object";

    // It has no controls to show: the shop's calls leave it as it is.
    cell.Unlocked = false;
    // The requirement is still Level from the last row, so locking the cell again brings the lock
    // back. The two calls below would hide the lock and select the cell if they did anything.
    cell.UpdateView();
    cell.ToggleLockContainer(false);
    cell.ToggleSelectedContainer(true);
    EXPECT_TRUE(cell.LockImage->Owner().ActiveSelf());
    EXPECT_FALSE(cell.IsSelected());
}

TEST_F(CustomizationCellsTest, ACoinsOnlyCellSwitchesItsContainersTogetherOrOneByOne) {
    CustomizationTestElement& cell = BuildTestCell();
    // Both ends are checked, all off and then all on, so a container that ignores the switch fails
    // one of them whatever its state at the start.
    cell.ToggleContainers(false);
    EXPECT_EQ(Showing(cell), std::vector<bool>(5, false));
    cell.ToggleContainers(true);
    EXPECT_EQ(Showing(cell), std::vector<bool>(5, true));

    cell.ToggleContainers(false);
    cell.ToggleSelectedContainer(true);
    cell.ToggleEquippedIconObject(true);
    // First and last are the selected mark and the equipped icon. The outer parentheses keep the
    // macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ(Showing(cell), (std::vector{true, false, false, false, true}));
    cell.ToggleEquipContainer(true);
    cell.ToggleSelectedContainer(false);
    cell.ToggleEquippedIconObject(false);
    EXPECT_EQ(Showing(cell), (std::vector{false, false, true, false, false}));
    cell.ToggleAdContainer(true); // it has no video
    EXPECT_EQ(Showing(cell), (std::vector{false, false, true, false, false}));
}

TEST_F(CustomizationCellsTest, TheLockNamesTheLevelInTheLanguageOrPlainlyWithoutIt) {
    CustomizationTestElement& cell = BuildTestCell();
    cell.ToggleLockContainer(true);
    EXPECT_TRUE(cell.LockedContainer->ActiveSelf());
    EXPECT_EQ(cell.RequirementText->Text(), "LEVEL 7");
    Localization::SetLanguageCode("tr");
    cell.Level = 12;
    // Showing the lock must build the text again from the current language and level; a text kept
    // from the first call would still read "LEVEL 7".
    cell.ToggleLockContainer(true);
    EXPECT_EQ(cell.RequirementText->Text(), "SEVİYE 12");
    cell.ToggleLockContainer(false);
    EXPECT_FALSE(cell.LockedContainer->ActiveSelf());

    // Without the game controller, which holds the texts' parameters.
    GameController::Instance()->Destroy();
    // Lets the destruction take effect before the lock asks for its text. The language is still
    // Turkish, so "LVL 12" shows that the fallback does not depend on it.
    RunFrames();
    cell.ToggleLockContainer(true);
    EXPECT_EQ(cell.RequirementText->Text(), "LVL 12");
}

TEST_F(CustomizationCellsTest, TheBuyButtonFollowsTheCoins) {
    // One coin short of the price of 1,500, so the checks below sit right at the limit: 1,499 is
    // refused and 1,500 is enough.
    _player.SetCurrencyAmount(1499);
    CustomizationTestElement& cell = BuildTestCell();
    // The three parts must agree: the button and its shadow go on together, and the blackened
    // picture shows exactly when they are off.
    const auto affordable = [&cell](bool expected) {
        EXPECT_EQ(cell.BuyButton->IsInteractable(), expected);
        EXPECT_EQ(cell.BuyButtonShadowImage->Owner().ActiveSelf(), expected);
        EXPECT_EQ(cell.BlackenedImage->Owner().ActiveSelf(), !expected);
    };
    cell.ToggleBuyContainer(true);
    EXPECT_TRUE(cell.BuyContainer->ActiveSelf());
    affordable(false);
    // Nothing is called on the cell here; the change of the amount alone has to refresh the
    // button.
    _player.SetCurrencyAmount(1500);
    affordable(true);
    _player.SetCurrencyAmount(10);
    affordable(false);

    // It follows them even while hidden, so that it shows right when it opens.
    cell.ToggleBuyContainer(false);
    EXPECT_FALSE(cell.BuyContainer->ActiveSelf());
    _player.SetCurrencyAmount(2000);
    affordable(true);
}

TEST_F(CustomizationCellsTest, BuyingTakesExactlyThePriceAndAFailureOnlyReportsItself) {
    _player.SetCurrencyAmount(1499);
    CustomizationTestElement& cell = BuildTestCell();
    // Only the buy and lock containers are on before the purchase, so the final check proves that
    // buying hides both and turns on the selected mark and the equipped icon.
    cell.ToggleContainers(false);
    cell.ToggleBuyContainer(true);
    cell.ToggleLockContainer(true);
    int bought = 0;
    int refused = 0;
    CustomizationBaseElement::Bought.Subscribe([&bought](CustomizationBaseElement&) { ++bought; });
    CustomizationBaseElement::CanontBuy.Subscribe([&refused](CustomizationBaseElement&) { ++refused; });

    // The handler is called directly, because at 1,499 coins the button itself would not be
    // interactable. The second that follows gives a popup time to appear before the checks that
    // none did.
    cell.OnBuyClicked();
    RunSeconds(1);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(_player.CurrencyAmount(), 1499.0f);
    EXPECT_FALSE(_player.UnlockedHats().Contains(2));
    EXPECT_FALSE(cell.Unlocked);
    EXPECT_TRUE(Nav::Popup()->IsQueueStackEmpty()) << "no offer of coins";
    EXPECT_FALSE(Nav::Popup()->ActiveView());

    _player.SetCurrencyAmount(1500);
    cell.OnBuyClicked();
    // No frame runs between the click and these checks: the payment, the unlocking, the wearing
    // and the event must all be done when the handler returns. 1,500 coins less the price leaves
    // 0.
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(_player.CurrencyAmount(), 0.0f);
    EXPECT_TRUE(_player.UnlockedHats().Contains(2));
    EXPECT_EQ(_player.CurrentHat(), 2);
    EXPECT_TRUE(cell.Unlocked);
    EXPECT_EQ(Showing(cell), (std::vector{true, false, false, false, true})) << "owned and worn";

    // With 5,000 coins the price is no obstacle, so only ownership can stop a second sale.
    _player.SetCurrencyAmount(5000);
    cell.OnBuyClicked();
    EXPECT_EQ(bought, 1) << "what is owned is not sold again";
    EXPECT_EQ(_player.CurrencyAmount(), 5000.0f);
}

TEST_F(CustomizationCellsTest, ACoinsOnlyCellStopsFollowingTheCoinsWhenDestroyed) {
    // Other listeners may already be on this event, so the counts are compared with the one taken
    // before the cell exists.
    Event<>& coins = PlayerData::Stats()["CurrencyAmount"].Changed;
    const int before = coins.Count();
    CustomizationTestElement& cell = BuildTestCell();
    EXPECT_EQ(coins.Count(), before + 1);

    cell.Owner().Destroy();
    RunFrames();
    // A subscription left behind would only be swept out by the next one made to the event.
    const int held = EventBase::HeldCount();
    // The empty subscription is removed at once and adds nothing to the total. If the cell had
    // left one behind, this would sweep it out and the total would end below the number held
    // before.
    coins.Unsubscribe(coins.Subscribe([] {}));
    EXPECT_EQ(EventBase::HeldCount(), held);
    EXPECT_EQ(coins.Count(), before);
}

TEST_F(CustomizationCellsTest, APackCellLeavesNoSubscriptionBehindWhenDestroyed) {
    SceneObject& object = Scene::Create("Pack");
    object.SetActive(false);
    auto& cell = object.Add<CustomizationPackDisplayerElement>();
    cell.PreviewButton = &object.AddChild("Preview").Add<ButtonElement>();
    object.SetActive(true);
    RunFrames();
    // Taken while the cell is alive, so it includes the cell's own subscription; that is why the
    // last check expects one less.
    const int previews = CustomizationPackDisplayerElement::PreviewPack.Count();
    // This reference points into the button, a child of the object, so it is read only before the
    // object is destroyed.
    Event<>& clicks = cell.PreviewButton->CustomAction;
    EXPECT_EQ(clicks.Count(), 1);

    object.Destroy();
    RunFrames();
    const int held = EventBase::HeldCount();
    CustomizationPackDisplayerElement::PreviewPack.Unsubscribe(
        CustomizationPackDisplayerElement::PreviewPack.Subscribe([](const VipPackData&) {}));
    EXPECT_EQ(EventBase::HeldCount(), held);
    EXPECT_EQ(CustomizationPackDisplayerElement::PreviewPack.Count(), previews - 1);
}

} // namespace
