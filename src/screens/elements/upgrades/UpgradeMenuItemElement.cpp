/*
 * Runs an upgrade row with a buy button and a progress bar. SetData draws the row at once, and a
 * successful purchase stores the new data and then animates the bar from the old level. On
 * reaching the maximum, ProgressBarTo also shrinks the button's container and widens the track.
 * While the row is enabled, each change of the coins sets the button again.
 */
#include "screens/elements/upgrades/UpgradeMenuItemElement.h"

#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "progression/shop/PremiumShopController.h"
#include "screens/params/NotEnoughCoinsPopupParams.h"
#include "ui/elements/ButtonElement.h"
#include "ui/navigation/Nav.h"

#include <cmath>

#include <fmt/format.h>

namespace Game {

using namespace Engine;

namespace {

constexpr float FillSeconds = 0.2f;
constexpr const char* MaxedKey = "Maxed";

/// Moves a fill from where it is to `level` of `maxLevel`.
Tween FillTo(Image& bar, float level, int maxLevel, float seconds) {
    // 2 of 5 gives 0.4. A maximum of zero gives an empty bar instead of a division by zero.
    const float share = maxLevel > 0 ? std::clamp(level / static_cast<float>(maxLevel), 0.0f, 1.0f) : 0.0f;
    return UiTween::Fill(bar, share, seconds).WithEase(Ease::Linear);
}

} // namespace

void UpgradeMenuItemElement::OnEnable() {
    PlayerData::Stats()["CurrencyAmount"].Changed.Subscribe(this, &UpgradeMenuItemElement::OnCurrentAmountChanged);
}

void UpgradeMenuItemElement::OnDisable() {
    PlayerData::Stats()["CurrencyAmount"].Changed.Unsubscribe(this, &UpgradeMenuItemElement::OnCurrentAmountChanged);
}

void UpgradeMenuItemElement::SetData(const UpgradeData& viewData) {
    SetDataInternal(viewData);
    // Start and target are the same level, so the bar takes its place without motion. It must
    // follow SetDataInternal, which sets the Data and _maxed that it reads.
    ProgressBarTo(Data.Level, Data.Level, false);
}

void UpgradeMenuItemElement::SetDataInternal(const UpgradeData& viewData) {
    UpgradeItemElement::SetData(viewData);
    BuyButton->Owner().SetName("Buy" + Data.UpgradeId); // one name for each row, for whoever taps it
    // For whole prices just one of the two shows: 0 shows the free text, and 1 or more shows the
    // price.
    PriceTextContainer->SetActive(Data.Price > 0);
    FreeTextContainer->SetActive(Data.Price < 1);
    ShowPrice(*PriceText, Data.Price);
    ProgressText->SetText(fmt::format("{}/{}", Data.Level, Data.MaxLevel));
    _maxed = Data.Level >= Data.MaxLevel;
    BuyButton->SetEnable(CanPress());
    Description->SetTerm("Upgrades/" + Data.UpgradeId + "Desc");
}

// With the shop open the button always takes the press, and a purchase that fails offers coins instead.
bool UpgradeMenuItemElement::CanPress() const {
    return Data.Price <= PlayerData::Instance().CurrencyAmount() || PremiumShopController::IsInitialized();
}

void UpgradeMenuItemElement::ProgressBarTo(int startLevel, int targetLevel, bool anim) {
    Image& bar = *ProgressBar;
    // Both levels are integers, so this is true for every target but the maximum.
    if (std::abs(static_cast<float>(targetLevel - Data.MaxLevel)) > 0.01f) {
        // The bar is first set to the old level in no time, so that the second fill starts there.
        FillTo(bar, static_cast<float>(startLevel), Data.MaxLevel, 0);
        FillTo(bar, static_cast<float>(targetLevel), Data.MaxLevel, anim ? FillSeconds : 0);
        return;
    }
    const float seconds = anim ? MaxingAnimTime : 0;
    // The button's activity follows _maxed, not the target level, so the data must be stored
    // before the bar moves.
    BuyButton->SetActive(!_maxed, MaxedKey, anim);
    FillTo(bar, static_cast<float>(targetLevel), Data.MaxLevel, seconds);
    // The track, which holds the fill, takes the button's room.
    AnchoredRect& track = bar.Owner().Parent()->Require<AnchoredRect>();
    // Only the width changes; the height is read back from the track.
    UiTween::Resize(track, {SliderMaxSize, track.SizeDelta().y}, seconds);
    SceneObject& container = *BuyButtonContainer;
    const Vec3 scale = container.LocalScale();
    // Only x goes to 0, so the container closes sideways in the same time as the track grows.
    Tween::Scale(container, {0, scale.y, scale.z}, seconds);
}

void UpgradeMenuItemElement::OnCurrentAmountChanged() {
    // The button may be gone when the coins change.
    if (!BuyButton)
        return;
    // Activity and enabling are separate: the first depends on the level, the second on the coins
    // or the shop.
    BuyButton->SetActive(!_maxed, MaxedKey, true);
    BuyButton->SetEnable(CanPress());
}

void UpgradeMenuItemElement::UpgradeButtonClicked() {
    Data.UpgradeMethod(Data, [self = Ref(this)](const UpgradeData& after, bool upgraded) {
        if (!self)
            return;
        if (upgraded) {
            // Kept before SetDataInternal overwrites Data, as the start of the animation.
            const int oldLevel = self->Data.Level;
            self->SetDataInternal(after);
            self->ProgressBarTo(oldLevel, after.Level, true);
        } else if (PremiumShopController::IsInitialized()) {
            // The price is rounded, not cut: 99.6 asks for 100 coins. Without the shop a refused
            // purchase shows nothing.
            Orvanta::Nav::Popup()->Register(NotEnoughCoinsPopupParams(static_cast<int>(std::lround(after.Price))));
        }
    });
}

} // namespace Game
