/*
 * Checks small helpers with fixed inputs: number and time formatting, date conversion, shuffling,
 * store links and a trigger that filters by layer. The text comparisons are exact, so rounding,
 * separators and escapes count. Two tests replace something the helpers depend on, the culture and
 * the link service, before they look at the result.
 */
#include "engine/physics/Collider.h"
#include "engine/text/Culture.h"
#include "framework/AppStoreHandler.h"
#include "framework/CollectionUtility.h"
#include "framework/DateTimeExtensions.h"
#include "framework/JsonDateTime.h"
#include "framework/MaskedTriggerBehaviour.h"
#include "framework/NumberExtensions.h"
#include "framework/TimeUtility.h"
#include "support/EngineTest.h"

#include <limits>

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, MoneyIsShortenedDownward) {
    // Below 1000 the amount is rounded up without a suffix, so 999.2 gives 1000. From there it is
    // cut down: 1250 is 1.2k, and 99,500 loses its decimal and is 99k. There is no suffix above t,
    // hence 2000t, and a value that is not finite reads 0.
    const std::pair<float, const char*> cases[] = {
        {12, "12"},        {999.2f, "1000"},      {1000, "1k"},      {1250, "1.2k"},
        {98'950, "98.9k"}, {99'500, "99k"},       {999'999, "999k"}, {1e6f, "1m"},
        {2.5e9f, "2.5b"},  {2.0005e15f, "2000t"}, {NAN, "0"},        {INFINITY, "0"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(NumberExtensions::GetFormattedValue(value), text) << value;
    EXPECT_THAT(NumberExtensions::GetFormattedValue(std::numeric_limits<float>::max()), testing::EndsWith("t"));
    Culture::SetCurrent(Culture("de"));
    EXPECT_EQ(NumberExtensions::GetFormattedValue(1250), "1,2k");
}

TEST_F(UtilitiesTest, TimesConvert) {
    EXPECT_EQ(DateTimeExtensions::Max.ToIso(), "2038-01-19T03:14:07Z");
    // Zero gives the earliest date and not 1970, and the largest input below is held at Max
    // instead of overflowing.
    EXPECT_EQ(DateTimeExtensions::FromUnixTimestamp(0), DateTime::Min());
    EXPECT_EQ(DateTimeExtensions::FromUnixTimestamp(std::int64_t{1564209663000}).ToIso(), "2019-07-27T06:41:03Z");
    EXPECT_EQ(DateTimeExtensions::FromUnixTimestamp(std::numeric_limits<std::int64_t>::max()), DateTime::Max());
    // Days are folded into the hours: 24 + 3 = 27.
    EXPECT_EQ(TimeUtility::ToFormattedString(TimeUtility::OffsetFromNow(1, 3, 5, 3) - DateTime::UtcNow()), "27:05:03");
    EXPECT_EQ(TimeUtility::ToFormattedString(TimeSpan::FromSeconds(-3)), "00:00:-03");

    EXPECT_EQ(JsonDateTime().ToDateTime(), DateTime::From({.Year = 1601}));
    // Counts steps of 100 nanoseconds from 1601: 11,644,473,600 seconds up to 1970, times
    // 10,000,000.
    EXPECT_EQ(JsonDateTime::FromDateTime(DateTime::UnixEpoch()).ToJson().ToText(), R"({"value":116444736000000000})");
    EXPECT_THROW(JsonDateTime{-1}.ToDateTime(), std::out_of_range);
}

TEST_F(UtilitiesTest, AShuffleReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 100; ++i) {
        std::vector list{1, 2, 3};
        CollectionUtility::Shuffle(list);
        orders.insert(list);
    }
    // Three elements have 3! = 6 orders; 100 fair shuffles miss one of them about 7 times in 100
    // million.
    EXPECT_EQ(orders.size(), 6U);
}

TEST_F(UtilitiesTest, AStoreIdCannotAddToTheLink) {
    struct NotedLinks : Links {
        void OpenStorePage(const std::string& link) override { Opened = link; }
        std::string Opened;
    };
    const NotedLinks& links = InstallService<Links, NotedLinks>();
    AppStoreHandler::OpenAppInStore("com.a&referrer=x");
    // Unescaped, the & would end the id and start a parameter of its own.
    EXPECT_EQ(links.Opened, "market://details?id=com.a%26referrer%3Dx");
}

TEST_F(UtilitiesTest, AMaskedTriggerRelaysOnlyItsLayers) {
    auto& trigger = Scene::Create("Trigger").Add<MaskedTriggerBehaviour>();
    trigger.Mask = Layers::Bit(31);
    std::vector<int> layers;
    trigger.TriggerEnter.Subscribe([&](Collider& other) { layers.push_back(other.Owner().Layer()); });
    auto& collider = Scene::Create("Other").Add<SphereCollider>(Vec3(), 1.0f);
    for (const int layer : {0, 8, 31}) {
        collider.Owner().SetLayer(layer);
        // Called directly, so no physics step is needed.
        trigger.OnTriggerEnter(collider);
    }
    EXPECT_THAT(layers, testing::ElementsAre(31));
}

} // namespace
