#include "Runs.h"

#include "backend/OrvGm.h"
#include "backend/OrvGmHelper.h"
#include "engine/net/HttpTransfer.h"
#include "leagues/OrvGmLeaderboard.h"
#include "playtest/Driver.h"
#include "standins/backend/LoopbackServer.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <stdexcept>

namespace Bench {

namespace {

constexpr double HandshakeWaitSeconds = 30;
constexpr double AfterReplySeconds = 3; ///< Timed after a reply has come, for whatever its readers do later.
constexpr int LeagueId = 9;
constexpr int RankingRows = 10'000;

/// Keys as long as this, of printable characters, for the shapes with many keys.
constexpr size_t KeyBytes = 48;
constexpr int ManyKeys = 1 << 15;

/// A 63-deep nest of empty arrays, the deepest that reads whole inside the member that holds it.
const std::string Deep = std::string(63, '[') + std::string(63, ']');

/// The values of a shape's item, such as 2 for {"a":0}, and those around the items.
int ValuesOf(const std::string& item) {
    return item == Deep ? 63 : item.starts_with("{\"") ? 2 : 1; // {"playerData":"{}"} is two as well
}
constexpr size_t ValuesAround = 20;

/// `open`, then as many `item`s as a reply lets in, separated by commas, then `close`: in at most `most` bytes and
/// `OrvGmHelper::MostReplyValues` values.
std::string Filled(const std::string& open, const std::string& item, const std::string& close, size_t most) {
    const size_t items = (Orvanta::OrvGmHelper::MostReplyValues - ValuesAround) / ValuesOf(item);
    std::string text = open;
    for (size_t count = 0; count < items && text.size() + item.size() + 1 + close.size() <= most; ++count)
        text.append(count == 0 ? "" : ",").append(item);
    return text + close;
}

/// One number beyond a double's range whose leading zeros fill what is left of `most`: `0.000…1e1000000000000000000`.
std::string LongNumber(size_t room) {
    constexpr std::string_view Tail = "1e1000000000000000000";
    return "0." + std::string(room - Tail.size() - 2, '0') + std::string(Tail);
}

/// Keys of `KeyBytes` letters and digits, all of which have one and the same value of the standard library's string
/// hash when `colliding`, otherwise none alike; either way an object of them: `{"key":0,...}`.
std::string MakeObjectOfKeys(bool colliding) {
    // The string hash mixes each 8 bytes into the state as (state ^ f(block)) * mul, where f can be undone, so the
    // last block can be chosen to bring any state to one and the same. It is kept when it is printable.
    constexpr std::uint64_t Mul = (std::uint64_t{0xc6a4a793} << 32) + 0x5bd1e995;
    std::uint64_t inverse = Mul;
    for (int step = 0; step < 6; ++step)
        inverse *= 2 - Mul * inverse;
    const auto mix = [](std::uint64_t value) { return value ^ (value >> 47); };
    const auto printable = [](std::uint64_t block) {
        for (int at = 0; at < 8; ++at) {
            const auto c = static_cast<unsigned char>(block >> (8 * at));
            if (c < 0x20 || c > 0x7e || c == '"' || c == '\\')
                return false;
        }
        return true;
    };
    constexpr std::string_view Alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const auto spelt = [&Alphabet](std::uint64_t number) {
        std::uint64_t block = 0;
        for (int at = 0; at < 8; ++at, number /= Alphabet.size())
            block |= std::uint64_t{static_cast<unsigned char>(Alphabet[number % Alphabet.size()])} << (8 * at);
        return block;
    };
    constexpr size_t Blocks = KeyBytes / 8;
    constexpr std::uint64_t Seed = 0xc70f6907;
    constexpr std::uint64_t Target = 0x5eed;
    std::uint64_t blocks[Blocks];
    std::uint64_t state = Seed ^ (KeyBytes * Mul);
    for (size_t block = 0; block + 2 < Blocks; ++block) {
        blocks[block] = spelt(block);
        state = (state ^ (mix(blocks[block] * Mul) * Mul)) * Mul;
    }
    std::string text = "{";
    for (std::uint64_t tried = 0, made = 0; made < ManyKeys; ++tried) {
        blocks[Blocks - 2] = spelt(tried);
        const std::uint64_t before = (state ^ (mix(blocks[Blocks - 2] * Mul) * Mul)) * Mul;
        blocks[Blocks - 1] = colliding ? mix(((Target * inverse) ^ before) * inverse) * inverse : spelt(~tried);
        if (!printable(blocks[Blocks - 1]))
            continue;
        char key[KeyBytes];
        std::memcpy(key, blocks, KeyBytes);
        text.append(made++ == 0 ? "\"" : ",\"").append(key, KeyBytes).append("\":0");
    }
    return text + "}";
}

const std::string& ObjectOfKeys(bool colliding) {
    static const std::string ordinary = MakeObjectOfKeys(false), alike = MakeObjectOfKeys(true);
    return colliding ? alike : ordinary;
}

/// JSON inside a string, as the handshake carries its settings.
std::string Quoted(const std::string& json) {
    std::string text = "\"";
    for (const char c : json)
        text.append(c == '"' ? "\\\"" : c == '\\' ? "\\\\" : std::string(1, c));
    return text + "\"";
}

/// The length of `json` once it is `Quoted`.
size_t QuotedSize(const std::string& json) {
    return json.size() + 2 +
           static_cast<size_t>(std::ranges::count_if(json, [](char c) { return c == '"' || c == '\\'; }));
}

/// As many records made by `record` from their numbers as fit in `most` bytes, as a text.
std::string RecordsText(size_t most, const std::function<std::string(int)>& record) {
    std::string records = "[";
    size_t quoted = QuotedSize("[]");
    for (int number = 1;; ++number) {
        const std::string next = (number == 1 ? "" : ",") + record(number);
        if (quoted + QuotedSize(next) - 2 > most)
            break;
        quoted += QuotedSize(next) - 2;
        records += next;
    }
    return Quoted(records + "]");
}

/// As many reward records of distinct grants as fit in `most` bytes, as a text: each is read, and paid or turned away.
std::string RewardsText(size_t most) {
    return RecordsText(most, [](int grant) {
        return fmt::format(R"({{"sourceType":1,"sourceId":{},"reward":"{{\"mode\":2,\"rank\":1,\"soft\":720}}"}})",
                           grant);
    });
}

/// As many board records as fit in `most` bytes, as a text.
std::string BoardsText(size_t most) {
    return RecordsText(most, [](int board) {
        return fmt::format(R"({{"id":{},"expiresOn":1893639845000,"level":1,"gameId":16,"mode":2,)"
                           R"("region":"NaN","totalReward":"{{\"soft\":6000}}","rewardedPlayerCount":30,)"
                           R"("promotionRank":5,"relegationRank":26}})",
                           board);
    });
}

/// A refresh at its worst: its rewards and its boards, each a text of records as long as half of the reply.
std::string RefreshReply() {
    const size_t half = Engine::HttpRequest::DefaultMaxReplyBytes / 2 - 100;
    return R"({"ServerReturnCode":0,"rewards":)" + RewardsText(half) + R"(,"leaderboards":)" + BoardsText(half) + "}";
}

std::string HandshakeReply(const std::string& shape) {
    const std::string head = R"({"ServerReturnCode":0,"playerId":77,"gameSettings":"{}")";
    const size_t most = Engine::HttpRequest::DefaultMaxReplyBytes - 1;
    if (shape == "plain")
        return head + "}";
    if (shape == RefreshShape) // without boards, so that the player's first refresh follows
        return R"({"ServerReturnCode":0,"playerId":77,"gameSettings":"{\"leaderboardEnabled\":true}"})";
    if (shape == "rewards beside tables") {
        // Tables in the settings, read after the rewards have been, by two of the game's modules.
        std::string prices = "[100";
        for (int price = 1; price < 200; ++price)
            prices += fmt::format(",{}", 100 + 50 * price);
        const std::string settings = Quoted(
            Engine::Json::Object({{"upgradeBasePriceList", prices + "]"}, {"boidsUpgradeBasePriceList", prices + "]"}})
                .ToText());
        const std::string start = head + R"(,"settings":)" + settings + R"(,"rewards":)";
        return start + RewardsText(most - start.size() - 10) + "}";
    }
    if (shape == "100,000 members") {
        std::string reply = head;
        for (int member = 0; member < HandshakeExtraMembers; ++member)
            reply += fmt::format(R"(,"x{}":{})", member, member);
        return reply + "}";
    }
    if (shape == "ordinary keys" || shape == "colliding keys")
        return head + R"(,"x":)" + ObjectOfKeys(shape == "colliding keys") + "}";
    if (shape == "settings of many keys") {
        // Every remote value looks its key up among them.
        std::string settings = "{";
        for (size_t key = 0; settings.size() * 6 / 5 + head.size() + 20 < most &&
                             key < Orvanta::OrvGmHelper::MostReplyValues - ValuesAround;
             ++key)
            settings += fmt::format(R"({}"setting{}":{})", key == 0 ? "" : ",", key, key);
        return head + R"(,"settings":)" + Quoted(settings + "}") + "}";
    }
    if (shape == "a bad number in a setting") {
        // A setting that holds an unreadable number is written out whole when it is read as text.
        std::string value = "{";
        for (size_t key = 0; value.size() * 6 / 5 + head.size() + 60 < most &&
                             key < Orvanta::OrvGmHelper::MostReplyValues - ValuesAround;
             ++key)
            value += fmt::format(R"("k{}":0,)", key);
        return head + R"(,"settings":)" + Quoted(R"({"maxEnergy":)" + value + R"("z":1e400}})") + "}";
    }
    if (shape == "texts each under the cap") {
        // The settings, game settings, rewards and boards, each a text of zeros as long as a quarter of the reply.
        const size_t quarter = most / 4 - 60;
        const auto zeros = [quarter](const char* open, const char* close) {
            return Quoted(Filled(open, "0", close, quarter));
        };
        return R"({"ServerReturnCode":0,"playerId":77,"gameSettings":)" +
               zeros(R"({"leaderboardEnabled":true,"x":[)", "]}") + R"(,"settings":)" + zeros(R"({"x":[)", "]}") +
               R"(,"rewards":)" + zeros("[[", "]]") + R"(,"leaderboards":)" + zeros("[[", "]]") + "}";
    }
    if (shape == MatchStartTables().back()) {
        // Prices as many as the reply's length lets in, and enough of the game settings to play.
        std::string prices = "[7";
        while (prices.size() + 200 < most)
            prices += ",7";
        return R"({"ServerReturnCode":0,"playerId":77,"gameSettings":"{\"leaderboardEnabled\":true}",)"
               R"("settings":)" +
               Quoted(R"({"upgradeBasePriceList":")" + prices + R"(]"})") + "}";
    }
    if (shape == "bytes that are not UTF-8") // each read as U+FFFD of three bytes, and counted as a value
        return head + R"(,"x":")" + std::string(Orvanta::OrvGmHelper::MostReplyValues - ValuesAround, '\xff') + "\"}";
    if (shape == "a reward's own text") {
        // One record, whose reward is a text of as many zeros as the reply's length lets in: JSON in a text in a text.
        std::string reward = R"({"mode":0,"rank":1,"soft":1,"x":[0)";
        while (reward.size() + 2 < most - 200)
            reward += ",0";
        const std::string record = R"([{"sourceType":1,"sourceId":1,"reward":)" + Quoted(reward + "]}") + "}]";
        return head + R"(,"rewards":)" + Quoted(record) + "}";
    }
    if (shape == "numbers beyond a double")
        return Filled(head + R"(,"x":[)", "1e400", "]}", most);
    if (shape == "a long number")
        return head + R"(,"x":)" + LongNumber(most - head.size() - 10) + "}";
    if (shape == "deep settings") // nothing to escape, so the text in the string is as long as the reply allows
        return Filled(head + R"(,"settings":"{\"x\":[)", Deep, "]}\"}", most);
    const std::string item = shape == "tiny objects" ? R"({"a":0})" : shape == "[]" ? "[]" : shape == "0" ? "0" : Deep;
    return Filled(head + R"(,"x":[)", item, "]}", most);
}

