#pragma once

#include "data/models/CustomizationTypes.h"
#include "engine/scene/Template.h"
#include "progression/lootboxes/LootData.h"
#include "ui/navigation/PanelView.h"

#include <map>
#include <vector>

namespace Engine {
class Label;
class ScrollView;
class Toggle;
} // namespace Engine

namespace Orvanta {
class OrvToggleGroup;
}

namespace Game {

class CustomizationBaseElement;
class CustomizationPackDisplayerElement;
struct CustomizationPanelParams;

/// The item shop: a tab for each kind of item, a cell for each item of the kind shown, and the VIP packs. It tries
/// items on the menu's character, sells them for coins or a video, and equips them.
class CustomizationPanel : public Orvanta::PanelView {
public:
    static inline Engine::StaticEvent<> TabChanged;

    /// Each toggle's object has an `UpgradeToggleElement` that names its kind.
    Engine::Ref<Orvanta::OrvToggleGroup> ToggleGroup;
    Engine::Ref<Engine::ScrollView> ScrollRect, PackScrollRect;
    Engine::Template ItemTemplate;         ///< A cell while the premium shop is closed; its root has the element.
    Engine::Template CashShopItemTemplate; ///< A cell once it is open.
    Engine::Template PackTemplate;         ///< Its root has a `CustomizationPackDisplayerElement`.
    Engine::Ref<Engine::SceneObject> ComingSoon;
    Engine::Ref<Engine::SceneObject> EnvironmentToggleElement, VipToggleElement;
    Engine::Ref<Engine::Label> BonusText;
    Engine::Ref<Engine::SceneObject> BonusContainer;

    /// The index of each kind's toggle.
    static const std::map<CustomizationTypes, int>& ToggleTypeDictionary();

    /// Pictures of items are drawn from the items when first shown, which takes a while each, so a grid or the pack
    /// list gets this many a frame, from its top.
    static constexpr int PicturesPerFrame = 1;

    void Open(const Orvanta::PanelParams& parameters) override;
    void Close() override;
    void OnUpdate() override;

    const std::vector<Engine::Ref<CustomizationBaseElement>>& CustomizationElements() const { return _elements; }
    const std::vector<Engine::Ref<CustomizationPackDisplayerElement>>& PackDisplayerElements() const {
        return _packElements;
    }
    CustomizationTypes ShownType() const { return _lastCustomizationTypes; }

    void OnChange(Engine::Toggle* toggle, int index);
    void OnClicked(CustomizationBaseElement& cell);
    void OnEquipped(CustomizationBaseElement& cell);
    void OnBought(CustomizationBaseElement& cell) { ResetEquipTick(cell); }
    void OnVideoWatched(CustomizationBaseElement& cell) { ResetEquipTick(cell); }
    void OnPackChanged() { SetBonusView(); }
    void OnScroll(float position);
    void OnAllPopupsClosed();
    void OnHomeButtonClicked();
    bool GoBack() override {
        OnHomeButtonClicked();
        return true;
    }

    /// Shows the control by which the cell's item is got.
    void SetViews(CustomizationBaseElement& cell);
    void OnSelectedItem(CustomizationBaseElement& cell) { SetViews(cell); }

    /// Shows the coin price of a locked item.
    static void CoinView(CustomizationBaseElement& cell);

    /// Marks the cell as the one worn, and no other.
    void ResetEquipTick(CustomizationBaseElement& cell);

    /// The bonus of the VIP set that is worn.
    void SetBonusView();

private:
    void InstantiateCustomizationItems(CustomizationTypes kind);
    void CreateVipPackContents();
    void DestroyCustomizationItems();
    void Subscribe(bool subscribe);
    void MarkEquipped();

    CustomizationTypes _lastCustomizationTypes = CustomizationTypes::Hat;
    std::vector<Engine::Ref<CustomizationBaseElement>> _elements;
    std::vector<Engine::Ref<CustomizationPackDisplayerElement>> _packElements;
    std::size_t _picturesGiven = 0;                    ///< Of the cells, in order.
    std::vector<SharedLootable> _progressItemsList;    ///< Of the last grid built.
    std::shared_ptr<Orvanta::PanelParams> _parameters; ///< Those opened with, which remember the scroll position.
};

} // namespace Game
