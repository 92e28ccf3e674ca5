/*
 * Drives the customization shop through its real layout and checks what each cell shows and what a
 * tap, a purchase or a video does to PlayerData. A test first arranges ownership, coins and
 * lootbox state, then calls Open, which lets the panel build its cells from them. Elements are
 * reached by their names in the scene or, through Cell, as objects whose events and methods can be
 * called directly. Frames or seconds are run after many steps, since views and animations catch up
 * only as time passes.
 */
#include "progression/customization/CustomizationPanel.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/ui/Label.h"
#include "progression/customization/CustomizationPanelParams.h"
#include "screens/elements/CustomizationNotificationElement.h"
#include "screens/elements/CustomizationPackDisplayerElement.h"
#include "screens/elements/FullPurchaseCustomizationItem.h"
#include "services/ads/RewardedButtonWithFillElement.h"
#include "support/ScreenTest.h"
#include "support/SmallCatalogue.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/TabClickPublisherBehaviour.h"
#include "ui/navigation/Nav.h"

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

/// The shop on the real layout, over a catalogue of hats 0 to 3 for sale (0 by level 5, 1 for coins and worn, 2 by
/// video, 3 by progress) and the premium hats 4 and 5.
class CustomizationPanelTest : public ScreenTest, protected SmallCatalogue {
protected:
    CustomizationPanelTest() {
        Items.Initialize();
        Hat(0)->RequirementType = RequirementType::Level;
        Hat(0)->Level = 5;
        Hat(2)->RequirementType = RequirementType::Ad;
        Hat(3)->RequirementType = RequirementType::NewProgressSystem;
        // Tier 1 costs 1,000 coins, the price that the purchases and the badge test count on.
        for (int id = 0; id <= 3; ++id)
            Hat(id)->Tier = ItemTier::Tier1;
        // Hat 0 is owned from the start, so it must be taken away before it can appear as locked.
        _player.UnlockedHats().Remove(0);
        _player.UnlockedHats().Add(1);
        _player.SetCurrentHat(1);
    }

    // Closes what is open before it opens the panel anew, with frames in between so that each step
    // can finish. The reference is to the panel now active, so one from an earlier call should not
    // be used after another Open.
    CustomizationPanel& Open(CustomizationTypes type = CustomizationTypes::Hat) {
        Nav::Panel()->Close();
        RunFrames(2);
        Nav::Panel()->Open(CustomizationPanelParams(type, 1.0f));
        RunFrames(2);
        return *Nav::Panel()->ActivePanelView().As<CustomizationPanel>();
    }

    // Finds the cell by item id, not by position. It throws when the id is not in the grid or the
    // cell is of another type, which fails the test at once instead of handing back a null.
    static FullPurchaseCustomizationItem& Cell(CustomizationPanel& panel, int id) {
        for (const Ref<CustomizationBaseElement>& cell : panel.CustomizationElements()) {
            if (cell->Id == id)
                return dynamic_cast<FullPurchaseCustomizationItem&>(*cell);
        }
        throw std::runtime_error("no cell " + std::to_string(id));
    }

    static std::vector<int> Ids(const CustomizationPanel& panel) {
        std::vector<int> ids;
        for (const Ref<CustomizationBaseElement>& cell : panel.CustomizationElements())
            ids.push_back(cell->Id);
        return ids;
    }

    PlayerData& _player = PlayerData::Instance();
};

