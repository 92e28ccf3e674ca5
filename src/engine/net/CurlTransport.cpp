/*
 * Runs HTTP transfers through one curl multi handle, with a job for each that owns the curl
 * handle, the buffers and the outcome. Poll lets curl work, during which the static callbacks fill
 * the jobs, then reports every job to its transfer and drops those that have a result. A job that
 * fails early, even in its constructor, only records why; the transfer hears of it at the next
 * Poll. All of this happens on the caller's thread, without locks.
 */
#include "engine/net/CurlTransport.h"

#include "engine/core/Log.h"
#include "engine/net/Url.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>

namespace Engine {
namespace {

using WallClock = std::chrono::steady_clock;

// Set for the first address and for redirects alike, so a redirect to an ftp address, say, ends
// the transfer.
constexpr const char* AllowedProtocols = "http,https";
// The eighth redirect is still followed; a ninth ends the transfer with an error.
constexpr long MaxRedirects = 8;
constexpr long ReceiveBufferBytes = 256L << 10;
// The longest single wait in AwaitYoungTransfers; Poll does not wait on sockets.
constexpr int SocketWaitMilliseconds = 10;

/// How much of a frame a large download may take.
constexpr auto PollBudget = std::chrono::milliseconds(2);

} // namespace

/// One transfer with its curl handle.
class CurlTransport::Job {
public:
    // The members are all initialised before this body runs, so SetUp can hand curl pointers to
    // them. A failure here leaves a job that is through but was never added to the multi handle.
    Job(CURLM* multi, std::shared_ptr<HttpTransfer> transfer) : _multi(multi), _transfer(std::move(transfer)) {
        if (const CURLcode problem = SetUp(); problem != CURLE_OK) {
            Abort(std::string("The request cannot be set up: ") + curl_easy_strerror(problem));
        } else if (const CURLMcode refusal = curl_multi_add_handle(_multi, _easy); refusal != CURLM_OK) {
            Abort(std::string("The request cannot be started: ") + curl_multi_strerror(refusal));
        } else {
            _isAdded = true;
        }
    }

