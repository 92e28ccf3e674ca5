#pragma once

#include "data/models/CustomizationItemData.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Game {

/// A cell of the item shop. The shop fills in the item and decides which of its controls show; the cell carries out
/// its taps (trying on, equipping, buying) and reports each outcome.
class CustomizationBaseElement : public Engine::Component {
public:
    static inline Engine::StaticEvent<CustomizationBaseElement&> Clicked;
    static inline Engine::StaticEvent<CustomizationBaseElement&> Equipped;
    static inline Engine::StaticEvent<CustomizationBaseElement&> Bought;
    static inline Engine::StaticEvent<CustomizationBaseElement&> CanontBuy; ///< Too few coins.
    static inline Engine::StaticEvent<CustomizationBaseElement&> VideoWatched;

    int Id = 0; ///< Within its kind.
    CustomizationTypes CustomizationType = CustomizationTypes::Hat;
    Game::RequirementType RequirementType = Game::RequirementType::Coin;
    Engine::Ref<Engine::Image> LockImage, SelectedImage, ItemImage;
    int Level = 0; ///< That unlocks it, for the `Level` requirement.
    int Cost = 0;  ///< Coins.
    Engine::Ref<CustomizationItemData> ItemData;
    bool Unlocked = false;
    bool VideoRequired = false; ///< A progress item that still needs a video to be claimed.

    /// Only the plain selectable cell keeps it; the others leave it false.
    bool IsSelected() const { return _isSelected; }

    /// The cell itself was tapped: the item is tried on.
    void OnClicked();

    /// Its equip button: the item becomes the one worn.
    void OnEquipClicked();

    /// True exactly when a level unlocks the item and `level` has reached it.
    virtual bool LevelRequirementsMet(int level) const;

    virtual void ToggleSelectedContainer(bool state) = 0;
    virtual void ToggleEquippedIconObject(bool state) = 0;
    virtual void ToggleEquipContainer(bool state) = 0;
    virtual void ToggleLockContainer(bool state) = 0;
    virtual void ToggleBuyContainer(bool state) = 0;
    virtual void ToggleAdContainer(bool state) = 0;

    virtual void OnBuyClicked() { Bought.Raise(*this); }
    virtual void CannotBuyItem() { CanontBuy.Raise(*this); }
    virtual void OnVideoWatched() { VideoWatched.Raise(*this); }

protected:
    /// Takes `Cost` coins and gives the item as `Acquire` does; false, with nothing taken, when the coins fall short.
    bool PayAndAcquire();

    /// Unlocks the item, marks it owned and puts it on.
    void Acquire();

    /// The look of an item that is owned and worn: selected, with nothing left to equip, unlock or buy.
    void ShowOwned();

    bool _isSelected = false;
};

} // namespace Game