TEST_F(CustomizationPanelTest, EachItemShowsHowItIsGot) {
    CustomizationPanel& panel = Open();
    EXPECT_EQ(Ids(panel), (std::vector{0, 1, 2, 3})) << "premium items are sold in packs only";

    EXPECT_EQ(TextOf("Hat1"), "EQUIPPED");
    EXPECT_EQ(TextOf("Hat0"), "LEVEL 5");
    EXPECT_TRUE(Shows("WatchHat2"));
    EXPECT_EQ(TextOf("Hat3"), "KEEP PLAYING") << "a progress item that needs no video is locked for good";
    // No player reaches this level, so the item cannot open by level.
    EXPECT_EQ(Cell(panel, 3).Level, INT_MAX);

    EXPECT_TRUE(CanTap("Environments")) << "without the premium shop";
    EXPECT_FALSE(Shows("VIP"));
    EXPECT_FALSE(Shows("SetBonusText"));
    int tabClicks = 0;
    TabClickPublisherBehaviour::TabClicked.Subscribe([&tabClicks] { ++tabClicks; });
    Tap("Environments");
    EXPECT_EQ(tabClicks, 1) << "a tab sounds as one";
    EXPECT_TRUE(Shows("ComingSoon"));
    // The tab has no items yet, so the cells of the hats must be gone as well.
    EXPECT_TRUE(panel.CustomizationElements().empty());
}

TEST_F(CustomizationPanelTest, WithLootboxesEveryLockedItemIsSoldForCoins) {
    // The lootbox state has to be set before the panel opens, as it decides which button a locked
    // cell gets.
    GameConfig::Instance().CacheLootboxEnabledState();
    CustomizationPanel& panel = Open();
    // Level, video and progress requirements all give way to the price.
    for (const char* name : {"BuyHat0", "BuyHat2", "BuyHat3"})
        EXPECT_EQ(TextOf(name), "1,000") << name;
    EXPECT_FALSE(Shows("BuyHat1"));
    std::vector<int> refused;
    CustomizationBaseElement::CanontBuy.Subscribe(
        [&refused](CustomizationBaseElement& cell) { refused.push_back(cell.Id); });

    // One coin short: the cell reports a refusal, and neither the coins nor the ownership change.
    _player.SetCurrencyAmount(999);
    Tap("BuyHat2");
    EXPECT_EQ(refused, std::vector{2});
    EXPECT_FALSE(_player.UnlockedHats().Contains(2));
    EXPECT_EQ(_player.CurrencyAmount(), 999.0f);

    // Exactly the price is enough. Buying also puts the hat on at once, without a tap on an equip
    // button.
    _player.SetCurrencyAmount(1000);
    Tap("BuyHat2");
    EXPECT_EQ(_player.CurrencyAmount(), 0.0f);
    EXPECT_TRUE(_player.UnlockedHats().Contains(2));
    EXPECT_EQ(_player.CurrentHat(), 2);
    EXPECT_FALSE(Shows("BuyHat2"));
    EXPECT_EQ(TextOf("Hat2"), "EQUIPPED");
    EXPECT_EQ(TextOf("Hat1"), "") << "only one is worn";
    EXPECT_TRUE(Cell(panel, 2).Unlocked);
}

TEST_F(CustomizationPanelTest, TappingTriesOnAndOffersToEquipWhatIsOwned) {
    _player.UnlockedHats().Add(3);
    Open();
    Tap("Hat3");
    // The first tap only selects. The worn hat stays until the equip button is tapped further
    // down.
    EXPECT_EQ(_player.CurrentHat(), 1);
    EXPECT_TRUE(CanTap("EquipHat3"));

    Tap("Hat0");
    EXPECT_FALSE(Shows("EquipHat3")) << "one selection at a time";
    EXPECT_FALSE(Shows("EquipHat0")) << "a locked item cannot be equipped";
    Tap("Hat1");
    EXPECT_FALSE(Shows("EquipHat1")) << "nor the one worn";

    Tap("Hat3");
    Tap("EquipHat3");
    EXPECT_EQ(_player.CurrentHat(), 3);
    EXPECT_EQ(TextOf("Hat3"), "EQUIPPED");
    EXPECT_EQ(TextOf("Hat1"), "");
    EXPECT_FALSE(Shows("EquipHat3"));
}

