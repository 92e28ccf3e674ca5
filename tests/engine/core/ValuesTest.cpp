/*
 * Checks the engine's value types by feeding them literals and comparing exact results, mostly at
 * the edges of their ranges. No engine runs here, so each test stands by itself. The larger part
 * concerns Json: a text is parsed under an optional budget of values, the members are looked up,
 * and the result is often written back to text to show what was kept. A parse that fails as a
 * whole gives an empty optional, whereas a single value that cannot be held leaves the rest of the
 * document readable.
 */
#include "engine/core/Bounds.h"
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
    // Seven digits are enough to hide the error of a float: 0.1f is really 0.100000001. 1234567
    // just fits, while 1e7 would need eight digits and so turns to an exponent. Negative zero
    // loses its sign.
    const std::pair<float, const char*> cases[] = {{0.1f, "0.1"},        {-0.0f, "0"},    {1.0f / 3, "0.3333333"},
                                                   {1234567, "1234567"}, {1e7f, "1E+07"}, {-2.5f, "-2.5"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Text::FromFloat(value), text);
}

TEST(TextTest, NumbersParseWhollyOrNotAtAll) {
    EXPECT_EQ(Text::ParseInt(" +12 "), 12);
    EXPECT_EQ(Text::ParseFloat("-1.5e2"), -150.0f);
    // 2147483648 is one more than the largest int, so it is refused and not clamped, unlike in the
    // conversions from floating point below.
    for (const char* text : {"", "1.5", "12x", "+-1", "2147483648"})
        EXPECT_FALSE(Text::ParseInt(text)) << text;
    for (const char* text : {"1,5", "nan", "inf", "1e99"})
        EXPECT_FALSE(Text::ParseFloat(text)) << text;
}

TEST(MathTest, RoundingGoesToEvenAndSaturates) {
    // Both numbers lie exactly halfway, and a float holds them exactly, so rounding half up would
    // give 617 for the first.
    EXPECT_EQ(Math::RoundToInt(616.5f), 616);
    EXPECT_EQ(Math::RoundToInt(617.5f), 618);
    EXPECT_EQ(Math::RoundToInt(1e30f), std::numeric_limits<int>::max());
}

TEST(MathTest, TruncationHoldsEveryNumberWithinTheWholeType) {
    using Long = std::numeric_limits<std::int64_t>;
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // The largest 64-bit integer, 2^63 - 1, has no double of its own and becomes 2^63 when
    // converted. A check for "greater than the maximum" made in doubles would thus let 2^63
    // through to a cast that is undefined. -2^63 is a double and the true minimum, so it belongs
    // to the range.
    const std::pair<double, std::int64_t> longs[] = {
        {-2.9, -2}, {1e300, Long::max()},  {-1e300, Long::min()},           {inf, Long::max()},
        {nan, 0},   {0x1p63, Long::max()}, {0x1p62, std::int64_t{1} << 62}, {-0x1p63, Long::min()}};
    for (const auto& [value, expected] : longs)
        EXPECT_EQ(Math::TruncateTo<std::int64_t>(value), expected) << value;
    // These lie beyond the limits of int by half, yet truncate to the limits themselves.
    EXPECT_EQ(Math::TruncateTo<int>(2147483647.5), std::numeric_limits<int>::max());
    EXPECT_EQ(Math::TruncateTo<int>(-2147483648.5), std::numeric_limits<int>::min());
    // -0.5 reaches 0 by truncation, -7 by saturation.
    EXPECT_EQ(Math::TruncateTo<unsigned>(-0.5), 0U);
    EXPECT_EQ(Math::TruncateTo<unsigned>(-7.0), 0U);
}

