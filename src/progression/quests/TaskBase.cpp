/*
 * Writes tasks to JSON and rebuilds them from it. ToJson stores the shared members beside the
 * kind's name, and FromJson looks that name up in a fixed table to find the function that makes
 * the object. Both then leave the flags of a particular kind to its own virtual methods, so a new
 * kind needs an entry in the table as well as those overrides.
 */
#include "progression/quests/TaskBase.h"

#include "data/PlayerData.h"
#include "progression/quests/StoredNumber.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace Game {

using Engine::Json;

namespace {

/// The member that names the kind of a stored task.
constexpr const char* KindMember = "$type";

template <class Task>
std::shared_ptr<TaskBase> Make() {
    return std::make_shared<Task>();
}

/// Every kind that a stored text may name.
constexpr std::pair<std::string_view, std::shared_ptr<TaskBase> (*)()> Kinds[] = {
    {"GenericTask", &Make<GenericTask>},
    {"PlayMatchTask", &Make<PlayMatchTask>},
    {"ScoreGoalTask", &Make<ScoreGoalTask>},
};

} // namespace

// The enums are stored as their numbers, so renumbering them would change the meaning of tasks
// already saved.
Json TaskBase::ToJson() const {
    Json json = Json::Object({{KindMember, KindName()},
                              {"Type", static_cast<int>(Type)},
                              {"TargetValue", static_cast<std::int64_t>(TargetValue)},
                              {"TaskCategory", static_cast<int>(TaskCategory)},
                              {"Difficulty", static_cast<int>(Difficulty)}});
    WriteOwnMembers(json);
    return json;
}

std::optional<std::shared_ptr<TaskBase>> TaskBase::FromJson(const Json& json) {
    const std::optional<std::string> kind = json[KindMember].AsString();
    // A missing kind is an empty optional, which equals no entry of the table, so it ends as an
    // unknown kind does.
    const auto* known = std::ranges::find_if(Kinds, [&](const auto& entry) { return kind == entry.first; });
    if (!json.IsObject() || known == std::end(Kinds))
        return std::nullopt;

    // The last enumerator is the upper bound that keeps the casts below within the enum; one added
    // after it must take its place here.
    const auto type = ReadStoredNumber<int>(json["Type"], static_cast<int>(TaskType::CollectCoin));
    const auto target = ReadStoredNumber<unsigned>(json["TargetValue"]);
    const auto category = ReadStoredNumber<std::uint8_t>(json["TaskCategory"]);
    const auto difficulty = ReadStoredNumber<int>(json["Difficulty"], static_cast<int>(QuestDifficulty::Hard));
    if (!type || !target || !category || !difficulty)
        return std::nullopt;

    // The object is made once the shared numbers have passed, so a rejected text leaves no
    // half-filled task.
    std::shared_ptr<TaskBase> task = known->second();
    task->Type = static_cast<TaskType>(*type);
    task->TargetValue = *target;
    task->TaskCategory = *category;
    task->Difficulty = static_cast<QuestDifficulty>(*difficulty);
    task->ReadOwnMembers(json);
    return task;
}

// Progress on a streak quest climbs to the stored streak, so a streak of 4 carried over from
// before would count toward the new quest at its first win.
void PlayMatchTask::ApplySideEffects() {
    if (RequireStreak)
        PlayerData::Instance().SetQuestWinStreak(0);
}

void PlayMatchTask::WriteOwnMembers(Json& json) const {
    json.Set("RequireWin", RequireWin);
    json.Set("RequireStreak", RequireStreak);
}

void PlayMatchTask::ReadOwnMembers(const Json& json) {
    RequireWin = json["RequireWin"].AsBool().value_or(false);
    RequireStreak = json["RequireStreak"].AsBool().value_or(false);
}

void ScoreGoalTask::WriteOwnMembers(Json& json) const {
    json.Set("RequireSlideShot", RequireSlideShot);
}

void ScoreGoalTask::ReadOwnMembers(const Json& json) {
    RequireSlideShot = json["RequireSlideShot"].AsBool().value_or(false);
}

} // namespace Game
