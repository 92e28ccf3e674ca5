/*
 * Fills the item shop for one kind at a time: a grid of item cells, or the list of VIP packs. Open
 * and OnChange both destroy the old cells and build new ones, and OnUpdate then hands out the
 * pictures over the following frames. What a cell shows comes from its Unlocked, RequirementType
 * and VideoRequired fields, which SetViews turns into a lock, a price or an ad control. Clicks,
 * purchases and equips arrive through events shared by the cells, listened to between Open and
 * Close.
 */
#include "progression/customization/CustomizationPanel.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "match/GameController.h"
#include "match/cameras/CameraController.h"
#include "progression/customization/CustomizationController.h"
#include "progression/customization/CustomizationPanelParams.h"
#include "progression/lootboxes/LootboxController.h"
#include "progression/shop/Extensions.h"
#include "progression/shop/PremiumShopController.h"
#include "screens/elements/Banner.h"
#include "screens/elements/CustomizationPackDisplayerElement.h"
#include "screens/elements/FullPurchaseCustomizationItem.h"
#include "screens/elements/UpgradeToggleElement.h"
#include "ui/elements/OrvToggleGroup.h"
#include "ui/navigation/Nav.h"

#include <climits>

namespace Game {

using namespace Engine;
using namespace Orvanta;

namespace {

/// The id of the item of that kind that is worn; none for a kind that the shop marks nothing of.
std::optional<int> EquippedId(CustomizationTypes kind) {
    const PlayerData& player = PlayerData::Instance();
    switch (kind) {
    case CustomizationTypes::Hat: return player.CurrentHat();
    case CustomizationTypes::Jersey: return player.CurrentUniform();
    case CustomizationTypes::Ball: return player.CurrentBall();
    case CustomizationTypes::Stadium: return player.CurrentField();
    // Environment ends up here too, so OnClicked reads the worn environment from the player
    // itself, and no environment cell is marked when a tab opens.
    default: return std::nullopt;
    }
}

/// What the playtest driver and the tests call a cell: "Hat12", "Uniform3", "Field0".
std::string CellName(CustomizationTypes kind, int id) {
    // The kind's numeric value picks the name, so this order has to follow the enum's. A value
    // past the last name makes at() throw.
    constexpr std::array names{"Hat", "Uniform", "Ball", "Field", "Environment", "Pack"};
    return names.at(static_cast<std::size_t>(kind)) + std::to_string(id);
}

/// Whether a prize of the list is the item: of its kind, id and tier.
bool IsListed(const std::vector<SharedLootable>& list, const CustomizationItemData& item) {
    return std::ranges::any_of(list, [&item](const SharedLootable& prize) {
        // An empty prize, or one that holds no customization item, matches nothing.
        const Ref<CustomizationItemData>& listed = prize ? prize->CustomizationItem() : Ref<CustomizationItemData>();
        // The tier counts as well: a prize for the same hat in another tier is not this item.
        return listed && listed->ItemType == item.ItemType && listed->Id == item.Id && listed->Tier == item.Tier;
    });
}

// Sets the selection and the worn icon together. OnClicked changes the selection alone, so a cell
// can be selected while the icon stays on the one that is worn.
void Mark(CustomizationBaseElement& cell, bool marked) {
    cell.ToggleSelectedContainer(marked);
    cell.ToggleEquippedIconObject(marked);
}

} // namespace

// Open looks a kind up with at(), which throws when the kind has no entry, so a new kind needs a
// line here before it can be opened.
const std::map<CustomizationTypes, int>& CustomizationPanel::ToggleTypeDictionary() {
    static const std::map<CustomizationTypes, int> indices{
        {CustomizationTypes::Hat, 0},     {CustomizationTypes::Jersey, 1},      {CustomizationTypes::Ball, 2},
        {CustomizationTypes::Stadium, 3}, {CustomizationTypes::Environment, 4}, {CustomizationTypes::Pack, 5}};
    return indices;
}

// Opening and closing

void CustomizationPanel::Open(const PanelParams& parameters) {
    ToggleBanner(false);
    Nav::Popup()->AllPopupsClosed.Subscribe(this, &CustomizationPanel::OnAllPopupsClosed);
    PanelView::Open(parameters);
    // OnScroll writes the scroll position into this object, and Open reads it from there.
    _parameters = Parameters().Pointer();
    // Null when the panel was opened with other parameters. The last tab is then kept and the grid
    // starts at its top.
    const auto* shop = dynamic_cast<const CustomizationPanelParams*>(_parameters.get());

    SetBonusView();
    if (shop) {
        _lastCustomizationTypes = shop->CustomizationType;
        // Before the group is listened to, so that the grid is built once.
        ToggleGroup->GetToggle(ToggleTypeDictionary().at(_lastCustomizationTypes))->SetOn(true);
    }
    Subscribe(true);

    const bool premium = PremiumShopController::IsInitialized();
    // The environment and VIP tabs take turns: exactly one of them is active, depending on whether
    // the premium shop is initialised.
    EnvironmentToggleElement->SetActive(!premium);
    VipToggleElement->SetActive(premium);

    // Close does not clear the cells, so those of an earlier opening can still be in the lists.
    // Building without this step would append a second set behind them.
    DestroyCustomizationItems();
    InstantiateCustomizationItems(_lastCustomizationTypes);
    const bool packs = _lastCustomizationTypes == CustomizationTypes::Pack;
    ScrollRect->Owner().SetActive(!packs);
    PackScrollRect->Owner().SetActive(packs);
    ComingSoon->SetActive(_lastCustomizationTypes == CustomizationTypes::Environment ||
                          (packs && _packElements.empty()));
    if (const Ref<CameraController> cameras = CameraController::TryInstance())
        cameras->ChangeToToggleCam(_lastCustomizationTypes);
    // The position is a share of the content's height, so the new cells have to be laid out before
    // it is set.
    Layout::Rebuild(ScrollRect->Owner());
    ScrollRect->SetVerticalPosition(shop ? shop->ScrollPosition : 1.0f);

    for (const Ref<CustomizationBaseElement>& cell : _elements) {
        if (cell->IsSelected())
            break;
        Mark(*cell, false);
        // An empty optional equals no id, so a kind without a worn item leaves its cells unmarked.
        if (EquippedId(cell->CustomizationType) == cell->Id) {
            Mark(*cell, true);
            SetViews(*cell);
        }
    }
    IsSuccess = false;
}

void CustomizationPanel::Close() {
    PanelView::Close();
    // The cell events belong to the class and not to a cell, so without this the closed panel
    // would go on reacting to them.
    Subscribe(false);
    PackScrollRect->SetOffset(0); // the pack list starts at its top again
    Nav::Popup()->AllPopupsClosed.Unsubscribe(this, &CustomizationPanel::OnAllPopupsClosed);
    OnClosed();
}

// One subscription to the shared cell events also covers cells that are built later, so a tab
// change needs no new one. An event added to the second list must be in the first as well, or
// reopening would break the rule below and closing would leave it connected.
void CustomizationPanel::Subscribe(bool subscribe) {
    // Taken out first, so that a second opening never listens twice.
    CustomizationBaseElement::Clicked.Unsubscribe(this, &CustomizationPanel::OnClicked);
    CustomizationBaseElement::Equipped.Unsubscribe(this, &CustomizationPanel::OnEquipped);
    CustomizationBaseElement::Bought.Unsubscribe(this, &CustomizationPanel::OnBought);
    CustomizationBaseElement::VideoWatched.Unsubscribe(this, &CustomizationPanel::OnVideoWatched);
    ToggleGroup->OnChange.Unsubscribe(this, &CustomizationPanel::OnChange);
    PlayerData::Stats()["CurrentPack"].Changed.Unsubscribe(this, &CustomizationPanel::OnPackChanged);
    ScrollRect->Scrolled.Unsubscribe(this, &CustomizationPanel::OnScroll);
    if (!subscribe)
        return;
    CustomizationBaseElement::Clicked.Subscribe(this, &CustomizationPanel::OnClicked);
    CustomizationBaseElement::Equipped.Subscribe(this, &CustomizationPanel::OnEquipped);
    CustomizationBaseElement::Bought.Subscribe(this, &CustomizationPanel::OnBought);
    CustomizationBaseElement::VideoWatched.Subscribe(this, &CustomizationPanel::OnVideoWatched);
    ToggleGroup->OnChange.Subscribe(this, &CustomizationPanel::OnChange);
    PlayerData::Stats()["CurrentPack"].Changed.Subscribe(this, &CustomizationPanel::OnPackChanged);
    ScrollRect->Scrolled.Subscribe(this, &CustomizationPanel::OnScroll);
}

void CustomizationPanel::OnAllPopupsClosed() {
    ToggleBanner(false);
}

// GoBack runs this as well, so going back and the home button leave the shop in the same way.
void CustomizationPanel::OnHomeButtonClicked() {
    Nav::Panel()->ChangePanel(GameController::GetMainMenuPanelParams(0));
    if (const Ref<CameraController> cameras = CameraController::TryInstance())
        cameras->ChangeToMenuCam();
}

// The cells

void CustomizationPanel::InstantiateCustomizationItems(CustomizationTypes kind) {
    // Packs go to their own list, and the early return leaves _elements empty, which OnUpdate
    // relies on to tell the two apart.
    if (kind == CustomizationTypes::Pack) {
        CreateVipPackContents();
        return;
    }
    CustomizationController& controller = *CustomizationController::Instance();
    const std::vector<Ref<CustomizationItemData>> items = controller.CustomizationItemCollection(kind);
    const bool tapTiming = GameConfig::Instance().TapTimingGameOverEnabled;
    // Without tap timing, or without loot data, this is null and the four lists below are empty.
    // Each item then keeps the requirement of its catalogue entry.
    const LootData* loot = tapTiming ? LootboxController::Data() : nullptr;
    _progressItemsList = loot ? loot->CreateItemProgressList() : std::vector<SharedLootable>();
    const std::vector<SharedLootable> unclaimed = loot ? loot->GetUnclaimedProgressRewards() : _progressItemsList;
    const std::vector<SharedLootable> priced = loot ? loot->CreateItemPricedList() : unclaimed;
    const std::vector<SharedLootable> rewarded = loot ? loot->CreateItemRewardedList() : unclaimed;

    const bool premiumShop = PremiumShopController::IsInitialized();
    const Template& cellTemplate = premiumShop ? CashShopItemTemplate : ItemTemplate;
    SceneObject& grid = ScrollRect->Content->Owner();
    // Can be null, in which case each item of the kind counts as locked.
    const ObservableList<int>* unlocked = CustomizationController::UnlockedIds(kind);

    for (const Ref<CustomizationItemData>& item : items) {
        // Premium items are sold in the VIP packs.
        if (item->IsPremiumItem)
            continue;
        CustomizationBaseElement& cell = cellTemplate.Instantiate(&grid).Require<CustomizationBaseElement>();
        // The lists decide how the item is got here, without touching the catalogue.
        RequirementType requirement = item->RequirementType;
        // The priced list goes before the rewarded one: an item in both is sold for coins.
        if (IsListed(priced, *item))
            requirement = RequirementType::Coin;
        else if (IsListed(rewarded, *item))
            requirement = RequirementType::Ad;
        cell.ItemData = item;
        cell.CustomizationType = kind;
        cell.RequirementType = requirement;
        cell.Level = item->Level;
        // The price depends on the tier alone, so two items of the same tier cost the same.
        cell.Cost = controller.GetItemTierPrice(item->Tier);
        cell.Id = item->Id;
        // The name is set before Dress, which is given the name that the object then has.
        cell.Owner().SetName(CellName(kind, item->Id));
        if (auto* named = dynamic_cast<FullPurchaseCustomizationItem*>(&cell))
            named->Dress(cell.Owner().Name());

        // This goes over the coin or ad requirement chosen above. An item that is both priced and
        // unclaimed ends up as NewProgressSystem with a video, while one that is only in the
        // progress list gets no video and is shown locked by SetViews.
        if (IsListed(unclaimed, *item)) {
            cell.RequirementType = RequirementType::NewProgressSystem;
            cell.VideoRequired = true;
        } else if (IsListed(_progressItemsList, *item)) {
            cell.RequirementType = RequirementType::NewProgressSystem;
        }

        cell.Unlocked = unlocked && unlocked->Contains(item->Id);
        cell.ToggleLockContainer(!cell.Unlocked);
        // Comes after the fields are filled in, because SetViews chooses the controls from
        // Unlocked, RequirementType and VideoRequired.
        SetViews(cell);
        _elements.emplace_back(&cell);
    }
}

void CustomizationPanel::CreateVipPackContents() {
    const GameConfig& config = GameConfig::Instance();
    const ObservableList<std::string>& owned = PlayerData::Instance().UnlockedPacks();
    SceneObject& list = PackScrollRect->Content->Owner();
    for (const VipPackData* pack : CustomizationController::GetVipItems()) {
        // A seasonal pack is listed while its season is switched on in the config, or for good
        // once the player owns it. With the season off, an owner still sees the pack and others do
        // not. The next check does the same for the other season.
        if (pack->PackId == PremiumShopController::SantaPackId && !owned.Contains(pack->PackId) &&
            !config.ChristmasCostumeActive)
            continue;
        if (pack->PackId == PremiumShopController::HalloweenPackId && !owned.Contains(pack->PackId) &&
            !config.HalloweenCostumeActive)
            continue;
        SceneObject& object = PackTemplate.Instantiate(&list);
        object.SetName(pack->PackId);
        CustomizationPackDisplayerElement& cell = object.Require<CustomizationPackDisplayerElement>();
        cell.Initialize(*pack, PackScrollRect);
        _packElements.emplace_back(&cell);
    }
}

// Empties both lists whichever was filled, so callers need not know the previous tab. A reference
// may have lost its object by now, hence the checks.
void CustomizationPanel::DestroyCustomizationItems() {
    for (const Ref<CustomizationPackDisplayerElement>& cell : _packElements) {
        if (cell)
            cell->Owner().Destroy();
    }
    for (const Ref<CustomizationBaseElement>& cell : _elements) {
        if (cell)
            cell->Owner().Destroy();
    }
    _packElements.clear();
    _elements.clear();
    // The counter is an index into the lists just cleared. Left at 8, it would make the next grid
    // start its pictures at the ninth cell and leave the first eight without one.
    _picturesGiven = 0;
}

void CustomizationPanel::OnUpdate() {
    // Only one of the two lists is filled at a time.
    const std::size_t cells = std::max(_elements.size(), _packElements.size());
    // The counter carries on from frame to frame until it reaches the number of cells. At one
    // picture a frame, a grid of 12 is complete after 12 frames, and later calls do nothing.
    for (int given = 0; given < PicturesPerFrame && _picturesGiven < cells; ++given, ++_picturesGiven) {
        if (_picturesGiven < _elements.size()) {
            const CustomizationBaseElement& cell = *_elements[_picturesGiven];
            cell.ItemImage->SetPicture(cell.ItemData->Icon);
        } else {
            // Reached only when the index lies past the item cells, which for a pack list is from
            // 0 on, as _elements is empty then.
            _packElements[_picturesGiven]->ShowPictures();
        }
    }
}

// Hides the buy and lock controls first, then shows what the cell's state calls for, so it can be
// called again after that state has changed.
void CustomizationPanel::SetViews(CustomizationBaseElement& cell) {
    cell.ToggleBuyContainer(false);
    cell.ToggleLockContainer(false);
    // With lootboxes on, the requirement is not looked at: each locked item shows its price.
    if (GameConfig::Instance().LootboxesEnabled()) {
        CoinView(cell);
        return;
    }
    switch (cell.RequirementType) {
    case RequirementType::Coin: CoinView(cell); break;
    case RequirementType::Level: cell.ToggleLockContainer(!cell.Unlocked); break;
    case RequirementType::Ad:
        if (!cell.Unlocked)
            cell.ToggleAdContainer(true);
        break;
    case RequirementType::NewProgressSystem:
        if (cell.Unlocked)
            break;
        // A locked progress item has two forms: an unclaimed reward can be had for a video, and
        // one not reached yet stays behind the lock.
        if (cell.VideoRequired) {
            cell.ToggleLockContainer(false);
            cell.ToggleAdContainer(true);
        } else {
            // Replaces the item's own level on this cell only; the catalogue entry keeps its
            // value. No int is greater than INT_MAX, so no level can exceed it.
            cell.Level = INT_MAX;
            cell.ToggleLockContainer(true);
        }
        break;
    }
}

// Does not hide the buy control of an unlocked item; SetViews has done that before it calls this.
void CustomizationPanel::CoinView(CustomizationBaseElement& cell) {
    if (cell.Unlocked)
        cell.ToggleLockContainer(false);
    else
        cell.ToggleBuyContainer(true);
}

// What the player does

void CustomizationPanel::OnChange(Toggle* toggle, int /*index*/) {
    // Raised before the toggle is looked at, so listeners hear of it even when no tab is found,
    // and while the old cells are still there.
    TabChanged.Raise();
    ScrollRect->SetVerticalPosition(1.0f);
    // The kind comes from the element at the toggle, not from the index. Without a toggle or an
    // element the old grid stays as it is.
    const UpgradeToggleElement* tab = toggle ? toggle->Owner().GetInParents<UpgradeToggleElement>() : nullptr;
    if (!tab)
        return;
    const CustomizationTypes kind = tab->Type;
    DestroyCustomizationItems();
    InstantiateCustomizationItems(kind);

    ComingSoon->SetActive(false);
    const bool packs = kind == CustomizationTypes::Pack;
    PackScrollRect->Owner().SetActive(packs);
    ScrollRect->Owner().SetActive(!packs);
    // Nor is a list without packs left empty.
    if (kind == CustomizationTypes::Environment || (packs && _packElements.empty()))
        ComingSoon->SetActive(true);

    // Has to be set before MarkEquipped, which looks up the worn item of this kind. A later Open
    // without shop parameters returns to it too.
    _lastCustomizationTypes = kind;
    if (const Ref<CameraController> cameras = CameraController::TryInstance())
        cameras->ChangeToToggleCam(kind);
    MarkEquipped();
}

// Clears no marks, since it runs on cells that were just built. To move the mark within an
// existing grid, ResetEquipTick is the one to use.
void CustomizationPanel::MarkEquipped() {
    const std::optional<int> equipped = EquippedId(_lastCustomizationTypes);
    if (!equipped)
        return;
    for (const Ref<CustomizationBaseElement>& cell : _elements) {
        if (cell->Id == *equipped) {
            Mark(*cell, true);
            SetViews(*cell);
        }
    }
}

void CustomizationPanel::OnClicked(CustomizationBaseElement& cell) {
    // A second click on the selected cell changes nothing.
    if (cell.IsSelected())
        return;
    // Takes the selection and the equip button from the whole grid, but leaves the worn icon where
    // it is, as a click does not equip.
    for (const Ref<CustomizationBaseElement>& other : _elements) {
        other->ToggleSelectedContainer(false);
        other->ToggleEquipContainer(false);
    }
    cell.ToggleSelectedContainer(true);
    const PlayerData& player = PlayerData::Instance();
    const std::optional<int> equipped = cell.CustomizationType == CustomizationTypes::Environment
                                            ? std::optional(player.CurrentEnvironment())
                                            : EquippedId(cell.CustomizationType);
    // The equip button is for items that are owned and not worn. With hat 3 worn, a click on an
    // unlocked hat 5 shows it; a click on hat 3 or on a locked hat 7 does not.
    cell.ToggleEquipContainer(cell.Unlocked && equipped != cell.Id);
    SetViews(cell);
}

// A purchase or a watched video only moves the tick; equipping also redraws the bonus.
void CustomizationPanel::OnEquipped(CustomizationBaseElement& cell) {
    ResetEquipTick(cell);
    SetBonusView();
}

void CustomizationPanel::ResetEquipTick(CustomizationBaseElement& cell) {
    cell.ToggleEquipContainer(false);
    // The cell is normally among these, so its own mark has to be set after the loop.
    for (const Ref<CustomizationBaseElement>& other : _elements)
        Mark(*other, false);
    Mark(cell, true);
}

void CustomizationPanel::OnScroll(float position) {
    // Opened with other parameters, the panel has nowhere to keep the position and drops it.
    if (auto* shop = dynamic_cast<CustomizationPanelParams*>(_parameters.get()))
        shop->ScrollPosition = position;
}

void CustomizationPanel::SetBonusView() {
    const std::string packId = PlayerData::Instance().CurrentPack();
    // A pack from another group than the one on sale still has its bonus.
    const VipPackData* pack = packId.empty() ? nullptr : PremiumShopController::FindPack(packId);
    // Covers both no pack worn and an id that the shop does not find.
    if (!pack) {
        BonusContainer->SetActive(false);
        return;
    }
    BonusContainer->SetActive(true);
    const Extensions::HeadlineBonus bonus = Extensions::GetBonus(pack->SetBonuses);
    // The bonus is stored as a fraction: 0.25 is shown as 25. Both parameters are set before the
    // sentence is translated, so that they can be filled in.
    Localization::SetParameter("Bonus", Culture::Current().General(bonus.Value * 100));
    Localization::SetParameter("value", Localization::Translate("PremiumShop/" + bonus.Term));
    std::string text = Localization::Translate("PremiumShop/SetBonus");
    // Removes each occurrence of the size tags, so "<size=28>25</size>" becomes "25". Each pass
    // shortens the text, so the search comes to an end.
    for (const std::string_view tag : {"<size=28>", "</size>"}) {
        for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag))
            text.erase(at, tag.size());
    }
    BonusText->SetText(text);
}

} // namespace Game
