/*
 * Runs the daily quests from loading to payout. `Initialize` connects to the task handlers, then
 * takes up the stored set or draws a new one. The handlers advance the quests and report back, and
 * this class passes that on as its own events, saves, and replaces the set when its time is up or
 * a renewal is asked for. The current set and the handlers share the same quest objects, so a set
 * has to be taken out of the handlers before another takes its place.
 */
#include "progression/quests/QuestController.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "data/stats/PlayerStats.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "framework/CollectionUtility.h"
#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"
#include "match/GameBaseController.h"
#include "match/GameController.h"
#include "screens/panels/QuestPanel.h"

#include <set>
#include <typeinfo>

namespace Game {

using namespace Engine;
using Orvanta::GameBaseController;

namespace {

const Orvanta::OrvLog Log{"QuestController", Orvanta::DebugLevels::Warning};

/// Draws that may find a category already taken before one is free; far more than a collection ever needs.
constexpr int MaxDraws = 1000;

// A full day from the moment of the call, not until midnight: a set drawn at 15:00 UTC ends at
// 15:00 UTC the next day.
DateTime OneDayFromNow() {
    return DateTime::UtcNow() + TimeSpan::FromDays(1);
}

} // namespace

TaskUtilities::Handlers& QuestController::TaskHandlers() {
    if (!_taskHandlers) {
        _taskHandlers = TaskUtilities::CreateTaskHandlers();
        Log.Debug(fmt::format("Fetch {} task handlers.", _taskHandlers->size()));
    }
    return *_taskHandlers;
}

// The list is a copy, so a caller can walk it while the set is replaced; the quests in it are the
// live ones.
std::vector<std::shared_ptr<QuestProgress>> QuestController::CurrentDailyQuestProgresses() const {
    return _currentDailyQuest ? _currentDailyQuest->Quests : std::vector<std::shared_ptr<QuestProgress>>{};
}

void QuestController::OnStart() {
    _timerEnabled = true;
    QuestPanel::Renew.Subscribe(this, &QuestController::OnRenew);
    GameBaseController::ApplicationQuit.Subscribe(this, &QuestController::OnApplicationQuitting);
    GameBaseController::FocusStateChanged.Subscribe(this, &QuestController::OnFocusStateChanged);
    GameBaseController::PauseStateChanged.Subscribe(this, &QuestController::OnPauseStateChanged);
}

void QuestController::Initialize() {
    // Only the first call has an effect. A second would subscribe again, doubling the reports, and
    // start another saving loop.
    if (std::exchange(_initialized, true))
        return;
    // Connected before any quest is registered, so that no progress goes unreported.
    for (auto& [type, handler] : TaskHandlers()) {
        handler->TaskProgessMade.Subscribe(this, &QuestController::OnTaskProgressMade);
        handler->TasksProcessed.Subscribe(this, &QuestController::OnTasksProcessed);
    }

    // A stored quest that cannot be read counts as none, and is replaced.
    _currentDailyQuest = PlayerData::Instance().DailyQuest();
    Log.Debug("Daily Quest is read from PlayerData");
    if (!_currentDailyQuest || _currentDailyQuest->IsExpired()) {
        Log.Debug(std::string("Daily Quest in PlayerData ") +
                  (_currentDailyQuest ? "is expired." : "does not exist or corrupted.") + " Will be replaced.");
        // An expired set is still in `_currentDailyQuest` here, so its completed quests are paid
        // before it goes. No handler has its quests yet, and taking them out changes nothing.
        ReplaceDailyQuest(GameConfig::Instance().DailyQuestCount, OneDayFromNow());
    } else {
        // The parameter is taken by value, so the set has left the member before
        // `RegisterDailyQuest` assigns it back.
        RegisterDailyQuest(std::move(*_currentDailyQuest));
    }
    Orvanta::CoroutineController::StartCoroutine(SaveRegularly());
}

Routine QuestController::SaveRegularly() {
    const Ref<QuestController> self(this);
    while (true) {
        // The interval is read anew in each round, so a changed setting counts from the next wait
        // on.
        co_await Seconds(GameConfig::Instance().MinQuestSaveInterval);
        // The controller can be gone after the wait, so the reference is tested before it is used
        // again.
        if (!self)
            co_return;
        self->SaveQuestProgress();
    }
}

void QuestController::ReplaceDailyQuest(int questCount, DateTime expiresOn) {
    if (_currentDailyQuest) {
        // Completed rewards are paid, never lost.
        ClaimRewards();
        // Has to follow the claim, since it empties the member from which `ClaimRewards` reads.
        UnregisterDailyQuest();
    }
    Log.Debug(fmt::format("Adding {} new quests.", questCount));

    const bool easyOnly = GameConfig::Instance().EasyQuests;
    std::vector<std::shared_ptr<QuestProgress>> quests;
    std::set<std::uint8_t> takenCategories;
    for (int slot = 0; slot < questCount; ++slot) {
        // Unless only easy quests are wanted, the slot number is the difficulty: slot 0 takes the
        // one with value 0, slot 1 the one with value 1. A slot whose difficulty has no list stays
        // empty.
        const auto difficulty = easyOnly ? QuestDifficulty::Easy : static_cast<QuestDifficulty>(slot);
        const QuestCollection::Infos* infos = Collection.GetCollection(difficulty);
        // Finds out first whether a draw can succeed at all, which spares a hopeless slot its 1000
        // draws.
        const bool anyFree = infos && std::ranges::any_of(*infos, [&](const auto& info) {
                                 return !takenCategories.contains(info->TaskCategory);
                             });
        std::shared_ptr<QuestProgress> quest;
        // Draws again while the category is taken. If the list holds categories 1, 1 and 2 and an
        // earlier slot took 1, only the third entry is kept.
        for (int draw = 0; anyFree && draw < MaxDraws && !quest; ++draw) {
            quest = GetRandomQuest(difficulty);
            if (quest && takenCategories.contains(quest->Task->TaskCategory))
                quest.reset();
        }
        if (!quest) {
            // A collection without a free category would keep the draw going for ever.
            Log.Error(fmt::format("No quest of a free category for slot {}; it stays empty.", slot));
            // The set can therefore end up with fewer quests than asked for.
            continue;
        }
        Log.Debug(fmt::format("Add {} quest.", static_cast<int>(quest->Task->Type)));
        takenCategories.insert(quest->Task->TaskCategory);
        // Applied only to the quest that is kept, so that rejected draws leave no trace.
        quest->Task->ApplySideEffects();
        quests.push_back(std::move(quest));
    }

    DailyQuest dailyQuest;
    dailyQuest.Quests = std::move(quests);
    dailyQuest.ExpiresOn = JsonDateTime::FromDateTime(expiresOn);
    RegisterDailyQuest(std::move(dailyQuest));
}

std::shared_ptr<QuestProgress> QuestController::GetRandomQuest(QuestDifficulty difficulty) const {
    const QuestCollection::Infos* infos = Collection.GetCollection(difficulty);
    if (!infos || infos->empty())
        return nullptr;
    const std::shared_ptr<const BaseQuestInfo> info = CollectionUtility::GetRandomElement(*infos);
    Log.Debug(fmt::format("Creating random quest. {}, {}", info->DescriptionKey, static_cast<int>(info->Type())));
    return TaskUtilities::CreateQuestProgress(*info);
}

void QuestController::RegisterDailyQuest(DailyQuest dailyQuest) {
    _currentDailyQuest = std::move(dailyQuest);
    // Seconds to the end, 5400 when it is 90 minutes away. `OnUpdate` counts this number down and
    // does not look at the calendar again.
    _currentQuestTimer = (_currentDailyQuest->ExpiresOn.ToDateTime() - DateTime::UtcNow()).TotalSeconds();
    // Stored at once, so that a new set is kept even if it never makes progress.
    PlayerData::Instance().SetDailyQuest(*_currentDailyQuest);
    ForEachHandlerOf(*_currentDailyQuest, true);
    for (const auto& quest : _currentDailyQuest->Quests)
        Log.Debug("New Quest: " + quest->ToString());
}

void QuestController::UnregisterDailyQuest() {
    if (!_currentDailyQuest)
        return;
    // The local set keeps the quests alive while the handlers let go of them. They must be the
    // same objects, because `RemoveTask` goes by address.
    const DailyQuest old = std::move(*_currentDailyQuest);
    _currentDailyQuest.reset();
    Log.Debug("Unregistered current daily quest");
    ForEachHandlerOf(old, false);
}

void QuestController::ForEachHandlerOf(const DailyQuest& dailyQuest, bool add) {
    TaskUtilities::Handlers& handlers = TaskHandlers();
    for (const std::shared_ptr<QuestProgress>& quest : dailyQuest.Quests) {
        const auto handler = handlers.find(quest->Task->Type);
        // A quest without a handler stays in the set but gets no progress from here; the others
        // are still served.
        if (handler == handlers.end()) {
            Log.Error(add ? fmt::format("{} does not have a compatible handler. type: {} reflectionType: {}", quest->Id,
                                        static_cast<int>(quest->Task->Type), quest->Task->KindLabel())
                          : fmt::format("{} does not have a compatible handler.", quest->Id));
            continue;
        }
        if (add)
            handler->second->AddTask(quest);
        else
            handler->second->RemoveTask(*quest);
    }
}

void QuestController::ClaimRewards() {
    if (!_currentDailyQuest)
        return;
    // A listener may complete another quest; each pass pays what is claimable then, until nothing is.
    for (bool paid = true; paid && _currentDailyQuest;) {
        // If paying the second quest makes a listener complete the first, the next pass pays the
        // first, and the pass after that finds nothing and ends the loop.
        paid = false;
        // Walks a copy, because a listener may replace the set and with it the list.
        const std::vector<std::shared_ptr<QuestProgress>> quests = _currentDailyQuest->Quests;
        for (const std::shared_ptr<QuestProgress>& quest : quests) {
            if (!quest->IsCompleted() || quest->IsClaimed)
                continue;
            // Marked, paid and stored together, so that a reward is neither lost nor paid twice.
            quest->IsClaimed = true;
            // Without a game controller the coins are added directly to the currency in the player
            // data.
            if (const Ref<GameController> game = GameController::TryInstance())
                game->AddCoin(static_cast<float>(quest->Reward));
            else
                PlayerData::Instance().SetCurrencyAmount(PlayerData::Instance().CurrencyAmount() +
                                                         static_cast<float>(quest->Reward));
            SaveQuestProgress();
            paid = true;
            // Raised after marking and saving, so a listener that claims again finds this quest
            // already claimed.
            QuestClaimed.Raise(*quest);
            if (!_currentDailyQuest)
                break;
        }
    }
}

void QuestController::SaveQuestProgress() {
    // Only the quests depend on a current set; the changed stats are saved in any case.
    if (_currentDailyQuest)
        PlayerData::Instance().SetDailyQuest(*_currentDailyQuest);
    Orvanta::PlayerStats::SaveDirtyStats();
    _lastSavedTime = DateTime::UtcNow();
}

void QuestController::OnTaskProgressMade(TaskProgress& task, unsigned previousProgress) {
    // The cast is not checked at run time. It relies on the handlers holding nothing but quests,
    // which is what `ForEachHandlerOf` gives them.
    auto& quest = static_cast<QuestProgress&>(task);
    TaskProgressMade.Raise(quest, previousProgress);
    if (quest.IsCompleted())
        QuestCompleted.Raise(quest);
}

void QuestController::OnTasksProcessed() {
    if (!_currentDailyQuest)
        return;
    // Completed quests stop counting.
    TaskUtilities::Handlers& handlers = TaskHandlers();
    // Runs after the handler's walk, so a quest leaves its handler only when the event has been
    // applied to all tasks.
    for (const std::shared_ptr<QuestProgress>& quest : _currentDailyQuest->Quests) {
        if (!quest->IsCompleted())
            continue;
        if (const auto handler = handlers.find(quest->Task->Type); handler != handlers.end())
            handler->second->RemoveTask(*quest);
    }
    // With the last quest completed, the handlers have been emptied above. A handler without tasks
    // does not raise `TasksProcessed`, so later events do not repeat this.
    if (_currentDailyQuest->IsCompleted())
        DailyQuestCompleted.Raise(*_currentDailyQuest);
    const double sinceSave = (DateTime::UtcNow() - _lastSavedTime).TotalSeconds();
    // Keeps frequent events from saving each time: with an interval of 30 seconds and a save 12
    // seconds ago, nothing is written now, and a later event or the regular loop does it.
    if (sinceSave > GameConfig::Instance().MinQuestSaveInterval)
        SaveQuestProgress();
}

void QuestController::OnUpdate() {
    if (!_timerEnabled || !_currentDailyQuest)
        return;
    // Unscaled time, so that slowing or stopping the game's time does not delay the end.
    _currentQuestTimer -= static_cast<double>(Time::UnscaledDeltaTime());
    if (_currentQuestTimer > 0.0)
        return;
    Log.Debug("Daily Quest expired");
    // Registering the new set also sets the timer again, so the expiry does not repeat in the next
    // frame. The event comes afterwards, when listeners already find the new set.
    ReplaceDailyQuest(GameConfig::Instance().DailyQuestCount, OneDayFromNow());
    DailyQuestExpired.Raise();
}

void QuestController::OnRenew() {
    // Before `Initialize` the handlers are not connected and the stored set is not read, so a
    // renewal then would overwrite that set unpaid.
    if (!_initialized)
        return;
    ReplaceDailyQuest(GameConfig::Instance().DailyQuestCount, OneDayFromNow());
    if (_currentDailyQuest)
        DailyQuestRefreshed.Raise(*_currentDailyQuest);
}

// Pause and loss of focus both save, since a mobile system may end an app in the background
// without a quit event.
void QuestController::OnPauseStateChanged(bool paused) {
    if (paused)
        SaveQuestProgress();
}

void QuestController::OnFocusStateChanged(bool hasFocus) {
    if (!hasFocus)
        SaveQuestProgress();
}

void QuestController::OnApplicationQuitting() {
    SaveQuestProgress();
}

void QuestController::OnDestroy() {
    QuestPanel::Renew.Unsubscribe(this, &QuestController::OnRenew);
    // Reads the member instead of calling `TaskHandlers`, which would create handlers just to
    // dispose of them.
    if (_taskHandlers) {
        for (auto& [type, handler] : *_taskHandlers)
            handler->Dispose();
    }
    GameBaseController::ApplicationQuit.Unsubscribe(this, &QuestController::OnApplicationQuitting);
    GameBaseController::FocusStateChanged.Unsubscribe(this, &QuestController::OnFocusStateChanged);
    GameBaseController::PauseStateChanged.Unsubscribe(this, &QuestController::OnPauseStateChanged);
}

} // namespace Game
