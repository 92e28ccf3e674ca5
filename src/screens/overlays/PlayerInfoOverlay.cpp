/*
 * Fills a player's card from the opening parameters, and lets a variant add upgrade rows to it.
 * The shared part asks the virtual GetFontSize for the sizes of score and rank, so the variant's
 * fixed size already applies while the base opening runs. The variant fills its rows only after
 * that.
 */
#include "screens/overlays/PlayerInfoOverlay.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "screens/elements/PreviewModel.h"
#include "screens/elements/upgrades/UpgradeItemListElement.h"
#include "screens/params/PlayerInfoOverlayParams.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {
constexpr float LongNumber = 10000000.0f;
}

void PlayerInfoOverlay::Open(const OverlayParams& parameters) {
    OverlayView::Open(parameters);
    HandleView(parameters.As<PlayerInfoOverlayParams>().Data);
}

void PlayerInfoOverlay::SetCloseButtonVisibility(bool willBeOpened) {
    OverlayView::SetCloseButtonVisibility(willBeOpened);
    if (ButtonContainer)
        ButtonContainer->SetActive(willBeOpened);
}

void PlayerInfoOverlay::HandleView(const LeagueEntryData& data) {
    Localization::SetParameter("Level", std::to_string(data.PlayerLevel));
    LevelText->SetText(Culture::Current().ToUpper(Localization::Translate("Popups/Lvl")));
    NameText->SetText(data.PlayerName);

    ScoreText->SetText(Culture::Current().General(data.PlayerScore));
    ScoreText->SetFontSize(GetFontSize(data.PlayerScore));
    RankText->SetText(std::to_string(data.PlayerRank) + ".");
    RankText->SetFontSize(GetFontSize(static_cast<float>(data.PlayerRank)));

    CountryFlagImage->SetPicture(data.CountryFlag);
    // Rebuilt only after text and font size are both set, since either one changes the room that
    // the number takes.
    Layout::Rebuild(RankText->Owner());
    Layout::Rebuild(ScoreText->Owner());

    Log.Debug("Showing " + data.PlayerName);
    DressPreviewModel(data.HatId, data.UniformId);
}

int PlayerInfoOverlay::GetFontSize(float value) const {
    // The limit itself counts as long: with the default sizes 9,999,999 is drawn at 60 and
    // 10,000,000 at 48.
    return value < LongNumber ? NumberFontSize : LongNumberFontSize;
}

void UpgradesPlayerInfoOverlay::Open(const OverlayParams& parameters) {
    PlayerInfoOverlay::Open(parameters);
    HandleUpgrades(parameters.As<PlayerInfoOverlayParams>().Upgrades);
}

void UpgradesPlayerInfoOverlay::HandleUpgrades(const std::vector<UpgradeData>& upgrades) {
    // The list is optional; without it the card opens with no rows.
    if (UpgradeItemsListElement)
        UpgradeItemsListElement->Initialize(upgrades);
}

int UpgradesPlayerInfoOverlay::GetFontSize(float) const {
    return RankAndScoreFontSize;
}

// The rows go as soon as the closing begins, and the manager hears of the close at once, only once.
void UpgradesPlayerInfoOverlay::Close() {
    if (!IsOpen())
        return;
    OverlayView::Close();
    if (UpgradeItemsListElement)
        UpgradeItemsListElement->Dispose();
    OnClosed();
}

} // namespace Game
