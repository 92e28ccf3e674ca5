#pragma once

#include "engine/scene/Template.h"
#include "screens/params/QuestPanelParams.h"
#include "ui/navigation/PanelView.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Label;
}

namespace Orvanta {
enum class RewardedVideoResult;
}

namespace Game {

class DailyQuest;
class DynamicCurrencyBehaviour;
class QuestProgress;
class RewardedButtonWithFillElement;

/// The daily quests with their bars and rewards, and the time until new ones come. From the menu it shows them as
/// they stand; after a match each row fills from where it stood before, and a full bar pays every completed quest.
class QuestPanel : public Orvanta::PanelView {
public:
    /// The renewal's video was watched.
    static inline Engine::StaticEvent<> Renew;

    Engine::Ref<Engine::Label> RemainingText;
    Engine::Ref<Engine::SceneObject> QuestsContainer;
    Engine::Template RowTemplate; ///< Its root has a `QuestInfoBehaviour`.
    Engine::Ref<RewardedButtonWithFillElement> RenewButton;
    Engine::Ref<DynamicCurrencyBehaviour> CurrencyElement;
    Engine::Ref<Engine::SceneObject> RenewContainer;

    void Open(const Orvanta::PanelParams& parameters) override;
    void Close() override;

    void OkButton();
    void OnRenewClicked();

    void InstantiateQuests(const std::vector<std::shared_ptr<QuestProgress>>& quests);
    void DestroyQuests();
    void ReCreateQuests();

    /// The rows, in the order of the quests.
    const std::vector<Engine::Ref<Engine::SceneObject>>& Rows() const { return _quests; }

    void OnUpdate() override;

private:
    void OnDailyQuestRefreshed(DailyQuest& dailyQuest);
    void OnDailyQuestExpired();
    void OnQuestCompleted(QuestProgress& quest);
    void OnQuestClaimed(QuestProgress& quest);
    void OnPopupOpened(const std::string& contentType);
    void OnPopupClosed(const std::string& contentType);
    void OnAllPopupsClosed();
    void OnVideoFinished(Orvanta::RewardedVideoResult result);
    void OnCoinChanged();

    void Subscribe(bool subscribe);

    std::vector<Engine::Ref<Engine::SceneObject>> _quests;
    std::vector<int> _currentQuestProgresses;
    std::optional<QuestPanelParams> _questPanelParams;
    float _earnedAmountFromMatch = 0.0f;
    float _currentCoins = 0.0f;
    int _changeAmount = 0;
};

} // namespace Game