TEST_F(CustomizationPanelTest, AVideoUnlocksOnceEvenAfterOneThatWasNotWatched) {
    CustomizationPanel& panel = Open();
    int unlocked = 0;
    Items.ItemUnlocked.Subscribe([&unlocked](Ref<CustomizationItemData>) { ++unlocked; });
    // Raising the button's event by hand stands for the end of a video, so no ad has to play.
    RewardedButtonWithFillElement& video = *Cell(panel, 2).AdContainer;
    EXPECT_EQ(video.RewardedVideoSource, "CostmeticClaim");

    // An aborted video unlocks nothing, and the cell must go on listening so that the next result
    // still counts.
    video.VideoFinished.Raise(RewardedVideoResult::Aborted);
    EXPECT_FALSE(_player.UnlockedHats().Contains(2));
    video.VideoFinished.Raise(RewardedVideoResult::Watched);
    // A second result for the same item must not unlock or announce it again, hence a count of 1.
    video.VideoFinished.Raise(RewardedVideoResult::Watched);
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(_player.CurrentHat(), 2);
    RunFrames();
    EXPECT_FALSE(Shows("WatchHat2"));

    // A progress item whose video is due shows the video alone, with its own reason.
    FullPurchaseCustomizationItem& progress = Cell(panel, 3);
    progress.VideoRequired = true;
    // Setting the field does not redraw the cell, so the panel is asked to choose its views again.
    panel.SetViews(progress);
    RunFrames();
    EXPECT_FALSE(Shows("ProgressLock"));
    EXPECT_TRUE(Shows("WatchHat3"));
    EXPECT_EQ(progress.AdContainer->RewardedVideoSource, "ProgressClaimShop");
}

TEST_F(CustomizationPanelTest, TheGridRemembersWhereItWasScrolledTo) {
    CustomizationPanel& panel = Open();
    panel.OnScroll(0.25f);
    // The position is kept in the navigation parameters, which replace their starting 1.0 with
    // 0.25, and not just in the view.
    EXPECT_EQ(Nav::Panel()->ActiveParams()->As<CustomizationPanelParams>().ScrollPosition, 0.25f);
}

TEST_F(CustomizationPanelTest, PacksShowWhetherTheyAreWornOwnedOrForSale) {
    // Without their balls, which only the stage could show.
    for (VipPackData* pack :
         {&Shop.VipItemGroups.At(1).RegionalDictionary.At("BR"), &*Shop.VipItemGroups.At(1).RestOfTheWorld})
        std::erase_if(pack->Customizations,
                      [](const auto& item) { return item->ItemType == CustomizationTypes::Ball; });
    // Follows the removal of the balls, so that the shop starts with the packs already trimmed.
    Shop.Initialize();
    _player.UnlockedPacks().Add("br");
    _player.UnlockedPacks().Add("row");
    _player.SetCurrentPack("br");
    CustomizationPanel& panel = Open(CustomizationTypes::Pack);
    EXPECT_TRUE(CanTap("VIP"));
    // With the premium shop open the tabs swap roles: VIP can be tapped and Environments cannot.
    EXPECT_FALSE(CanTap("Environments"));
    ASSERT_EQ(panel.PackDisplayerElements().size(), 2u);
    // Gives the panel time to finish its animations before anything is read from it.
    RunSeconds(1);
    EXPECT_TRUE(Shows("SetBonusText"));
    EXPECT_NE(panel.BonusText->Text().find("%"), std::string::npos) << panel.BonusText->Text();

    // Looks a cell up by pack id, because the order of the packs depends on the player's region.
    const auto pack = [&](const std::string& id) -> CustomizationPackDisplayerElement& {
        for (const auto& cell : panel.PackDisplayerElements()) {
            if (cell->Pack()->PackId == id)
                return *cell;
        }
        throw std::runtime_error(id);
    };
    CustomizationPackDisplayerElement& worn = pack("br");
    CustomizationPackDisplayerElement& other = pack("row");
    // The outline marks the selected pack and the equipped image the worn one. At first both are
    // on the same cell.
    EXPECT_TRUE(worn.OutlineImage->ActiveSelf());
    EXPECT_TRUE(worn.EquippedImage->ActiveSelf());
    EXPECT_FALSE(worn.BuyButton->IsActive());

    worn.OnPreviewButtonClicked();
    RunSeconds(1);
    EXPECT_FALSE(worn.UseButton->IsActive()) << "the worn pack cannot be put on again";
    other.OnPreviewButtonClicked();
    RunSeconds(1);
    // Previewing moves the outline alone; the other pack is worn only after its use button is
    // clicked.
    EXPECT_FALSE(worn.OutlineImage->ActiveSelf());
    EXPECT_TRUE(other.OutlineImage->ActiveSelf());
    EXPECT_TRUE(other.UseButton->IsActive());

    other.OnUseButtonClicked();
    RunSeconds(1);
    EXPECT_EQ(_player.CurrentPack(), "row");
    // Using a pack equips its pieces too, so the hat changes along with the pack id.
    EXPECT_EQ(_player.CurrentHat(), WorldId);
    EXPECT_TRUE(other.EquippedImage->ActiveSelf());
    EXPECT_FALSE(worn.EquippedImage->ActiveSelf());

    // A pack that the player no longer owns is for sale, and its Use does nothing.
    _player.UnlockedPacks().Remove("br");
    // The cell is told to redraw, since it was last drawn while the pack was still owned.
    worn.SetView();
    RunSeconds(1);
    EXPECT_TRUE(worn.BuyButton->IsActive());
    worn.OnUseButtonClicked();
    EXPECT_EQ(_player.CurrentPack(), "row");
}