std::string Row(int index) {
    return fmt::format(R"({{"playerId":{},"rank":{},"score":{},"playerData":"{{\"region\":\"FI\",)"
                       R"(\"playerName\":\"RIVAL{}\",\"playerLevel\":5,\"items\":[{{\"type\":0,\"id\":3}},)"
                       R"({{\"type\":1,\"id\":7}}],\"upg\":{{\"s\":0,\"p\":0,\"a\":0,\"h\":0,\"i\":0}}}}"}})",
                       1'000'000 + index, index + 1, RankingRows - index, index + 1);
}

std::string RankingReply(const std::string& shape) {
    const size_t most = Orvanta::OrvGmLeaderboard::MaxRankingReplyBytes - 1;
    const std::string head = fmt::format(R"([{{"leaderboardId":{},"players":[)", LeagueId);
    if (shape == "2 rows" || shape == "10,000 rows" || shape == "3 boards of 10,000 rows") {
        std::string reply = "[";
        for (int board = 0; board < (shape == "3 boards of 10,000 rows" ? 3 : 1); ++board) {
            reply += fmt::format(R"({}{{"leaderboardId":{},"players":[)", board == 0 ? "" : ",", LeagueId + board);
            for (int index = 0; index < (shape == "2 rows" ? 2 : RankingRows); ++index)
                reply.append(index == 0 ? "" : ",").append(Row(index));
            reply += "]}";
        }
        return reply + "]";
    }
    if (shape == "a long name" || shape == "a name of bytes that are not UTF-8") {
        // Bytes that are not UTF-8 each read as U+FFFD of three bytes, and count as a value of the list.
        const std::string name = shape == "a long name"
                                     ? std::string(most - 200, 'A')
                                     : std::string(Orvanta::OrvGmHelper::MostReplyValues - 2 * ValuesAround, '\xff');
        const std::string data = R"({\"playerName\":\")" + name + R"(\"})";
        return head + R"({"playerId":1,"rank":1,"score":1,"playerData":")" + data + "\"}]}]";
    }
    if (shape == "tiny rows" || shape == "tiny objects" || shape == "empty profiles") {
        const char* row = shape == "tiny rows"      ? "{}"
                          : shape == "tiny objects" ? R"({"a":0})"
                                                    : R"({"playerData":"{}"})";
        return Filled(head, row, "]}]", most);
    }
    if (shape == "ordinary keys" || shape == "colliding keys")
        return head + ObjectOfKeys(shape == "colliding keys") + "]}]";
    if (shape == "16 rows of full player data") {
        // Each row's player data a text of as many zeros as a reply may hold values.
        std::string reply = head;
        for (int row = 0; row < 16; ++row) {
            reply += fmt::format(R"({}{{"playerId":{},"rank":{},"score":1,"playerData":)", row == 0 ? "" : ",", row + 1,
                                 row + 1);
            reply += Quoted(Filled(R"({"playerName":"A","x":[)", "0", "]}", most / 16 - 100)) + "}";
        }
        return reply + "]}]";
    }
    if (shape == "numbers beyond a double")
        return Filled(head, R"({"score":1e400})", "]}]", most);
    if (shape == "a long number")
        return head + R"({"score":)" + LongNumber(most - head.size() - 20) + "}]}]";
    return Filled("[", shape == "[]" ? "[]" : shape == "0" ? "0" : Deep, "]", most);
}

