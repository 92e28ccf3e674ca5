#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "support/Held.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>

using namespace Engine;

namespace {

TEST(TextTest, FloatsPrintWithSevenDigits) {
    const std::pair<float, const char*> cases[] = {{0.1f, "0.1"},        {-0.0f, "0"},    {1.0f / 3, "0.3333333"},
                                                   {1234567, "1234567"}, {1e7f, "1E+07"}, {-2.5f, "-2.5"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Text::FromFloat(value), text);
}

TEST(TextTest, NumbersParseWhollyOrNotAtAll) {
    EXPECT_EQ(Text::ParseInt(" +12 "), 12);
    EXPECT_EQ(Text::ParseFloat("-1.5e2"), -150.0f);
    for (const char* text : {"", "1.5", "12x", "+-1", "2147483648"})
        EXPECT_FALSE(Text::ParseInt(text)) << text;
    for (const char* text : {"1,5", "nan", "inf", "1e99"})
        EXPECT_FALSE(Text::ParseFloat(text)) << text;
}

TEST(MathTest, RoundingGoesToEvenAndSaturates) {
    EXPECT_EQ(Math::RoundToInt(616.5f), 616);
    EXPECT_EQ(Math::RoundToInt(617.5f), 618);
    EXPECT_EQ(Math::RoundToInt(1e30f), std::numeric_limits<int>::max());
}

TEST(MathTest, TruncationHoldsEveryNumberWithinTheWholeType) {
    using Long = std::numeric_limits<std::int64_t>;
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const std::pair<double, std::int64_t> longs[] = {
        {-2.9, -2}, {1e300, Long::max()},  {-1e300, Long::min()},           {inf, Long::max()},
        {nan, 0},   {0x1p63, Long::max()}, {0x1p62, std::int64_t{1} << 62}, {-0x1p63, Long::min()}};
    for (const auto& [value, expected] : longs)
        EXPECT_EQ(Math::TruncateTo<std::int64_t>(value), expected) << value;
    EXPECT_EQ(Math::TruncateTo<int>(2147483647.5), std::numeric_limits<int>::max());
    EXPECT_EQ(Math::TruncateTo<int>(-2147483648.5), std::numeric_limits<int>::min());
    EXPECT_EQ(Math::TruncateTo<unsigned>(-0.5), 0U);
    EXPECT_EQ(Math::TruncateTo<unsigned>(-7.0), 0U);
}

TEST(MathTest, RotationsAgreeWithEachOther) {
    const Quat rotation = Math::Euler(30, 250, 10);
    EXPECT_LT(glm::distance(Math::EulerAngles(rotation), Vec3(30, 250, 10)), 1e-3f);
    EXPECT_LT(Math::Angle(Math::LookRotation(rotation * Math::Forward, rotation * Math::Up), rotation), 0.1f);
    EXPECT_NEAR(Math::SignedAngle(Math::Forward, Math::Right, Math::Up), 90, 1e-3f);
    EXPECT_LT(glm::distance(Math::FromToRotation(Math::Forward, -Math::Forward) * Math::Forward, -Math::Forward),
              1e-5f);
    EXPECT_EQ(Math::LookRotation({}), Quat());
}

TEST(RandomTest, IntegerRangesExcludeTheirEnd) {
    RandomGenerator generator(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(generator.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(generator.Range(4, 4), 4);
}

TEST(DateTimeTest, CountsTicksFromYearOneAndStopsAtItsEnds) {
    EXPECT_EQ(Held(DateTime::ParseIso("1970-01-01T00:00:01Z")).Ticks, 621355968010000000);
    EXPECT_EQ(DateTime().ToIso(), "0001-01-01T00:00:00Z");
    EXPECT_EQ((DateTime::UnixEpoch() + TimeSpan::FromDays(1e300)).ToIso(), "9999-12-31T23:59:59Z");
    EXPECT_EQ(DateTime() - TimeSpan::FromDays(1), DateTime());
    EXPECT_FALSE(DateTime::ParseIso("2030-02-31T00:00:00Z"));
}

TEST(JsonTest, KeepsOrderAndCopiesStayIndependent) {
    Json original = Json::Object({{"z", 0.1f}, {"a", Json::Array({1})}});
    Json items = original["a"];
    items.Add("x");
    original.Set("z", true);
    EXPECT_EQ(items.ToText(), R"([1,"x"])");
    EXPECT_EQ(original.Set("f", 0.1f).ToText(), R"({"z":true,"a":[1],"f":0.1})");
}

TEST(JsonTest, ReadsMembersInOrderAndARepeatedKeyKeepsItsPlaceWithTheLaterValue) {
    for (const int count : {3, 1000}) {
        std::string text = "{";
        for (int index = 0; index < count; ++index)
            text += "\"k" + std::to_string(index) + "\":" + std::to_string(index) + ",";
        const Json json = Held(Json::Parse(text + R"("k1":"again","last":{"a":[1,{"b":null}]}})"));
        const auto members = json.Members();
        ASSERT_EQ(members.size(), count + 1) << count;
        EXPECT_EQ(members[1].first, "k1");
        EXPECT_EQ(json["k1"], Json("again"));
        EXPECT_EQ(json["k2"], Json(2));
        EXPECT_EQ(members.back().first, "last");
        EXPECT_EQ(json["last"]["a"][1].ToText(), R"({"b":null})");
        EXPECT_EQ(Json::Parse(json.ToText()), json);
    }
}

TEST(JsonTest, HostileInputReadsAsNone) {
    EXPECT_FALSE(Json::Parse(R"({"a":)"));
    EXPECT_TRUE(Json::Parse(std::string(64, '[') + std::string(64, ']')));
    EXPECT_FALSE(Json::Parse(std::string(65, '[') + std::string(65, ']')));
    EXPECT_FALSE(Json::Parse(R"({"a":1} {"b":2})"));
    EXPECT_FALSE(Json::Parse(R"({"a":)" + std::string(200000, '[') + std::string(200000, ']') + R"(,"b":1,"c":2})"));
    const Json json = Held(Json::Parse(R"({"big":1e40,"text":"1"})"));
    EXPECT_FALSE(json["big"].AsLong() || json["big"].AsFloat() || json["text"].AsInt() ||
                 json["no"]["such"][3].AsInt());
}

} // namespace
