/*
 * Builds quest templates from the configuration's JSON, and from a template the task that a drawn
 * quest will carry. Parse passes each difficulty's list to ReadInfos, which has MakeInfo choose
 * the class and read its flags, then checks and copies the shared values. The difficulty comes
 * from the list, not from the entry. A bad entry costs only itself; the rest of its list is still
 * read.
 */
#include "progression/quests/QuestInfo.h"

#include "engine/core/Json.h"
#include "framework/OrvLog.h"
#include "progression/quests/StoredNumber.h"

namespace Game {

using Engine::Json;

namespace {

const Orvanta::OrvLog Log{"QuestCollection", Orvanta::DebugLevels::Warning};

// Null for a type it does not know, which ReadInfos treats as an unreadable entry. A missing flag
// counts as false, the less strict form of the quest.
std::shared_ptr<BaseQuestInfo> MakeInfo(std::string_view type, const Json& entry) {
    if (type == "ScoreGoal") {
        auto info = std::make_shared<ScoreGoalQuestInfo>();
        info->RequireSlideShot = entry["RequireSlideShot"].AsBool().value_or(false);
        return info;
    }
    if (type == "PlayMatch") {
        auto info = std::make_shared<PlayMatchQuestInfo>();
        info->RequireWin = entry["RequireWin"].AsBool().value_or(false);
        info->RequireStreak = entry["RequireStreak"].AsBool().value_or(false);
        return info;
    }
    if (type == "KnockDown")
        return std::make_shared<KnockDownQuestInfo>();
    if (type == "StealBall")
        return std::make_shared<StealBallQuestInfo>();
    if (type == "CollectCoin")
        return std::make_shared<CollectCoinsQuestInfo>();
    return nullptr;
}

QuestCollection::Infos ReadInfos(const Json& entries, QuestDifficulty difficulty) {
    QuestCollection::Infos infos;
    for (const Json& entry : entries.Items()) {
        const std::string id = entry["Id"].AsString().value_or("");
        std::shared_ptr<BaseQuestInfo> info = MakeInfo(entry["Type"].AsString().value_or(""), entry);
        // An absent number reads as 0, so an entry without a target falls to the zero check below,
        // while one without a category or progress is accepted with 0. A category of 256 does not
        // fit its byte and reads as none.
        const std::optional<unsigned> target = ReadStoredNumber<unsigned>(entry["Target"]);
        const std::optional<std::uint8_t> category = ReadStoredNumber<std::uint8_t>(entry["Category"]);
        const std::optional<unsigned> progress = ReadStoredNumber<unsigned>(entry["Progress"]);
        // A target of 0 would make the quest complete from the start, since a progress of 0
        // already reaches it.
        if (!info || id.empty() || !target || *target == 0 || !category || !progress) {
            Log.Error("A quest that cannot be read is left out: " + entry.ToText());
            continue;
        }
        info->DescriptionKey = id;
        info->TargetValue = *target;
        info->TaskCategory = *category;
        info->Difficulty = difficulty;
        info->Progress = *progress;
        infos.push_back(std::move(info));
    }
    return infos;
}

} // namespace

std::shared_ptr<TaskBase> ScoreGoalQuestInfo::CreateTaskBase() const {
    // Like the play-match task, it keeps the easy difficulty whatever the collection.
    auto task = std::make_shared<ScoreGoalTask>();
    task->TaskCategory = TaskCategory;
    task->TargetValue = TargetValue;
    task->RequireSlideShot = RequireSlideShot;
    return task;
}

std::shared_ptr<TaskBase> PlayMatchQuestInfo::CreateTaskBase() const {
    auto task = std::make_shared<PlayMatchTask>();
    task->TaskCategory = TaskCategory;
    task->TargetValue = TargetValue;
    task->RequireStreak = RequireStreak;
    task->RequireWin = RequireWin;
    return task;
}

QuestCollection QuestCollection::Parse(const Json& json) {
    QuestCollection collection;
    collection.Easy = ReadInfos(json["Easy"], QuestDifficulty::Easy);
    collection.Medium = ReadInfos(json["Medium"], QuestDifficulty::Medium);
    collection.Hard = ReadInfos(json["Hard"], QuestDifficulty::Hard);
    return collection;
}

// The pointer leads into this collection, so it must not outlive it.
const QuestCollection::Infos* QuestCollection::GetCollection(QuestDifficulty difficulty) const {
    switch (difficulty) {
    case QuestDifficulty::Easy: return &Easy;
    case QuestDifficulty::Medium: return &Medium;
    case QuestDifficulty::Hard: return &Hard;
    }
    return nullptr;
}

} // namespace Game
