#pragma once

#include "engine/core/DateTime.h"
#include "engine/ui/Sprites.h"
#include "framework/SingletonBehaviour.h"
#include "progression/quests/DailyQuest.h"
#include "progression/quests/QuestInfo.h"
#include "progression/quests/TaskUtilities.h"

#include <map>
#include <optional>
#include <string>

namespace Engine {
class Routine;
}

namespace Game {

/// Runs the daily quests: three quests of different categories, one of each difficulty, that the player's play
/// advances and that pay coins; when they run out after a day, or the player renews them, new ones take their place.
class QuestController : public Orvanta::SingletonBehaviour<QuestController> {
public:
    Engine::Event<QuestProgress&> QuestCompleted;
    Engine::Event<QuestProgress&> QuestClaimed; ///< Its reward has been paid.
    Engine::Event<DailyQuest&> DailyQuestCompleted;
    Engine::Event<> DailyQuestExpired;                        ///< It ran out and has been replaced.
    Engine::Event<DailyQuest&> DailyQuestRefreshed;           ///< The player renewed it.
    Engine::Event<QuestProgress&, unsigned> TaskProgressMade; ///< With the progress before.

    /// What can be drawn; set with the scene.
    QuestCollection Collection;

    /// The quests' pictures, by quest id.
    std::map<std::string, Engine::SpritePtr> QuestIcons;

    /// Reads the stored daily quest, or makes a new one, and starts saving regularly.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

    /// Pays what is complete, then draws `questCount` quests that run out at `expiresOn`.
    void ReplaceDailyQuest(int questCount, Engine::DateTime expiresOn);
    void RegisterDailyQuest(DailyQuest dailyQuest);
    void UnregisterDailyQuest();

    /// A quest of a random configuration of that difficulty; none when it has none.
    std::shared_ptr<QuestProgress> GetRandomQuest(QuestDifficulty difficulty) const;

    /// Pays every completed quest that is not paid yet, and saves that at once.
    void ClaimRewards();

    /// Stores the daily quest, and every other changed stat with it.
    void SaveQuestProgress();

    void ToggleTimer(bool enabled) { _timerEnabled = enabled; }

    /// None before the initialisation, and while the quests are off.
    DailyQuest* CurrenDailyQuest() { return _currentDailyQuest ? &*_currentDailyQuest : nullptr; }
    const DailyQuest* CurrenDailyQuest() const { return _currentDailyQuest ? &*_currentDailyQuest : nullptr; }

    /// The current daily quest's quests, empty without one.
    std::vector<std::shared_ptr<QuestProgress>> CurrentDailyQuestProgresses() const;

    /// Seconds until the daily quest runs out.
    double CurrentQuestTimer() const { return _currentQuestTimer; }

    TaskUtilities::Handlers& TaskHandlers();

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnTaskProgressMade(TaskProgress& task, unsigned previousProgress);
    void OnTasksProcessed();
    void OnRenew();
    void OnPauseStateChanged(bool paused);
    void OnFocusStateChanged(bool hasFocus);
    void OnApplicationQuitting();
    Engine::Routine SaveRegularly();

    void ForEachHandlerOf(const DailyQuest& dailyQuest, bool add);

    std::optional<TaskUtilities::Handlers> _taskHandlers;
    std::optional<DailyQuest> _currentDailyQuest;
    double _currentQuestTimer = 0.0;
    bool _timerEnabled = false;
    bool _initialized = false;
    Engine::DateTime _lastSavedTime = Engine::DateTime::Min();
};

} // namespace Game