TEST_F(CustomizationPanelTest, TheSetBonusComesFromAnyGroupAndHidesForAnUnknownPack) {
    VipPackData japan{.PackId = "jp", .Region = "JP", .SetBonuses = {.StrengthBonus = 0.3f}};
    // This pack sits in group 2 while the catalogue's own packs are in group 1, so the bonus is
    // found only by looking through more than one group.
    Shop.VipItemGroups.Add(2, {.RegionalDictionary = {{"JP", japan}}});
    Shop.Initialize();
    _player.SetCurrentPack("jp");
    CustomizationPanel& panel = Open();
    // The share 0.3 is shown as a whole percentage, 30.
    EXPECT_EQ(panel.BonusText->Text(), "SET BONUS: +30% STRENGTH");

    // The container follows the current pack while the panel is open: one frame is enough to hide
    // it.
    _player.SetCurrentPack("nowhere");
    RunFrames();
    EXPECT_FALSE(panel.BonusContainer->ActiveSelf());
}

TEST_F(CustomizationPanelTest, TheBadgeCountsOnlyAffordableItemsForSale) {
    struct Case {
        bool Lootboxes;
        float Coins;
        bool Expected;
    };
    std::vector<Ref<CustomizationItemData>> items{Hat(0).As<CustomizationItemData>(),
                                                  Hat(4).As<CustomizationItemData>()};
    // Hat 4 is premium. Making it a coin item leaves that as the only reason not to count it.
    Hat(4)->RequirementType = RequirementType::Coin;
    // The case without lootboxes comes first because nothing here switches them off again. There
    // even a million coins buys nothing; with them, 999 is one short and 1000 is enough.
    for (const Case test : {Case{false, 1e6f, false}, Case{true, 999, false}, Case{true, 1000, true}}) {
        if (test.Lootboxes)
            GameConfig::Instance().CacheLootboxEnabledState();
        _player.SetCurrencyAmount(test.Coins);
        EXPECT_EQ(CustomizationNotificationElement::HasAffordableItem(items), test.Expected) << test.Coins;
    }
    _player.UnlockedHats().Add(0);
    // The coins would still do, but hat 0 is owned and hat 4 is premium, so nothing is left to
    // count.
    EXPECT_FALSE(CustomizationNotificationElement::HasAffordableItem(items)) << "owned";
}

} // namespace
