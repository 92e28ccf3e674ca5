/*
 * Checks a list that announces its changes, a dictionary that keeps its order in JSON, and a
 * registry of mappers looked up by type. The list tests count callbacks, while the others compare
 * contents, return values and exceptions. State builds up within a test, so the order of its calls
 * matters.
 */
#include "framework/ObservableList.h"
#include "framework/OrvTypeMapper.h"
#include "framework/SerializableDictionary.h"
#include "support/EngineTest.h"
#include "support/Held.h"

using namespace Engine;
using namespace Orvanta;
using testing::ElementsAre;
using testing::Pair;

namespace {

using CollectionsTest = EngineTest;

TEST_F(CollectionsTest, AListTellsAfterEachChange) {
    std::vector<int> counts;
    ObservableList<int> list;
    list.Changed.Subscribe([&] { counts.push_back(list.Count()); });
    list.Add(7);
    list.Add(7);
    EXPECT_FALSE(list.Remove(8));
    EXPECT_TRUE(list.Remove(7));
    // The copy has no subscribers: had it kept them, the callback would push the original's count,
    // another 1, between the 1 and the 0.
    ObservableList<int>(list).Add(1);
    list.Clear();
    list.Clear();
    list.AddRange({});
    list.AddRange({4, 5, 6});
    // Three calls leave the list empty but only two zeros follow, so one of them is silent.
    EXPECT_THAT(counts, ElementsAre(1, 2, 1, 0, 0, 3));
}

TEST_F(CollectionsTest, AListRelaysAnItemOnceForEachTimeItHoldsIt) {
    int changes = 0;
    IObservableModel model;
    ObservableList<IObservableModel*> list;
    list.Changed.Subscribe([&] { ++changes; });
    // Resets the counter first, so that changes raised by Add, Remove and Clear are not counted.
    const auto relayed = [&] {
        changes = 0;
        model.PropertyChanged.Raise();
        return changes;
    };
    list.Add(&model);
    list.Add(&model);
    EXPECT_EQ(relayed(), 2);
    list.Remove(&model);
    EXPECT_EQ(relayed(), 1);
    list.Clear();
    EXPECT_EQ(relayed(), 0);
}

TEST_F(CollectionsTest, ADictionaryKeepsItsOrderThroughChangesAndStorage) {
    Game::SerializableDictionary<std::string, int> dictionary{{"z", 1}, {"a", 2}, {"m", 3}};
    EXPECT_THROW(dictionary.Add("a", 9), std::invalid_argument);
    dictionary.Remove("z");
    using Entry = decltype(dictionary)::Pair;
    // Removal by pair needs the value to match too: m holds 3, so asking for 2 removes nothing.
    EXPECT_FALSE(dictionary.Remove(Entry("m", 2)) || dictionary.Contains(Entry("m", 2)));
    EXPECT_TRUE(dictionary.Contains(Entry("m", 3)));
    dictionary.Set("m", 4);
    dictionary.Set("b", 5);
    EXPECT_EQ(dictionary.ToJson().ToText(), R"({"_keys":["a","m","b"],"_values":[2,4,5]})");

    dictionary.Load(Held(Json::Parse(R"({"_keys":["x"]})")));
    EXPECT_EQ(dictionary.Count(), 3);
    // The second x overwrites 1 with 3 but keeps first place, and w, which has no value, gets 0.
    dictionary.Load(Held(Json::Parse(R"({"_keys":["x","y","x","w"],"_values":[1,2,3]})")));
    EXPECT_THAT(std::vector(dictionary.begin(), dictionary.end()),
                ElementsAre(Pair("x", 3), Pair("y", 2), Pair("w", 0)));
}

TEST_F(CollectionsTest, AMapperIsFoundByItsExactPairOnly) {
    struct Length : ObjectMapper<std::string, int> {
        int Map(const std::string& source) const override { return static_cast<int>(source.size()); }
    };
    // Named once because the commas between template arguments would split the arguments of the
    // macros below.
    const auto add = OrvTypeMapper::RegisterMapper<std::string, int, Length>;
    add();
    EXPECT_THROW(add(), std::invalid_argument);
    EXPECT_EQ((OrvTypeMapper::GetMapper<std::string, int>()->Map("four")), 4);
    EXPECT_EQ((OrvTypeMapper::GetMapper<int, std::string>()), nullptr);
}

} // namespace