/// The player's League board, and its General and Regional ones after it.
std::string Boards() {
    std::string boards = "[";
    for (int mode : {2, 0, 1}) {
        boards += fmt::format(R"({}{{"id":{},"expiresOn":1893639845000,"level":1,"gameId":16,"mode":{},)"
                              R"("region":"NaN","totalReward":"{{\"soft\":6000}}","rewardedPlayerCount":30,)"
                              R"("promotionRank":5,"relegationRank":26}})",
                              mode == 2 ? "" : ",", LeagueId + (mode + 1) % 3, mode);
    }
    return Quoted(boards + "]");
}

StandIns::Endpoints EndpointsFor(ReplyKind kind, const std::string& shape, std::atomic<int>& served) {
    using StandIns::BackendReply;
    if (kind == ReplyKind::Handshake && shape == RefreshShape) {
        return {
            {"/tracker/initialize",
             [reply = HandshakeReply(shape)](const StandIns::BackendRequest&) { return BackendReply{.Body = reply}; }},
            {"/leaderboard/refreshLeaderboardData", [reply = RefreshReply(), &served](const StandIns::BackendRequest&) {
                 ++served;
                 return BackendReply{.Body = reply};
             }}};
    }
    if (kind == ReplyKind::Handshake) {
        return {{"/tracker/initialize", [reply = HandshakeReply(shape)](const StandIns::BackendRequest&) {
                     return BackendReply{.Body = reply};
                 }}};
    }
    const std::string handshake = R"({"ServerReturnCode":0,"playerId":77,)"
                                  R"("gameSettings":"{\"leaderboardEnabled\":true}","leaderboards":)" +
                                  Boards() + "}";
    return {{"/tracker/initialize",
             [handshake](const StandIns::BackendRequest&) { return BackendReply{.Body = handshake}; }},
            {"/leaderboard/refreshLeaderboardData",
             [handshake](const StandIns::BackendRequest&) { return BackendReply{.Body = handshake}; }},
            {"/leaderboard/getRankingList", [reply = RankingReply(shape), &served](const StandIns::BackendRequest&) {
                 ++served;
                 return BackendReply{.Body = reply};
             }}};
}

} // namespace

