/*
 * Sends requests through the real curl transport to a scripted server on this machine and checks
 * what either side received. The usual path is to script a reply, start a call, wait for its
 * transfer and run a frame, after which the response can be read. Time limits are tested apart
 * from that path, by running the engine's clock on while the server keeps still.
 */
#include "engine/net/Http.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/Url.h"
#include "support/EngineTest.h"
#include "support/LoggedLines.h"
#include "support/ScriptedServer.h"

using namespace Engine;
using Reply = ScriptedServer::Reply;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace {

/// The same server at an address that is not counted as this machine's, so that it stands for one that others can
/// read: an IPv4 address written as IPv6 reaches the loopback server all the same.
std::string Overheard(const std::string& url) {
    return "http://[::ffff:127.0.0.1]" + url.substr(url.rfind(':'));
}

class HttpTest : public EngineTest {
protected:
    HttpTest() { InstallService<HttpTransport, CurlTransport>(); }

    HttpResponse Await(const HttpCall& call) {
        Service<HttpTransport>().AwaitYoungTransfers(30);
        // Waiting for the transfer is followed by a frame, in which the engine can hand the result
        // to the call.
        RunFrames();
        EXPECT_TRUE(call.IsDone());
        return call.Response();
    }

    ScriptedServer _server;
};

TEST_F(HttpTest, PostsAFormInOrderAndInOnePiece) {
    _server.On("/form", Reply::Ok("thanks"));
    // Holds the characters that have a meaning in a form, so each must arrive as sent. The 2000
    // letters make the body long enough that some versions of curl would announce it with an
    // Expect header and wait, which is ruled out below.
    const std::string awkward = "a b&c=d+é%" + std::string(2000, 'x');
    // 2^40 does not fit in 32 bits, and 1.2f must go out as "1.2", not with the digits of its
    // nearest double.
    const Form form = Form().Add("z", awkward).Add("id", std::int64_t{1} << 40).Add("version", 1.2f).Add("flag", "");
    EXPECT_EQ(Await(Http::Post(_server.Url() + "/form", form)).Text, "thanks");

    const ScriptedServer::Request request = _server.Requests("/form").at(0);
    EXPECT_THAT(request.Fields,
                ElementsAre(Pair("z", awkward), Pair("id", "1099511627776"), Pair("version", "1.2"), Pair("flag", "")));
    EXPECT_EQ(request.Headers.at("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_FALSE(request.Headers.contains("Expect") || request.Headers.contains("Transfer-Encoding"));
}

TEST_F(HttpTest, SendsABodyOfAnySizeFromMemory) {
    // Longer than curl copies a text: the body goes from here, never from standard input.
    _server.On("/form", Reply::Ok("thanks"));
    const std::string big(9'000'000, 'x'); // NOLINT(bugprone-string-constructor): as long as it is meant to be
    EXPECT_EQ(Await(Http::Post(_server.Url() + "/form", Form().Add("big", big))).Text, "thanks");
    const ScriptedServer::Request request = _server.Requests("/form").at(0);
    // The four more are "big=", as the letter x needs no escape.
    EXPECT_EQ(request.Body.size(), big.size() + 4);
    // Compared inside EXPECT_TRUE so that a failure does not print nine million letters.
    EXPECT_TRUE(request.Field("big") == big);
}

TEST_F(HttpTest, OnlyACompleteReplyFromAWebAddressHasAStatus) {
    _server.On("/here", Reply::Ok("found"));
    _server.On("/moved", Reply::RedirectTo("/here"));
    _server.On("/busy", Reply::Failure(503, "later"));
    _server.On("/sneaky", Reply::RedirectTo("file:///etc/passwd"));
    _server.On("/circle", Reply::RedirectTo("/circle"));
    _server.On("/cut", Reply::CutOff("0123456789"));
    _server.On("/huge", Reply::Ok(std::string(1001, 'x')));
    _server.On("/away", Reply::RedirectTo(Overheard(_server.Url()) + "/here"));

    // With the status that the last reply began with, which a body that never came whole does not undo.
    const std::vector<std::tuple<std::string, int, std::string, int>> cases = {
        {_server.Url() + "/moved", 200, "found", 200},
        {_server.Url() + "/busy", 503, "later", 503},
        {_server.Url() + "/sneaky", 0, "", 302},
        {_server.Url() + "/circle", 0, "", 302},
        {_server.Url() + "/cut", 0, "", 200},
        {_server.Url() + "/huge", 0, "", 200},
        {_server.Url() + "/away", 0, "", 302},
        {ScriptedServer::RefusingUrl(), 0, "", 0},
        {"file:///etc/passwd", 0, "", 0},
    };
    for (const auto& [url, status, text, announced] : cases) {
        // The limit of 1000 bytes is one less than the length of the reply at /huge, while the
        // other replies stay far below it.
        const HttpResponse response = Await(Http::Send({.Url = url, .MaxReplyBytes = 1000}));
        EXPECT_EQ(response.Status, status) << url;
        EXPECT_EQ(response.Text, text) << url;
        // A 503 is complete and keeps its status and text, but counts as an error too. Where the
        // status is 0, the announced one tells how far the call came: 302 for a redirect that was
        // not followed to an end, 0 where nothing answered or was asked.
        EXPECT_EQ(response.Error.empty(), status == 200) << url;
        EXPECT_EQ(response.AnnouncedStatus, announced) << url;
    }
}

TEST_F(HttpTest, AReplyOfMoreThanAFewMegabytesFailsWithALineInTheLog) {
    _server.On("/long", Reply::Ok(std::string(5'000'000, 'x')));
    _server.On("/fair", Reply::Ok(std::string(4'000'000, 'x')));
    const LoggedLines log;
    // No limit is given here, so the default applies; it lies between the 4,000,000 bytes that
    // pass and the 5,000,000 that do not.
    EXPECT_EQ(Await(Http::Get(_server.Url() + "/long")).Status, 0);
    EXPECT_EQ(log.Count("/long: the reply is longer than"), 1);
    EXPECT_EQ(Await(Http::Get(_server.Url() + "/fair")).Status, 200);
}

TEST_F(HttpTest, TimesOutOnTheEnginesClock) {
    _server.On("/silent", Reply::Silence());
    _server.On("/stalled", Reply::Stalled("late"));
    const HttpCall silent = Http::Post(_server.Url() + "/silent", Form(), 10);
    const HttpCall stalled = Http::Post(_server.Url() + "/stalled", Form(), 10);
    Service<HttpTransport>().AwaitYoungTransfers(0.5); // Long enough for the stalled reply's headers.
    // The wait before this is no part of the 10 seconds: these frames leave both calls at 9.9, and
    // 0.2 more take them past the limit.
    RunSeconds(9.9);
    EXPECT_FALSE(silent.IsDone() || stalled.IsDone());
    RunSeconds(0.2);
    EXPECT_TRUE(silent.IsDone() && stalled.IsDone());
    EXPECT_EQ(std::pair(silent.Response().Status, silent.Response().AnnouncedStatus), std::pair(0, 0));
    // The stalled reply had sent its status before it stopped, which tells it from the silent one.
    EXPECT_EQ(std::pair(stalled.Response().Status, stalled.Response().AnnouncedStatus), std::pair(0, 200));
}

TEST_F(HttpTest, RefusesAnUntrustedCertificate) {
    ScriptedServer impostor(ScriptedServer::Security::SelfSignedCertificate);
    EXPECT_THAT(Await(Http::Get(impostor.Url() + "/")).Error, HasSubstr("certificate"));
    // The connection ends during the TLS handshake, before any request is sent.
    EXPECT_TRUE(impostor.Requests("/").empty());
}

TEST(UrlTest, OnlyHttpsAndLoopbackArePrivate) {
    for (const char* url : {"https://example.com", "http://127.0.0.1:8080/a", "http://localhost", "http://[::1]:1"})
        EXPECT_TRUE(Url::IsPrivate(url)) << url;
    // The second is a host whose name merely begins like the loopback address. In the third,
    // "localhost" is a user name and the host is example.com. The last two have no scheme.
    for (const char* url : {"http://example.com", "http://127.0.0.1.example.com", "http://localhost@example.com",
                            "ftp://127.0.0.1", "127.0.0.1", ""})
        EXPECT_FALSE(Url::IsPrivate(url)) << url;
}

} // namespace
