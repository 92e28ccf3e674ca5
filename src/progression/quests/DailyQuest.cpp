/*
 * Answers how far the day's quests are done and whether they are over, and converts them to JSON
 * text and back. `ToText` and `Parse` are a pair, so a key changed in one has to change in the
 * other. Reading is all or nothing: a single unreadable quest makes the whole text unreadable,
 * while a missing quest id or claim mark takes a default.
 */
#include "progression/quests/DailyQuest.h"

#include "progression/quests/StoredNumber.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

using Engine::DateTime;
using Engine::Json;

namespace {

// A quest's own end is stored as a bare tick count, unlike the end of the whole day, which is an
// object.
Json WriteQuest(const QuestProgress& quest) {
    return Json::Object({{"Id", quest.Id},
                         {"ExpiresOn", quest.ExpiresOn.Ticks},
                         {"IsClaimed", quest.IsClaimed},
                         {"Reward", static_cast<std::int64_t>(quest.Reward)},
                         {"Progress", static_cast<std::int64_t>(quest.Progress)},
                         {"Task", quest.Task ? quest.Task->ToJson() : Json()}});
}

std::optional<std::shared_ptr<QuestProgress>> ReadQuest(const Json& json) {
    std::optional<std::shared_ptr<TaskBase>> task = TaskBase::FromJson(json["Task"]);
    const std::optional<std::int64_t> expiresOn = json["ExpiresOn"].AsLong();
    const std::optional<unsigned> reward = ReadStoredQuestReward(json["Reward"]);
    const std::optional<unsigned> progress = ReadStoredNumber<unsigned>(json["Progress"]);
    // The ticks are checked before a time is made of them; a negative count or one past the latest
    // time rejects the quest.
    const bool isTime = expiresOn && *expiresOn >= 0 && *expiresOn <= DateTime::Max().Ticks;
    if (!task || !isTime || !reward || !progress)
        return std::nullopt;

    auto quest = std::make_shared<QuestProgress>();
    quest->Task = std::move(*task);
    // Progress and target go through one call and both results are written back, so that the quest
    // and its task hold a matching pair.
    const HeldQuestProgress held = HoldQuestProgress(*progress, quest->Task->TargetValue);
    quest->Progress = held.Progress;
    quest->Task->TargetValue = held.Target;
    quest->Id = json["Id"].AsString().value_or("");
    quest->ExpiresOn = DateTime{*expiresOn};
    quest->IsClaimed = json["IsClaimed"].AsBool().value_or(false);
    quest->Reward = *reward;
    return quest;
}

} // namespace

bool DailyQuest::IsExpired() const {
    // The comparison is strict: at the exact tick of the end the quests still count.
    return ExpiresOn.ToDateTime() < DateTime::UtcNow();
}

bool DailyQuest::IsCompleted() const {
    return std::ranges::all_of(Quests, [](const auto& quest) { return quest->IsCompleted(); });
}

int DailyQuest::CompletedQuestCount() const {
    return static_cast<int>(std::ranges::count_if(Quests, [](const auto& quest) { return quest->IsCompleted(); }));
}

// With three quests, two of them completed and one of those claimed, the result is 1.
int DailyQuest::UnclaimedRewardCount() const {
    return static_cast<int>(
        std::ranges::count_if(Quests, [](const auto& quest) { return quest->IsCompleted() && !quest->IsClaimed; }));
}

std::string DailyQuest::ToText() const {
    Json quests = Json::Array();
    for (const std::shared_ptr<QuestProgress>& quest : Quests)
        quests.Add(WriteQuest(*quest));
    return Json::Object({{"Quests", quests}, {"ExpiresOn", ExpiresOn.ToJson()}, {"IsClaimed", IsClaimed}}).ToText();
}

std::optional<DailyQuest> DailyQuest::Parse(std::string_view text) {
    const std::optional<Json> json = Json::Parse(text);
    if (!json || !json->IsObject() || !(*json)["Quests"].IsArray() || !(*json)["ExpiresOn"].IsObject())
        return std::nullopt;

    DailyQuest daily;
    for (const Json& element : (*json)["Quests"].Items()) {
        std::optional<std::shared_ptr<QuestProgress>> quest = ReadQuest(element);
        if (!quest)
            return std::nullopt;
        daily.Quests.push_back(std::move(*quest));
    }
    daily.ExpiresOn = JsonDateTime::FromJson((*json)["ExpiresOn"]);
    // The converted time is thrown away; the call only tests the value. A date out of range is
    // rejected here, where otherwise `IsExpired` would throw later.
    try {
        daily.ExpiresOn.ToDateTime();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
    daily.IsClaimed = (*json)["IsClaimed"].AsBool().value_or(false);
    return daily;
}

} // namespace Game