const std::vector<std::string>& ReplyShapes(ReplyKind kind) {
    // The first of each is the run without the long reply, against which the others' peaks are set.
    static const std::vector<std::string> handshake = {"plain",
                                                       "100,000 members",
                                                       "tiny objects",
                                                       "[]",
                                                       "0",
                                                       "deep",
                                                       "ordinary keys",
                                                       "colliding keys",
                                                       "settings of many keys",
                                                       "deep settings",
                                                       "a bad number in a setting",
                                                       "texts each under the cap",
                                                       "a reward's own text",
                                                       "rewards beside tables",
                                                       RefreshShape,
                                                       "bytes that are not UTF-8",
                                                       "numbers beyond a double",
                                                       "a long number"};
    static const std::vector<std::string> ranking = {"2 rows",
                                                     "10,000 rows",
                                                     "3 boards of 10,000 rows",
                                                     "a long name",
                                                     "a name of bytes that are not UTF-8",
                                                     "tiny rows",
                                                     "tiny objects",
                                                     "empty profiles",
                                                     "[]",
                                                     "0",
                                                     "deep",
                                                     "ordinary keys",
                                                     "colliding keys",
                                                     "16 rows of full player data",
                                                     "numbers beyond a double",
                                                     "a long number"};
    return kind == ReplyKind::Handshake ? handshake : ranking;
}

