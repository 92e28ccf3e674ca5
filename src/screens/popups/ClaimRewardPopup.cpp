/*
 * Shows one reward and credits its coins on the way out. OpenPopup keeps the parameters, starts
 * the entrance and fills the texts; Close pays before it tears the popup down. A change of
 * language rebuilds the texts through InitializePopup with the same parameters, and the _params
 * and _paid fields together keep that from paying twice.
 */
#include "screens/popups/ClaimRewardPopup.h"

#include "backend/rewards/OrvRewardsController.h"
#include "data/rewards/LeagueReward.h"
#include "engine/text/Localization.h"
#include "framework/NumberExtensions.h"
#include "match/GameController.h"
#include "screens/popups/RewardEntrance.h"
#include "ui/navigation/GameRewardPopupParams.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

constexpr const char* GlobalLeagueCompleted = "Popups/GlobalLeagueCompleted";
constexpr const char* RegionalLeagueCompleted = "Popups/RegionalLeagueCompleted";
constexpr const char* LeagueCompletedTextKey = "LeagueTexts/LeagueEndText";
constexpr const char* LeagueRankTextKey = "LeagueTexts/LeagueRankText";
constexpr const char* NotificationTitleTextKey = "InGameTextsFetch/GetRewardText";
constexpr const char* NotificationMessageTextKey = "PushNotifications/PushNotificationRewardMessage";

constexpr int NotificationSource = 0;
constexpr int LeagueSource = 1;

// Null unless the parameters are the game's own type and carry replacement texts; both text
// getters try this first.
const PopupTextViewContent* OverrideOf(const OrvRewardPopupParams& parameters) {
    const auto* game = parameters.TryAs<GameRewardPopupParams>();
    return game && game->ContentOverride ? &*game->ContentOverride : nullptr;
}

} // namespace

bool ClaimRewardPopup::OpenPopup(SharedPopupParams parameters) {
    // The shared pointer keeps the parameters alive while _params points at them.
    _parameters = parameters;
    ResetAnimation();
    PopupView::Open(*parameters);
    Localization::Applied.Unsubscribe(this, &ClaimRewardPopup::OnLocalize);
    Localization::Applied.Subscribe(this, &ClaimRewardPopup::OnLocalize);
    SetCloseButtonVisibility(false);
    // Kept so that Close can kill an entrance that is still running; WhileAlive drops the callback
    // if the popup is gone by then.
    _entrance = PlayRewardEntrance(Owner(), *parameters, WhileAlive(this, [this] { FinishOpening(); }));
    InitializePopup(parameters->As<OrvRewardPopupParams>());
    return true;
}

void ClaimRewardPopup::InitializePopup(const OrvRewardPopupParams& parameters) {
    OrvRewardPopupBase::InitializePopup(parameters);
    // Only parameters at a new address make a reward payable. OnLocalize passes the current ones
    // again and leaves _paid alone, while Close clears _params, so even the same parameters count
    // as new at the next opening.
    if (_params != &parameters)
        _paid = false;
    _params = &parameters;
}

// Every way out pays: the claim button, the close button and the back key all end here.
void ClaimRewardPopup::Close() {
    if (!IsOpen())
        return;
    // Paying comes first, because it reads CurrentReward, which belongs to the base that is closed
    // below.
    Pay();
    _entrance.Kill();
    OrvRewardPopupBase::Close();
    Localization::Applied.Unsubscribe(this, &ClaimRewardPopup::OnLocalize);
    _params = nullptr;
}

void ClaimRewardPopup::Pay() {
    const std::optional<RewardData>& current = CurrentReward();
    // The exchange marks the reward as paid before anything else is checked, so a second call
    // returns here even if the first found no reward.
    if (std::exchange(_paid, true) || !current)
        return;
    // A pending entry with the same id takes precedence over the copy that the popup holds, so an
    // amount changed since opening is the one paid.
    const RewardData* stored = OrvRewardsController::FindPending(current->GetId());
    const RewardData& reward = stored ? *stored : *current;
    if (!reward.CustomReward)
        return;
    float coins = 0;
    // Only "soft" amounts count as coins, and several are summed: 200 and 50 add 250. Other kinds
    // are passed over.
    for (const auto& [kind, amount] : reward.CustomReward->Enumerate()) {
        if (kind == "soft")
            coins += static_cast<float>(amount);
    }
    GameController::Instance()->AddCoin(coins);
}

void ClaimRewardPopup::OnLocalize() {
    if (!_params)
        return;
    // The old views go first, since InitializePopup sets the reward up again.
    DisposeRewardViews();
    InitializePopup(*_params);
}

const RewardData& ClaimRewardPopup::ShownReward(const OrvRewardPopupParams& parameters) const {
    const std::optional<RewardData>& current = CurrentReward();
    return current ? *current : parameters.Reward();
}

std::string ClaimRewardPopup::GetTitleText(const OrvRewardPopupParams& parameters) {
    if (const PopupTextViewContent* content = OverrideOf(parameters))
        return content->Title;
    const RewardData& reward = ShownReward(parameters);
    if (reward.SourceType == NotificationSource)
        return Localization::Translate(NotificationTitleTextKey);
    // Both the type and the source must match; a league prize from another source gets the general
    // title. A null CustomReward casts to null and ends there too.
    if (const auto* league = dynamic_cast<const LeagueReward*>(reward.CustomReward.get());
        league && reward.SourceType == LeagueSource)
        return GetLeagueName(league->Mode());
    return Localization::Translate("Popups/YouEarned");
}

std::string ClaimRewardPopup::GetMessageText(const OrvRewardPopupParams& parameters) {
    if (const PopupTextViewContent* content = OverrideOf(parameters))
        return content->Message;
    const RewardData& reward = ShownReward(parameters);
    if (reward.SourceType == NotificationSource)
        return Localization::Translate(NotificationMessageTextKey);
    // A prize without a rank, which reads as 0, is not said to be for "place 0".
    if (const auto* league = dynamic_cast<const LeagueReward*>(reward.CustomReward.get());
        league && reward.SourceType == LeagueSource && league->Rank() > 0) {
        // Has to be set before the translation that uses it; rank 3 is passed as "3".
        Localization::SetParameter("Rank", std::to_string(league->Rank()));
        return Localization::Translate(LeagueRankTextKey);
    }
    return Localization::Translate("Popups/YouEarned");
}

// A mode outside 0 to 2 gets the general reward title.
std::string ClaimRewardPopup::GetLeagueName(int mode) {
    switch (mode) {
    case 2: return Localization::Translate(LeagueCompletedTextKey);
    case 1: return Localization::Translate(RegionalLeagueCompleted);
    case 0: return Localization::Translate(GlobalLeagueCompleted);
    default: return Localization::Translate("Popups/Reward");
    }
}

// Shapes the text alone: Pay sums the amounts itself and does not use this value.
std::string ClaimRewardPopup::GetRewardFormatted(int reward) {
    return NumberExtensions::GetFormattedValue(static_cast<float>(NumberExtensions::FloorToHundreds(reward)));
}

} // namespace Game