TEST(MathTest, RotationsAgreeWithEachOther) {
    const Quat rotation = Math::Euler(30, 250, 10);
    // The angles must come back as they went in: 250 degrees may not return as -110, though both
    // name the same turn.
    EXPECT_LT(glm::distance(Math::EulerAngles(rotation), Vec3(30, 250, 10)), 1e-3f);
    EXPECT_LT(Math::Angle(Math::LookRotation(rotation * Math::Forward, rotation * Math::Up), rotation), 0.1f);
    EXPECT_NEAR(Math::SignedAngle(Math::Forward, Math::Right, Math::Up), 90, 1e-3f);
    // Opposite directions leave the axis of the half turn open, as their cross product is zero.
    // Any axis will do, so the test looks at where the vector ends up.
    EXPECT_LT(glm::distance(Math::FromToRotation(Math::Forward, -Math::Forward) * Math::Forward, -Math::Forward),
              1e-5f);
    // A zero direction cannot be normalized; it gives the default rotation instead of NaNs.
    EXPECT_EQ(Math::LookRotation({}), Quat());
}

TEST(BoundsTest, ALineCrossesABoxOnlyWhereItPassesThroughIt) {
    // The corners are given, not a centre and a size. For the two lines near the corner: the first
    // has come down to y = 0.83 at x = 0 and so enters through the side, while the second is still
    // at y = 1.05 when it leaves the box's span at x = 1. The last line has no length, so a slope
    // computed from it would divide by zero.
    const Bounds box{{0, 0, 0}, {1, 1, 1}};
    const struct {
        Vec3 From, To;
        bool Crosses;
    } cases[] = {
        {{-1, 0.5f, 0.5f}, {2, 0.5f, 0.5f}, true},      // straight through
        {{0.5f, 3, -2}, {0.5f, -1, 2}, true},           // slanting through
        {{0.2f, 0.2f, 0.2f}, {5, 5, 5}, true},          // from inside
        {{-1, 0.5f, 0.5f}, {-0.1f, 0.5f, 0.5f}, false}, // stops short
        {{-1, 1.5f, 0.5f}, {2, 1.5f, 0.5f}, false},     // passes above
        {{-1, 2, 0.5f}, {2, -1.5f, 0.5f}, true},        // dips through a corner's edge
        {{-1, 3, 0.5f}, {3, -0.9f, 0.5f}, false},       // passes just over that corner
        {{0.5f, 2, 0.5f}, {0.5f, 2, 0.5f}, false},      // a point outside
    };
    for (const auto& line : cases)
        EXPECT_EQ(box.Crosses(line.From, line.To), line.Crosses)
            << line.From.x << " " << line.From.y << " " << line.From.z;
}

