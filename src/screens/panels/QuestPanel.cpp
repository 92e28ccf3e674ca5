/*
 * Shows a row for each daily quest and a coin counter that can lag behind the real balance. After
 * a match the parameters carry the earlier progress and the coins just earned: rows start from
 * that progress, the counter starts from the balance less those coins, and each claim moves it up.
 * Quest events rebuild all rows from the controller's list. Open and Close attach and detach the
 * same events through Subscribe, while the coin handler is attached when a popup opens and
 * detached when one closes.
 */
#include "screens/panels/QuestPanel.h"

#include "data/PlayerData.h"
#include "engine/core/Math.h"
#include "engine/core/TimeSpan.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "match/GameController.h"
#include "progression/quests/QuestController.h"
#include "screens/elements/quests/QuestInfoBehaviour.h"
#include "services/ads/AdController.h"
#include "services/ads/RewardedButtonWithFillElement.h"
#include "ui/elements/DynamicCurrencyBehaviour.h"
#include "ui/navigation/Nav.h"

#include <fmt/core.h>

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

constexpr const char* CoinStat = "CurrencyAmount";

void ShowBanner() {
    if (const Ref<AdController> ads = AdController::Instance())
        ads->ToggleBannerVisibility(true);
}

} // namespace

void QuestPanel::Open(const PanelParams& parameters) {
    PanelView::Open(parameters);
    RenewContainer->SetActive(true);
    Subscribe(true);

    _questPanelParams = parameters.As<QuestPanelParams>();
    _currentQuestProgresses = _questPanelParams->PreviousProgress;
    _earnedAmountFromMatch = _questPanelParams->EarnedCoin;
    // A change left over from the last opening must not count when the first popup of this one
    // closes.
    _changeAmount = 0;

    // After a match the display leaves out what the match has just paid.
    _currentCoins = PlayerData::Instance().CurrencyAmount() - _earnedAmountFromMatch;
    // With a balance of 130, of which 30 came from the match, the counter starts at 100.
    CurrencyElement->SetCurrency(_currentCoins);

    if (const Ref<QuestController> quests = QuestController::TryInstance())
        InstantiateQuests(quests->CurrentDailyQuestProgresses());
    ShowBanner();
    Nav::Popup()->AllPopupsClosed.Subscribe(this, &QuestPanel::OnAllPopupsClosed);
    IsSuccess = false;
}

void QuestPanel::Close() {
    PanelView::Close();
    Nav::Popup()->AllPopupsClosed.Unsubscribe(this, &QuestPanel::OnAllPopupsClosed);
    Subscribe(false);
    // The panel can close while a popup is still open, and by now OnPopupClosed is detached and
    // can no longer take this handler off.
    PlayerData::Stats()[CoinStat].Changed.Unsubscribe(this, &QuestPanel::OnCoinChanged);
    _earnedAmountFromMatch = 0.0f;
    DestroyQuests();
    OnClosed();
}

void QuestPanel::Subscribe(bool subscribe) {
    // One list of events serves both directions, so an event added below is also let go on
    // closing.
    const auto toggle = [&](auto& event, auto method) {
        if (subscribe)
            event.Subscribe(this, method);
        else
            event.Unsubscribe(this, method);
    };
    if (const Ref<QuestController> quests = QuestController::TryInstance()) {
        toggle(quests->DailyQuestRefreshed, &QuestPanel::OnDailyQuestRefreshed);
        toggle(quests->DailyQuestExpired, &QuestPanel::OnDailyQuestExpired);
        toggle(quests->QuestCompleted, &QuestPanel::OnQuestCompleted);
        toggle(quests->QuestClaimed, &QuestPanel::OnQuestClaimed);
    }
    toggle(Nav::Popup()->Closed, &QuestPanel::OnPopupClosed);
    toggle(Nav::Popup()->Opened, &QuestPanel::OnPopupOpened);
    toggle(RenewButton->VideoFinished, &QuestPanel::OnVideoFinished);
}

