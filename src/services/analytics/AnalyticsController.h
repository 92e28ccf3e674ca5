#pragma once

#include "framework/Singleton.h"
#include "services/analytics/OrvAnalyticsController.h"

#include <string>

namespace Game {

class QuestProgress;
class TutorialElement;
struct MatchStatistics;
struct UpgradeData;
struct CustomizationItemData;

/// Turns the game's own moments into analytics events: the end of a match, a new level, a completed quest, an
/// upgrade, an unlocked item, the screens that were opened, the special offer's button and the tutorials' steps.
class AnalyticsController : public Orvanta::OrvAnalyticsController {
public:
    static AnalyticsController& Instance() { return Engine::Global<AnalyticsController>(); }

    void Initialize() override;
    void Destroy() override;

    void OnMatchFinished(const MatchStatistics& statistics);
    void OnLevelChanged();
    void OnQuestCompleted(QuestProgress& quest);
    void OnStatUpgrade(const UpgradeData& upgradedFrom, const UpgradeData& upgradedTo);
    void OnItemUnlocked(Engine::Ref<CustomizationItemData> item);
    void OnPanelOpened(const std::string& contentType);
    void OnPopupOpened(const std::string& contentType);
    void OnOverlayOpened(const std::string& contentType);
    void OnStarterPackButtonElementClicked();
    void OnTutorialCompleted(TutorialElement& tutorial);

private:
    void SubscribeWhenInitialized();
    bool _isWatchingScreens = false;
};

} // namespace Game