TEST(RandomTest, IntegerRangesExcludeTheirEnd) {
    // A fixed seed makes the draws the same in each run, so 200 of them either always cover the
    // three values or never do.
    RandomGenerator generator(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(generator.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its start.
    EXPECT_EQ(generator.Range(4, 4), 4);
}

TEST(DateTimeTest, CountsTicksFromYearOneAndStopsAtItsEnds) {
    // A tick is 100 nanoseconds, so the one second after the epoch adds 10,000,000.
    EXPECT_EQ(Held(DateTime::ParseIso("1970-01-01T00:00:01Z")).Ticks, 621355968010000000);
    EXPECT_EQ(DateTime().ToIso(), "0001-01-01T00:00:00Z");
    // Sums beyond the calendar stop at its last or first moment and do not wrap round.
    EXPECT_EQ((DateTime::UnixEpoch() + TimeSpan::FromDays(1e300)).ToIso(), "9999-12-31T23:59:59Z");
    EXPECT_EQ(DateTime() - TimeSpan::FromDays(1), DateTime());
    // A day that the month lacks is refused, not carried over into March.
    EXPECT_FALSE(DateTime::ParseIso("2030-02-31T00:00:00Z"));
}

TEST(JsonTest, KeepsOrderAndCopiesStayIndependent) {
    Json original = Json::Object({{"z", 0.1f}, {"a", Json::Array({1})}});
    Json items = original["a"];
    // The copy shares nothing that can be seen: adding to it leaves the original's array at [1].
    // Setting a key that exists, as the next line does, keeps its place in front.
    items.Add("x");
    original.Set("z", true);
    EXPECT_EQ(items.ToText(), R"([1,"x"])");
    EXPECT_EQ(original.Set("f", 0.1f).ToText(), R"({"z":true,"a":[1],"f":0.1})");
}

TEST(JsonTest, ReadsMembersInOrderAndARepeatedKeyKeepsItsPlaceWithTheLaterValue) {
    for (const int count : {3, 15, 16, 1000}) {
        std::string text = "{";
        for (int index = 0; index < count; ++index)
            text += "\"k" + std::to_string(index) + "\":" + std::to_string(index) + ",";
        // The text repeats k1 near its end. With a count of 3 it holds k0, k1, k2, k1 and last:
        // five members read, four kept, with k1 still second.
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
    EXPECT_FALSE(Json::Parse(R"({"a":1} {"b":2})"));
    // An unreadable number does not excuse a text that is malformed elsewhere: here the closing
    // brace is missing.
    EXPECT_FALSE(Json::Parse(R"({"a":1e400)"));
    EXPECT_FALSE(Json::Parse(R"({"a":01e400})")) << "not a number JSON allows, however large";
    const Json json = Held(Json::Parse(R"({"big":1e40,"text":"1"})"));
    // The number fits a double but neither a 64-bit integer nor a float, and a text is not
    // converted to a number. Looking up what is not there gives a value that can be looked into
    // again, so a chain of lookups needs no checks between.
    EXPECT_FALSE(json["big"].AsLong() || json["big"].AsFloat() || json["text"].AsInt() ||
                 json["no"]["such"][3].AsInt());
}

TEST(JsonTest, TextFromOutsideMayHoldSoManyValues) {
    // Each text holds four values. Containers count as well as what is in them, keys do not: in
    // the first they are the object, the array, 1 and "2".
    for (const char* text : {R"({"a":[1,"2"]})", "[[],{},null]", R"({"a":{"b":1e400,"c":1}})", "[[[[]]]]"}) {
        EXPECT_TRUE(Json::Parse(text, 4)) << text;
        EXPECT_FALSE(Json::Parse(text, 3)) << text;
    }
    // These are 71 nested arrays. Were those beyond the depth limit not counted, 63 arrays and one
    // unreadable value would fit the budget of 64.
    EXPECT_FALSE(Json::Parse("[" + std::string(70, '[') + std::string(70, ']') + "]", 64))
        << "what is too deep costs reading too";
}

TEST(JsonTest, ANumberBeyondADoubleOrNestingTooDeepCostsOnlyItsOwnValue) {
    const std::string unreadable[] = {
        "1e400", "-1e400", "1E+99999", std::string(400, '7'), "1" + std::string(310, '0'), "1.8e308",
        // Leading zeros as many as a huge exponent: the exponent's saturation must not bring it back into range.
        "0." + std::string(1'000'000, '0') + "1e1000000000000000000"};
    for (const std::string& value : unreadable) {
        const std::string text = R"({"before":1,"bad":)" + value + R"(,"in":[2,)" + value + R"(,3],"after":"1e400"})";
        const Json json = Held(Json::Parse(text));
        const Json bad = json["bad"];
        // An unreadable value is a state of its own: the member is there and is not null, yet no
        // accessor gets anything from it. It becomes null just when it is written, as the text
        // below shows.
        EXPECT_TRUE(json.Has("bad") && !bad.IsNull() && !bad.IsNumber() && !bad.IsArray() && !bad.AsDouble() &&
                    !bad.AsString() && bad.Size() == 0)
            << value.substr(0, 70);
        EXPECT_EQ(json["before"], Json(1));
        EXPECT_EQ(json["in"].Size(), 3);
        EXPECT_EQ(json["in"][2], Json(3));
        EXPECT_EQ(json["after"], Json("1e400"));
        EXPECT_EQ(json.ToText(), R"({"before":1,"bad":null,"in":[2,null,3],"after":"1e400"})");
    }
    EXPECT_FALSE(Held(Json::Parse("1e400")).AsDouble());

    // The root and 63 arrays in it are as deep as a document goes: what is nested deeper is one unreadable value.
    const std::string deep = std::string(64, '[') + std::string(64, ']');
    EXPECT_EQ(Held(Json::Parse(deep)).ToText(), deep);
    // In an object, 63 arrays reach the depth limit, and the array that would be the 64th is
    // replaced as a whole. At a depth of 65 the object holds 64 arrays, so one is lost; at 200,000
    // a reader that recursed for each level would risk running out of stack.
    const std::string allowed = std::string(63, '[') + "null" + std::string(63, ']');
    for (const size_t depth : {65, 200'000}) {
        const std::string tooDeep = std::string(depth - 1, '[') + "0" + std::string(depth - 1, ']');
        const Json json = Held(Json::Parse(R"({"a":)" + tooDeep + R"(,"b":1})"));
        EXPECT_EQ(json.ToText(), R"({"a":)" + allowed + R"(,"b":1})") << depth;
    }

    // Too small is not too large: what underflows is read as zero. Nor can the exponent be judged
    // alone, as 0.1e309 is 1e308, and two million zeros do not make up for an exponent of
    // -99999999999. 2^64, too big for an unsigned 64-bit integer, is still a double.
    const std::pair<std::string, double> readable[] = {{"1e-400", 0.0},
                                                       {"-0", 0.0},
                                                       {"18446744073709551616", 0x1p64},
                                                       {"1.7976931348623157e308", 1.7976931348623157e308},
                                                       {"0.1e309", 1e308},
                                                       {"0e99999", 0.0},
                                                       {"1" + std::string(2'000'000, '0') + "e-99999999999", 0.0}};
    for (const auto& [value, number] : readable)
        EXPECT_EQ(Held(Json::Parse("[" + value + "]"))[0].AsDouble(), number) << value;
}

TEST(JsonTest, TextsThatADocumentCarriesShareItsBudgetHoweverDeep) {
    // The document is 4 values, the texts "a" and "b" hold 3 more each, "c" 2, and the text inside "c" 2.
    const std::string text = R"({"a":"[1,2]","b":"[3,4]","c":"[\"[5]\"]"})";
    // The budget of 10 runs 4 for the document, 7 after "a" and 10 after "b", which leaves nothing
    // for the 2 that "c" needs.
    const Json within = Held(Json::Parse(text, 10));
    EXPECT_EQ(Held(within["a"].Carried()).ToText(), "[1,2]");
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a second value of the document is the point
    const Json otherReader = within;
    EXPECT_EQ(Held(otherReader["a"].Carried()).ToText(), "[1,2]") << "a text read again costs nothing more";
    EXPECT_EQ(Held(within["b"].Carried()).ToText(), "[3,4]") << "10 values read";
    EXPECT_FALSE(within["c"].Carried()) << "none left";
    EXPECT_TRUE(within["a"].Carried()) << "what was read stays read";
    Json written = within;
    // Writing parts this copy from the shared document and from the texts already read there, so
    // "a" would cost its 3 values again.
    written.Set("d", 0);
    EXPECT_FALSE(written["a"].Carried()) << "what is written is read anew, within the same budget";
    // A document that nothing else shares is written in place, where the text that it held stood.
    Json alone = Held(Json::Parse(text, 9));
    EXPECT_EQ(Held(alone["a"].Carried()).ToText(), "[1,2]");
    // 4 for the document and 3 for the old text leave exactly the 2 that "[7]" takes.
    alone.Set("a", "[7]");
    EXPECT_EQ(Held(alone["a"].Carried()).ToText(), "[7]") << "a text written over is read anew";

    const Json deeper = Held(Json::Parse(text, 8));
    // 4 for the document, 2 for the text in "c" and 2 for the one inside it use up all 8, so the
    // second round passes just because nothing is charged twice.
    for (int reader = 0; reader < 2; ++reader)
        EXPECT_EQ(Held(Held(deeper["c"].Carried())[0].Carried()).ToText(), "[5]") << "texts inside texts, once";
    EXPECT_FALSE(deeper["a"].Carried()) << "a text inside a text takes from the same budget";

    const Json uncapped = Held(Json::Parse(text));
    for (int round = 0; round < 3; ++round)
        EXPECT_EQ(Held(Held(uncapped["c"].Carried())[0].Carried()).ToText(), "[5]");
    EXPECT_EQ(Held(Json(7).Carried()), Json(7)) << "a value that is no text is itself";
    // Each character that cannot be decoded costs a value, as its U+FFFD is longer than it was.
    EXPECT_TRUE(Json::Parse("[\"\xff\xff\"]", 4));
    // The array, the string and two bad bytes make 4.
    EXPECT_FALSE(Json::Parse("[\"\xff\xff\"]", 3));
    EXPECT_FALSE(Json::Parse(R"(["\ud800","\udc00"])", 4));
    EXPECT_FALSE(Json().Carried());
    EXPECT_FALSE(Json("{").Carried());
}

TEST(JsonTest, WhatIsNotValidUnicodeReadsAsTheWriterWritesItAndCostsOnlyItself) {
    // Each is read as U+FFFD for each maximal part that cannot be decoded, as the writer replaces it.
    const std::string replaced = "\xef\xbf\xbd";
    const std::pair<std::string, std::string> strings[] = {
        {R"(Ann\ud83d)", "Ann" + replaced},                              // a high surrogate cut from its pair
        {R"(\ude00x)", replaced + "x"},                                  // a low one alone
        {R"(\ud83d\u0041)", replaced + "A"},                             // a high one before another character
        {R"(\ud83d\ud83d\ude00)", replaced + "\xf0\x9f\x98\x80"},        // two highs, the second paired
        {"Ren\xe9", "Ren" + replaced},                                   // Latin-1
        {"\xc0\x80", replaced + replaced},                               // an overlong form
        {"\xed\xa0\x80", replaced + replaced + replaced},                // an encoded surrogate
        {"\xf4\x90\x80\x80", replaced + replaced + replaced + replaced}, // beyond U+10FFFF
        {"\xe2\x82", replaced},                                          // cut off at the end
        {"\xe2\x82z\x80", replaced + "z" + replaced},
    };
    for (const auto& [raw, read] : strings) {
        // The same raw text serves as a value and as a key, with sound members on both sides to
        // show that the damage does not spread.
        const std::string text = "{\"before\":1,\"name\":\"" + raw + "\",\"" + raw + "\":2,\"after\":[3]}";
        const Json json = Held(Json::Parse(text));
        EXPECT_EQ(json["name"].AsString(), read) << raw;
        EXPECT_EQ(json[read], Json(2)) << "keys likewise: " << raw;
        EXPECT_EQ(std::tuple(json["before"], json["after"][0]), std::tuple(Json(1), Json(3))) << raw;
        // Strings with escapes are left out, since Json(raw) would take the backslash for a
        // character of the text.
        if (raw.find('\\') == std::string::npos) {
            EXPECT_EQ(json["name"].ToText(), Json(raw).ToText()) << raw;
        }
    }
    EXPECT_EQ(Held(Json::Parse(R"(["\ud83d\ude00 \u00e9"])"))[0].AsString(), "\xf0\x9f\x98\x80 \xc3\xa9");

    // The parser would take a NUL byte for the end of the text.
    using namespace std::string_literals;
    // The s suffix keeps the full length; as plain literals these would end at the NUL and the
    // first two would parse.
    EXPECT_FALSE(Json::Parse("{\"a\":1}\0junk"s));
    EXPECT_FALSE(Json::Parse("{\"a\":1}\0"s));
    EXPECT_FALSE(Json::Parse("[\"a\0b\"]"s));
    EXPECT_EQ(Held(Json::Parse(R"(["a\u0000b"])"))[0].AsString(), "a\0b"s);
}

} // namespace