void QuestPanel::InstantiateQuests(const std::vector<std::shared_ptr<QuestProgress>>& quests) {
    // Existing rows are kept, so a caller that wants new ones has to call DestroyQuests first, as
    // ReCreateQuests does.
    if (!_quests.empty())
        return;
    // Without parameters, as before the first opening, the panel counts as opened from the menu.
    // OkButton takes it the same way.
    const bool fromMenu = !_questPanelParams || _questPanelParams->FromMenu;
    for (size_t index = 0; index < quests.size(); ++index) {
        const QuestProgress& quest = *quests[index];
        SceneObject& row = RowTemplate.Instantiate(&*QuestsContainer);
        QuestInfoBehaviour& info = row.Require<QuestInfoBehaviour>();

        // A quest that the snapshot before the match does not know starts where it stands.
        const bool known = !fromMenu && index < _currentQuestProgresses.size();
        // Snapshot and quests are matched by index, so both must be in the same order. With a
        // snapshot of {3} and two quests whose DisplayProgress is 5 and 2, the first row goes from
        // 3 to 5, and the second starts and ends at 2.
        const int target = static_cast<int>(known ? quest.Task->TargetValue : quest.DisplayTarget());
        const int start = known ? _currentQuestProgresses[index] : static_cast<int>(quest.DisplayProgress());
        info.SetInitialValues(quest.Id, target, start, static_cast<int>(quest.Reward));
        info.SetFinalValues(static_cast<int>(quest.DisplayProgress()), static_cast<int>(quest.DisplayTarget()));
        info.ToggleRewardClaimContainers(quest.IsClaimed);
        _quests.emplace_back(&row);
    }
}

void QuestPanel::DestroyQuests() {
    for (const Ref<SceneObject>& row : _quests) {
        if (row) {
            row->SetActive(false);
            row->Destroy();
        }
    }
    _quests.clear();
}

void QuestPanel::ReCreateQuests() {
    DestroyQuests();
    if (const Ref<QuestController> quests = QuestController::TryInstance())
        InstantiateQuests(quests->CurrentDailyQuestProgresses());
}

void QuestPanel::OnUpdate() {
    const Ref<QuestController> quests = QuestController::TryInstance();
    const TimeSpan left = TimeSpan::FromSeconds(quests ? std::max(quests->CurrentQuestTimer(), 0.0) : 0.0);
    Localization::SetParameter("REFRESHTIME",
                               fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds()));
    RemainingText->SetText(Localization::Translate("InGameTextsFetch/NewQuestsInText"));
}

void QuestPanel::OkButton() {
    if (_questPanelParams && !_questPanelParams->FromMenu)
        ClosePanel();
    else
        Nav::Panel()->ChangePanel(GameController::GetMainMenuPanelParams(0));
}

void QuestPanel::OnRenewClicked() {
    RenewButton->OnClicked();
}

void QuestPanel::OnVideoFinished(RewardedVideoResult result) {
    // Other results are ignored. Renew only announces the watched video; the rows change when the
    // controller raises DailyQuestRefreshed.
    if (result == RewardedVideoResult::Watched)
        Renew.Raise();
}

void QuestPanel::OnDailyQuestRefreshed(DailyQuest& /*dailyQuest*/) {
    ReCreateQuests();
}

void QuestPanel::OnDailyQuestExpired() {
    ReCreateQuests();
}

void QuestPanel::OnQuestCompleted(QuestProgress& /*quest*/) {
    ReCreateQuests();
}

// Each claim counts on from where the one before it stopped.
void QuestPanel::OnQuestClaimed(QuestProgress& quest) {
    // Puts the counter where the claim before should have ended, even if it is still counting.
    // From 100, claims of 20 and 30 run from 100 to 120 and then from 120 to 150.
    CurrencyElement->SetCurrency(_currentCoins);
    _currentCoins += static_cast<float>(quest.Reward);
    CurrencyElement->UpdateCurrency(_currentCoins);
}

void QuestPanel::OnPopupOpened(const std::string& /*contentType*/) {
    PlayerData::Stats()[CoinStat].Changed.Subscribe(this, &QuestPanel::OnCoinChanged);
}

void QuestPanel::OnCoinChanged() {
    // Rounded to whole coins, so a difference of 0.4 gives 0 and does not count as a gain.
    _changeAmount = Math::RoundToInt(PlayerData::Instance().CurrencyAmount() - _currentCoins);
}

void QuestPanel::OnPopupClosed(const std::string& /*contentType*/) {
    PlayerData::Stats()[CoinStat].Changed.Unsubscribe(this, &QuestPanel::OnCoinChanged);
    // A loss or no change leaves the counter alone. After a gain it shows the new balance, still
    // without the match's coins: 140 with 30 earned shows 110.
    if (_changeAmount > 0)
        CurrencyElement->SetCurrency(PlayerData::Instance().CurrencyAmount() - _earnedAmountFromMatch);
}

void QuestPanel::OnAllPopupsClosed() {
    ShowBanner();
}

} // namespace Game
