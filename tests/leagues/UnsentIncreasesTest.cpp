/*
 * Fills the store of unsent increases past its cap, first by adding records and then by loading a
 * longer list. Both ways must drop from the old end, log a notice and leave the stored JSON up to
 * date without a separate save call. Ids have to stay unique throughout.
 */
#include "leagues/UnsentIncreases.h"

#include "engine/core/Json.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"
#include "support/LoggedLines.h"

#include <set>

using namespace Engine;
using namespace Orvanta;

namespace {

using UnsentIncreasesTest = EngineTest;

Json Stored() {
    return Held(Json::Parse(Preferences::GetString(UnsentIncreases::PreferenceKey).value_or("")));
}

std::set<std::string> IdsIn(const Json& records) {
    std::set<std::string> ids;
    for (const Json& record : records.Items())
        ids.insert(Held(record["id"].AsString()));
    return ids;
}

TEST_F(UnsentIncreasesTest, NoMoreThanTheMostAreKeptAndTheOldestGoFirst) {
    const LoggedLines log;
    UnsentIncreases made;
    for (int delta = 1; delta <= 101; ++delta)
        made.Keep(7, delta, {9});
    EXPECT_EQ(made.Count(), UnsentIncreases::MostKept);
    EXPECT_EQ(log.CountNotices("1 league points were never settled by the server, and are dropped to make room."), 1);
    Json stored = Stored();
    ASSERT_EQ(stored.Size(), 100);
    EXPECT_EQ(stored[0]["deltaScore"], Json(2));
    EXPECT_EQ(IdsIn(stored).size(), 100u);

    // More than the most, as an older build could leave them: the newest are taken.
    for (int delta = 102; delta <= 106; ++delta)
        stored.Add(Json::Object({{"playerId", 7}, {"deltaScore", delta}, {"leaderboards", Json::Array({9})}}));
    // The five added records carry no id and bring the list to 105, deltas 2 to 106. Loading drops
    // 2 to 6, gives the newcomers ids and writes the result back, so the stored list runs from 7
    // to 106.
    Preferences::SetString(UnsentIncreases::PreferenceKey, stored.ToText());
    UnsentIncreases loaded;
    loaded.Load();
    EXPECT_EQ(loaded.Count(), UnsentIncreases::MostKept);
    EXPECT_EQ(log.CountNotices("5 increases of league points that were not sent yet are dropped"), 1);
    const Json reloaded = Stored();
    EXPECT_EQ(std::pair(reloaded[0]["deltaScore"], reloaded[99]["deltaScore"]), std::pair(Json(7), Json(106)));

    // Every id, those given at the load included, is new.
    std::set<std::string> ids = IdsIn(reloaded);
    EXPECT_EQ(ids.size(), 100u);
    // Keep drops another record to make room, but that record's id is still in the set, so a new
    // id makes 101.
    ids.insert(Held(loaded.Find(loaded.Keep(7, 1, {9}))).Id);
    EXPECT_EQ(ids.size(), 101u);
}

} // namespace