    // The order matters: the handle leaves the multi handle before it is cleaned up, and the
    // header list is freed last because curl does not copy it.
    ~Job() {
        if (const CURLMcode failure = _isAdded ? curl_multi_remove_handle(_multi, _easy) : CURLM_OK;
            failure != CURLM_OK)
            Log::Error(fmt::format("{}: the request cannot be taken out: {}", _transfer->Request.Url,
                                   curl_multi_strerror(failure)));
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    // Curl holds `this` and pointers into the buffers, so a job must stay at one address. The
    // transport keeps jobs behind unique_ptr, and its vector can grow without moving them.
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    bool Handles(const CURL* easy) const { return _easy == easy; }
    bool Carries(const HttpTransfer& transfer) const { return _transfer.get() == &transfer; }
    size_t ReceivedBytes() const { return _body.size(); }
    bool IsThrough() const { return _result.has_value(); }
    void SetResult(CURLcode result) { _result = result; }
    float AgeSeconds() const { return std::chrono::duration<float>(WallClock::now() - _startedAt).count(); }

    /// Ends the transfer with this reason, whatever curl makes of it.
    void Abort(std::string reason) {
        // The reason outranks the result: curl may still deliver a code of its own through
        // SetResult, but Report looks at the reason first.
        _failure = std::move(reason);
        _result = CURLE_ABORTED_BY_CALLBACK;
    }

    /// Tells the transfer how far it has come, or how it ended.
    void Report() {
        if (!_result) {
            curl_off_t length = 0;
            const bool isLengthKnown =
                curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0;
            // With 512 KiB received of an announced 2 MiB this is 0.25.
            _transfer->Progress = isLengthKnown ? static_cast<float>(_body.size()) / static_cast<float>(length) : 0.0f;
        } else if (!_failure.empty()) {
            _transfer->Fail(_failure);
        } else if (*_result == CURLE_OK) {
            // CURLE_OK means that a whole reply came, not that the server was content: a 404 also
            // ends here, and Complete makes an error text of it.
            long status = 0;
            const char* contentType = nullptr;
            if (curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK ||
                curl_easy_getinfo(_easy, CURLINFO_CONTENT_TYPE, &contentType) != CURLE_OK) {
                Log::Error(_transfer->Request.Url + ": the reply's status cannot be read");
                _transfer->Fail("The reply's status cannot be read");
                return;
            }
            // The body is moved out, not copied; Poll drops the job right after this report. The
            // content type is null when the reply names none.
            _transfer->Complete(static_cast<int>(status), std::move(_body), contentType != nullptr ? contentType : "");
        } else if (_isTooLong) {
            // Curl itself reports only a failed write here, so the flag set by Receive supplies
            // the real cause.
            const size_t limit = _transfer->Request.MaxReplyBytes;
            Log::Error(fmt::format("{}: the reply is longer than {} bytes", _transfer->Request.Url, limit));
            _transfer->Fail(fmt::format("The reply is longer than {} bytes", limit));
        } else {
            // Curl's own text for this transfer says more than the general one for the code, but
            // it is not filled for every error.
            _transfer->Fail(_errorText[0] != '\0' ? _errorText.data() : curl_easy_strerror(*_result));
        }
    }

private:
    /// The first option that curl refused, if any.
    CURLcode SetUp() {
        if (_easy == nullptr)
            return CURLE_FAILED_INIT;
        CURLcode result = CURLE_OK;
        // Keeps the first failure only. The later options are still set, which does no harm
        // because the constructor then never starts the handle.
        const auto check = [&result](CURLcode code) {
            if (result == CURLE_OK)
                result = code;
        };
        const HttpRequest& request = _transfer->Request;
        check(curl_easy_setopt(_easy, CURLOPT_URL, request.Url.c_str()));
        check(curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, AllowedProtocols));
        check(curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, AllowedProtocols));
        check(curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L));
        check(curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MaxRedirects));
        // Every hop is looked at before anything is sent to it.
        check(curl_easy_setopt(_easy, CURLOPT_PREREQFUNCTION, &Job::BeforeSending));
        // Curl's callbacks are plain functions, so each gets the job through its data pointer.
        check(curl_easy_setopt(_easy, CURLOPT_PREREQDATA, this));
        check(curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L));
        check(curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L));
        // Keeps curl from using signals, which would affect the whole process.
        check(curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L));
        // Otherwise cancelling waits for a name lookup that hangs.
        check(curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L));
        // curl silently repeats a request whose reused connection dies, and a repeated post would count twice.
        check(curl_easy_setopt(_easy, CURLOPT_FORBID_REUSE, 1L));
        check(curl_easy_setopt(_easy, CURLOPT_BUFFERSIZE, ReceiveBufferBytes));
        check(curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _errorText.data()));
        check(curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, &Job::ReceiveHeader));
        check(curl_easy_setopt(_easy, CURLOPT_HEADERDATA, this));
        check(curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Job::Receive));
        check(curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this));
        // Without a body of its own curl would read one from standard input.
        check(curl_easy_setopt(_easy, CURLOPT_READFUNCTION, &Job::ReadNothing));
        if (Url::IsLoopback(request.Url))
            check(curl_easy_setopt(_easy, CURLOPT_PROXY, ""));
        if (request.Body) {
            _headers = curl_slist_append(nullptr, "Expect:"); // No 100-continue exchange.
            if (_headers == nullptr)
                return CURLE_OUT_OF_MEMORY;
            check(curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers));
            // Sent from here, with its length: curl copies a text only up to a few megabytes.
            _postBody = request.Body->Encode();
            // Curl keeps only the pointer to the body, so `_postBody` must stay unchanged until
            // the handle is cleaned up. Setting POSTFIELDS is also what turns the request into a
            // POST.
            check(curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_postBody.size())));
            check(curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _postBody.data()));
        }
        return result;
    }

    /// A request that began where nobody else can read it stays there, whichever way it is redirected.
    static int BeforeSending(void* self, char* /*ip*/, char* /*localIp*/, int /*port*/, int /*localPort*/) {
        // Curl calls this once a connection stands and before the request goes out, for the first
        // address as well as for each redirect. From an https address, a hop to plain http on
        // another host is refused, while one to https passes. A request that began on plain http
        // to another host is not restricted.
        Job& job = *static_cast<Job*>(self);
        if (!Url::IsPrivate(job._transfer->Request.Url))
            return CURL_PREREQFUNC_OK;
        const char* hop = nullptr;
        if (curl_easy_getinfo(job._easy, CURLINFO_EFFECTIVE_URL, &hop) != CURLE_OK || hop == nullptr) {
            Log::Error(job._transfer->Request.Url + ": the address of a hop cannot be read");
            job.Abort("Redirected to an address that cannot be read");
            return CURL_PREREQFUNC_ABORT;
        }
        if (!Url::IsPrivate(hop)) {
            job.Abort(std::string("Redirected to an address that others can read: ") + hop);
            return CURL_PREREQFUNC_ABORT;
        }
        return CURL_PREREQFUNC_OK;
    }

    // Posts are sent straight from `_postBody`, so curl has nothing to ask for here; if it does
    // ask, the transfer ends.
    static size_t ReadNothing(char* /*buffer*/, size_t /*size*/, size_t /*count*/, void* /*self*/) {
        return CURL_READFUNC_ABORT;
    }

