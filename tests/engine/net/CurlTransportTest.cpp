/*
 * Makes chosen libcurl calls fail inside a real transfer and checks that the transport reports it
 * and recovers. The functions defined here take the place of libcurl's, consult the shared faults
 * and otherwise pass the call on. A test sets the faults before its request and clears them before
 * the next.
 */
#include "engine/net/CurlTransport.h"

#include "engine/net/Http.h"
#include "support/EngineTest.h"
#include "support/LoggedLines.h"
#include "support/ScriptedServer.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>

using namespace Engine;

namespace {

/// The libcurl calls that fail, as a broken library would; none outside these tests.
struct Faults {
    bool Perform = false;
    bool Poll = false;
    // CURLINFO_NONE is no information that can be asked for, so by default nothing matches it.
    CURLINFO Info = CURLINFO_NONE;
};

Faults faults;

template <class Function>
Function* Real(const char* name) {
    // RTLD_NEXT searches after the object that holds this code. An ordinary lookup could find the
    // wrapper itself, which would then call itself without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

// These stand in front of the library's own functions for the whole test program, and only fail when a test asks.
extern "C" {

CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    // The lookup is made once, at the first call.
    static auto* const real = Real<CURLMcode(CURLM*, int*)>("curl_multi_perform");
    return faults.Perform ? CURLM_INTERNAL_ERROR : real(multi, running);
}

CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd extra[], unsigned int extraCount, int milliseconds, int* ready) {
    static auto* const real = Real<CURLMcode(CURLM*, curl_waitfd*, unsigned int, int, int*)>("curl_multi_poll");
    return faults.Poll ? CURLM_OUT_OF_MEMORY : real(multi, extra, extraCount, milliseconds, ready);
}

CURLcode curl_easy_getinfo(CURL* easy, CURLINFO info, ...) {
    static auto* const real = Real<CURLcode(CURL*, CURLINFO, ...)>("curl_easy_getinfo");
    va_list arguments;
    va_start(arguments, info);
    // Variable arguments cannot be passed on as they are. Each query takes one pointer for its
    // result, so that is fetched and handed over.
    void* target = va_arg(arguments, void*);
    va_end(arguments);
    return info == faults.Info ? CURLE_BAD_FUNCTION_ARGUMENT : real(easy, info, target);
}
}

namespace {

class CurlTransportTest : public EngineTest {
protected:
    CurlTransportTest() { InstallService<HttpTransport, CurlTransport>(); }
    // Clears the faults even when a test ends early, as they are global and would fail the tests
    // after it.
    ~CurlTransportTest() override { faults = {}; }

    ScriptedServer _server;
};

// A call into the library that fails ends the requests concerned without a status, with a line, and at once.
TEST_F(CurlTransportTest, AFailingLibraryCallEndsTheRequestWithALine) {
    _server.On("/here", ScriptedServer::Reply::Ok("found"));
    const std::vector<std::tuple<Faults, std::string>> cases = {
        {{.Perform = true}, "The network library failed: "},
        {{.Poll = true}, "The network library failed: "},
        {{.Info = CURLINFO_RESPONSE_CODE}, "/here: the reply's status cannot be read"},
        {{.Info = CURLINFO_EFFECTIVE_URL}, "/here: the address of a hop cannot be read"},
    };
    for (const auto& [fault, line] : cases) {
        const LoggedLines log;
        faults = fault;
        const HttpCall call = Http::Get(_server.Url() + "/here");
        Service<HttpTransport>().AwaitYoungTransfers(5);
        RunFrames();
        // The library is whole again before the results are judged and the next case begins.
        faults = {};
        EXPECT_TRUE(call.IsDone()) << line;
        EXPECT_EQ(call.Response().Status, 0) << line;
        EXPECT_EQ(call.Response().Text, "") << line;
        EXPECT_FALSE(call.Response().Error.empty()) << line;
        EXPECT_EQ(log.Count(line), 1) << line;
    }
    // The transport is the one that went through all four faults, so a failure must not leave it
    // unusable.
    const HttpCall again = Http::Get(_server.Url() + "/here");
    Service<HttpTransport>().AwaitYoungTransfers(5);
    RunFrames();
    EXPECT_EQ(again.Response().Text, "found") << "the library works again";
}

} // namespace
