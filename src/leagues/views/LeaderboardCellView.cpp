/*
 * Fills a reusable list row from a league entry and opens that player's card on a tap. The first
 * SetData ties the row to its list: the list's enabled state then drives the button, and drags
 * that start on the button are passed on to the list. Later calls only swap the entry and draw
 * again, and OnDestroy undoes the ties. The second class dresses a separator row as one of two
 * zones from a single flag.
 */
#include "leagues/views/LeaderboardCellView.h"

#include "backend/OrvGm.h"
#include "data/GameConfig.h"
#include "data/models/CustomizationItemData.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/CoroutineController.h"
#include "leagues/views/LeaderboardScrollerElement.h"
#include "progression/customization/CustomizationController.h"
#include "progression/upgrades/UpgradeController.h"
#include "screens/params/PlayerInfoOverlayParams.h"
#include "ui/elements/ButtonElement.h"
#include "ui/navigation/Nav.h"

namespace Game {

using namespace Engine;
using Orvanta::CoroutineController;

namespace {

/// From here on a number takes the smaller size.
constexpr float LongNumber = 100000.0f;

} // namespace

void LeaderboardCellView::SetData(LeaderboardScrollerElement& list, std::shared_ptr<LeagueEntryData> entry, int index) {
    // A row is bound again and again as the list reuses it; subscribing each time would pile up
    // handlers for one drag.
    if (!_scroller) {
        _scroller = &list;
        list.Enabled.Subscribe(this, &LeaderboardCellView::OnScrollerEnabled);
        Button->Drag.Subscribe(&list, &LeaderboardScrollerElement::OnCellViewDrag);
        Button->BeginDrag.Subscribe(&list, &LeaderboardScrollerElement::OnCellViewBeginDrag);
        Button->EndDrag.Subscribe(&list, &LeaderboardScrollerElement::OnCellViewEndDrag);
    }
    // Must be read before the next line moves the entry away, which leaves the pointer null.
    IsPlayer = entry && entry->PlayerId == Orvanta::OrvGm::PlayerId();
    _data = std::move(entry);
    HandleView(index, IsPlayer);
}

void LeaderboardCellView::HandleView(int /*index*/, bool isPlayer) {
    // Without an entry the row keeps what it last showed.
    if (!_data)
        return;
    BackgroundImage->SetTint(isPlayer ? GreenBackground : WhiteBackground);
    ShadowImage->SetTint(isPlayer ? GreenShadowColor : WhiteShadowColor);
    NameText->SetText(_data->PlayerName);
    RankText->SetText(std::to_string(_data->PlayerRank) + ".");

    const Culture culture = Culture::Current();
    // With the default sizes a score of 99,999 is drawn at 46 and one of 100,000 at 37; the prize
    // follows the same limit on its own.
    ScoreText->SetFontSize(_data->PlayerScore >= LongNumber ? LongNumberFontSize : NumberFontSize);
    ScoreText->SetText(std::to_string(Math::TruncateTo<std::int64_t>(_data->PlayerScore)));
    PrizeText->SetFontSize(_data->RankReward >= LongNumber ? LongNumberFontSize : NumberFontSize);
    PrizeText->SetText(culture.N0(_data->RankReward));

    const Ref<CustomizationController> items = CustomizationController::TryInstance();
    // No controller, no such uniform or no icon all end the same way, with the jersey switched
    // off. The active state is set both ways, since the entry shown before may have differed.
    const Ref<UniformItemData> uniform =
        items ? items->GetCustomizationItem<UniformItemData>(_data->UniformId) : nullptr;
    JerseyImage->SetPicture(uniform ? uniform->Icon : nullptr);
    JerseyImage->Owner().SetActive(uniform && uniform->Icon);
    FlagImage->SetPicture(_data->CountryFlag);
    PrizeContainer->SetActive(_data->RankReward > 0);
}

// A tap while the list scrolls is ignored, so stopping a moving list does not open a card.
void LeaderboardCellView::OnClick() {
    if (!_data || (_scroller && _scroller->IsScrolling()))
        return;
    // Without the upgrade controller the card still opens, only without upgrade data.
    if (UpgradeController::Initialized())
        Orvanta::Nav::Overlay()->Open(PlayerInfoOverlayParams(*_data, GetProfileUpgradeData()));
    else
        Orvanta::Nav::Overlay()->Open(PlayerInfoOverlayParams(*_data));
}

std::vector<UpgradeData> LeaderboardCellView::GetProfileUpgradeData() const {
    const GameUpgrades upgrades = _data ? _data->Upgrades : GameUpgrades();
    if (GameConfig::Instance().NewUpgradeSystemEnabled)
        return UpgradeController::EnumerateNewUpgradesForProfile(upgrades, false);
    return UpgradeController::EnumerateForProfile(upgrades);
}

void LeaderboardCellView::OnScrollerEnabled(bool enable) {
    Button->SetInteractable(enable);
}

AnchoredRect& LeaderboardCellView::RectTransform() const {
    return Owner().Require<AnchoredRect>();
}

// Adds the layout item when the object has none, so even this const call can change the scene
// object.
LayoutItem& LeaderboardCellView::LayoutElement() const {
    return Owner().GetOrAdd<LayoutItem>();
}

void LeaderboardCellView::OnEnable() {
    // The rebuild runs after the fixed update rather than at once, and WhileAlive drops it if the
    // row is gone by then.
    CoroutineController::DoAfterFixedUpdate(WhileAlive(this, [this] {
        if (ScoreContainer)
            Layout::Rebuild(*ScoreContainer);
        if (PrizeContainer)
            Layout::Rebuild(*PrizeContainer);
    }));
}

void LeaderboardCellView::OnDestroy() {
    // A row that never got data has no subscriptions to undo. The pairs below must mirror those in
    // SetData, or the list would call into a destroyed row.
    if (!_scroller)
        return;
    _scroller->Enabled.Unsubscribe(this, &LeaderboardCellView::OnScrollerEnabled);
    Button->Drag.Unsubscribe(&*_scroller, &LeaderboardScrollerElement::OnCellViewDrag);
    Button->BeginDrag.Unsubscribe(&*_scroller, &LeaderboardScrollerElement::OnCellViewBeginDrag);
    Button->EndDrag.Unsubscribe(&*_scroller, &LeaderboardScrollerElement::OnCellViewEndDrag);
}

void LeaderboardZoneCellView::SetData(bool isPromotionZoneCell) {
    const Color color = isPromotionZoneCell ? PromotionColor : RelegationColor;
    ZoneText->SetText(Culture::Current().ToUpper(
        Localization::Translate(isPromotionZoneCell ? "Popups/PromotionZone" : "Popups/RelegationZone")));
    ZoneText->OutlineColor = color;
    // Both arrows get the same picture and the colour of the text's outline, so nothing remains of
    // the other zone when the row is reused.
    for (const Ref<Image>& arrow : {LeftArrow, RightArrow}) {
        arrow->SetPicture(isPromotionZoneCell ? GreenArrow : RedArrow);
        arrow->SetTint(color);
    }
}

} // namespace Game