private:
    /// Announces the status of each reply whose headers are through, before its body is known to come whole.
    static size_t ReceiveHeader(const char* line, size_t /*always one*/, size_t count, void* self) {
        // Curl passes one header line at a time, without a terminator, and a blank line closes the
        // headers. A 302 followed by a 200 announces both in turn, so 200 remains.
        Job& job = *static_cast<Job*>(self);
        const std::string_view text(line, count);
        long status = 0;
        // A status that cannot be read here stays unannounced; that of a whole reply is read again, with a line.
        if ((text == "\r\n" || text == "\n") &&
            curl_easy_getinfo(job._easy, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK)
            job._transfer->Response.AnnouncedStatus = static_cast<int>(status);
        // Any other number would make curl end the transfer.
        return count;
    }

    static size_t Receive(const char* bytes, size_t /*always one*/, size_t count, void* self) {
        Job& job = *static_cast<Job*>(self);
        // Checked before appending, so the body never outgrows the limit. With the default of
        // 4194304 bytes, 4194000 held and 400 more arriving make 4194400, which is refused;
        // exactly 4194304 would pass.
        if (job._body.size() + count > job._transfer->Request.MaxReplyBytes) {
            job._isTooLong = true;
            // Taking fewer bytes than offered makes curl end the transfer with a write error.
            return 0;
        }
        job._body.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    std::shared_ptr<HttpTransfer> _transfer;
    std::string _postBody;
    std::string _failure; ///< Why the transfer was ended here.
    bool _isAdded = false;
    WallClock::time_point _startedAt = WallClock::now();
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    std::string _body;
    bool _isTooLong = false;
    // Empty while the transfer is under way; once set, the next Poll reports the job and removes
    // it.
    std::optional<CURLcode> _result;
};

// The multi handle is null when either step fails. Start then takes no jobs, so the other methods
// find an empty list and never use the null handle.
CurlTransport::CurlTransport() : _isCurlReady(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {
    _multi = _isCurlReady ? curl_multi_init() : nullptr;
}

CurlTransport::~CurlTransport() {
    // The jobs go first, since each takes its handle out of the multi handle that is cleaned up
    // next.
    _jobs.clear();
    if (const CURLMcode failure = _multi != nullptr ? curl_multi_cleanup(_multi) : CURLM_OK; failure != CURLM_OK)
        Log::Error(std::string("The network library cannot be shut down: ") + curl_multi_strerror(failure));
    if (_isCurlReady)
        curl_global_cleanup();
}

void CurlTransport::Start(const std::shared_ptr<HttpTransfer>& transfer) {
    if (_multi == nullptr)
        transfer->Fail("The network library has not started");
    else
        _jobs.push_back(std::make_unique<Job>(_multi, transfer));
}

void CurlTransport::Cancel(const HttpTransfer& transfer) {
    // Destroying the job stops the request. The transfer is not told, so ending it is up to the
    // caller.
    std::erase_if(_jobs, [&](const auto& job) { return job->Carries(transfer); });
}

void CurlTransport::Poll() {
    if (_jobs.empty()) {
        return;
    }
    const WallClock::time_point deadline = WallClock::now() + PollBudget;
    bool moreMayCome = true;
    while (moreMayCome) {
        // Curl works at least once, and again only while new bytes keep coming and the 2 ms are
        // not used up. The clock is read between rounds, so the last round may overrun the budget.
        moreMayCome = Perform() && WallClock::now() < deadline;
    }
    // Reporting comes before erasing, or the finished jobs would vanish without ending their
    // transfers.
    for (const auto& job : _jobs) {
        job->Report();
    }
    std::erase_if(_jobs, [](const auto& job) { return job->IsThrough(); });
}

void CurlTransport::AwaitYoungTransfers(float seconds) {
    // Age counts from the creation of the job. A transfer that gets too old is no longer waited
    // for, but it goes on.
    const auto isAwaited = [seconds](const auto& job) { return !job->IsThrough() && job->AgeSeconds() < seconds; };
    while (std::ranges::any_of(_jobs, isAwaited)) {
        if (const CURLMcode failure = curl_multi_poll(_multi, nullptr, 0, SocketWaitMilliseconds, nullptr);
            failure != CURLM_OK)
            return AbortAll(failure);
        // Results are only recorded here; the transfers themselves end at the next Poll.
        Perform();
    }
}

void CurlTransport::AbortAll(int failure) {
    const std::string reason =
        std::string("The network library failed: ") + curl_multi_strerror(static_cast<CURLMcode>(failure));
    size_t aborted = 0;
    for (const auto& job : _jobs) {
        // Jobs that already have a result keep it, so a finished reply is not lost to a later
        // failure of the multi handle.
        if (!job->IsThrough()) {
            job->Abort(reason);
            ++aborted;
        }
    }
    if (aborted > 0)
        Log::Error(fmt::format("{}; {} requests end without a reply", reason, aborted));
}

bool CurlTransport::Perform() {
    const auto receivedBytes = [this] {
        size_t total = 0;
        for (const auto& job : _jobs) {
            total += job->ReceivedBytes();
        }
        return total;
    };
    // The sum cannot shrink in between, because bodies are moved out and jobs erased only after
    // Perform, in Poll.
    const size_t before = receivedBytes();
    int count = 0;
    if (const CURLMcode failure = curl_multi_perform(_multi, &count); failure != CURLM_OK) {
        AbortAll(failure);
        return false;
    }
    // Curl announces each finished transfer once, so the queue is emptied on every round.
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        const auto job =
            std::ranges::find_if(_jobs, [&](const auto& job) { return job->Handles(message->easy_handle); });
        if (message->msg == CURLMSG_DONE && job != _jobs.end()) {
            (*job)->SetResult(message->data.result);
        }
    }
    return receivedBytes() != before;
}

} // namespace Engine