size_t ReplyBytes(ReplyKind kind, const std::string& shape) {
    if (kind == ReplyKind::Handshake && shape == RefreshShape)
        return RefreshReply().size();
    return (kind == ReplyKind::Handshake ? HandshakeReply(shape) : RankingReply(shape)).size();
}

ShapedBackend::ShapedBackend(ReplyKind kind, const std::string& shape)
    : _awaitsServed(kind == ReplyKind::Ranking || shape == RefreshShape),
      _server(std::make_unique<StandIns::LoopbackServer>(EndpointsFor(kind, shape, _served), Engine::DateTime::UtcNow(),
                                                         0)) {}

ShapedBackend::~ShapedBackend() = default;

std::string ShapedBackend::Url() const {
    return _server->Url();
}

namespace {

/// Runs and times frames until `done`, then for `AfterReplySeconds` more.
void TimeFramesUntil(Playtest::Driver& driver, MatchRecord& record, const std::function<bool()>& done) {
    const int longest = static_cast<int>(HandshakeWaitSeconds / Playtest::Driver::FrameSeconds);
    const int after = static_cast<int>(AfterReplySeconds / Playtest::Driver::FrameSeconds);
    int frame = 0;
    for (; frame < longest && !done(); ++frame) {
        const auto before = std::chrono::steady_clock::now();
        driver.RunFrame();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
        if (done())
            record.FrameMilliseconds.push_back(took.count());
    }
    if (frame == longest)
        throw std::runtime_error("the reply was never taken");
    for (frame = 0; frame < after; ++frame) {
        const auto before = std::chrono::steady_clock::now();
        driver.RunFrame();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
        record.FrameMilliseconds.push_back(took.count());
    }
}

} // namespace

MatchRecord TakeShapedReply(Playtest::Driver& driver, std::uint64_t seed, const ShapedBackend& backend) {
    MatchRecord record;
    record.Seed = seed;
    if (backend.AwaitsServed())
        TimeFramesUntil(driver, record, [&backend] { return backend.LongRepliesServed() > 0; });
    else
        TimeFramesUntil(driver, record, [] { return Orvanta::OrvGm::IsInitialized(); });
    return record;
}

} // namespace Bench
