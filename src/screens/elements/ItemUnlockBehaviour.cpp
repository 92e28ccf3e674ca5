/*
 * Carries one item's unlock progress from result to result and animates the latest gain.
 * Initialize picks or restores the item and works out the percentage to reach, OnUpdate moves the
 * mask there frame by frame, and Finish saves it and, at 100, registers the reward popup. The
 * item's id, type and percentage live in PlayerData, so the progress outlasts this component.
 */
#include "screens/elements/ItemUnlockBehaviour.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ObservableList.h"
#include "progression/lootboxes/LootboxController.h"
#include "screens/params/RewardAdPopupParams.h"
#include "ui/navigation/Nav.h"

#include <cmath>

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

// Progress is saved in whole points up to this, while the mask takes 0 to 1, hence the divisions
// by it.
constexpr int Full = 100;

std::string Percent(int value) {
    return std::to_string(value) + "%";
}

} // namespace

const LootData* ItemUnlockBehaviour::Data() const {
    return Loot ? Loot : LootboxController::Data();
}

// Despite being const, this writes to PlayerData: choosing an item also makes it the current one,
// at 0 percent. When nothing is left, the saved item stays as it was.
std::shared_ptr<Lootable> ItemUnlockBehaviour::NextItem() const {
    const LootData* data = Data();
    if (!data)
        return nullptr;
    const ObservableList<ItemData>& completed = PlayerData::Instance().ProgressCompletedItems();
    for (const SharedLootable& lootable : data->CreateItemProgressList()) {
        if (lootable->IsViable() && !completed.Contains(ItemData(*lootable->CustomizationItem()))) {
            PlayerData& player = PlayerData::Instance();
            player.SetCurrentItemId(lootable->CustomizationItem()->Id);
            player.SetCurrentItemType(static_cast<int>(lootable->CustomizationItem()->ItemType));
            player.SetCurrentUnlockPercentage(0);
            return lootable;
        }
    }
    return nullptr;
}

void ItemUnlockBehaviour::ShowAllUnlocked() {
    AllUnlockedText->SetActive(true);
    UnlockPercentageText->SetEnabled(false);
    UnlockItemImage->Owner().SetActive(false);
    UnlockItemBlackMask->Owner().SetActive(false);
    _initialized = false;
}

void ItemUnlockBehaviour::Initialize() {
    PlayerData& player = PlayerData::Instance();
    // Keeps OnUpdate idle on the early returns below.
    _initialized = false;
    if (player.AllProgressItemsUnlocked()) {
        ShowAllUnlocked();
        return;
    }
    if (!player.GotFirstItemToUnlock()) {
        player.SetGotFirstItemToUnlock(true);
        _item = NextItem();
    } else if (player.CurrentUnlockPercentage() >= Full) {
        // The last item was filled at an earlier result. If it is still viable and not among the
        // completed ones, the search can choose it again.
        _item = NextItem();
    } else {
        const LootData* data = Data();
        _item = data ? data->GetLoot(player.CurrentItemType(), player.CurrentItemId()) : nullptr;
        // An item that the table no longer has gives way to the next, rather than ending the progress.
        if (!_item)
            _item = NextItem();
    }

    // Must follow the choice of the item, which puts the percentage back to 0. The step is doubled
    // until the first item has been filled: at 20 per game it goes 40, 80, 100 (capped from 120),
    // and later items gain 20 a time.
    const int step = GameConfig::Instance().ItemUnlockPercentagePerGame * (player.UnlockedFirstItem() ? 1 : 2);
    _nextPercentage = std::min(player.CurrentUnlockPercentage() + step, Full);
    AllUnlockedText->SetActive(false);
    if (!_item) {
        ShowAllUnlocked();
        // From now on Initialize returns before it searches the list.
        player.SetAllProgressItemsUnlocked(true);
        return;
    }

    UnlockPercentageText->SetEnabled(true);
    UnlockPercentageText->SetText(Percent(player.CurrentUnlockPercentage()));
    for (const Ref<Image>& image : {UnlockItemImage, UnlockItemBlackMask}) {
        image->Owner().SetActive(true);
        image->SetPicture(_item->LootSprite());
    }
    UnlockItemBlackMask->SetFillAmount(static_cast<float>(player.CurrentUnlockPercentage()) / Full);
    _initialized = true;
    _fillingDone = false;
}

void ItemUnlockBehaviour::OnUpdate() {
    if (!_initialized || _fillingDone)
        return;
    UnlockItemBlackMask->SetFillAmount(UnlockItemBlackMask->FillAmount() +
                                       static_cast<float>(UnlockItemVisualSpeed) / Full);
    // Rounded, since summed fractions can end just under a point: 0.3999 has to read 40, not 39.
    const int shown = static_cast<int>(std::nearbyint(UnlockItemBlackMask->FillAmount() * Full));
    UnlockPercentageText->SetText(Percent(std::clamp(shown, 0, Full)));
    // A speed that does not divide the gain overshoots: from 20 towards 40 at 7 a frame it reaches
    // 41, and is set back to 40.
    if (shown >= _nextPercentage) {
        UnlockItemBlackMask->SetFillAmount(static_cast<float>(_nextPercentage) / Full);
        UnlockPercentageText->SetText(Percent(_nextPercentage));
        _fillingDone = true;
        Finish();
    }
}

void ItemUnlockBehaviour::Finish() {
    PlayerData& player = PlayerData::Instance();
    UnlockPercentageText->SetText(Percent(_nextPercentage));
    // The gain is saved only here, once the bar has arrived.
    player.SetCurrentUnlockPercentage(_nextPercentage);
    if (_nextPercentage < Full)
        return;
    UnlockPercentageText->SetEnabled(false);
    UnlockPercentageText->SetText(Percent(Full));
    if (!player.UnlockedFirstItem())
        player.SetUnlockedFirstItem(true);
    Nav::Popup()->Register(RewardAdPopupParams(_item));
}

} // namespace Game
