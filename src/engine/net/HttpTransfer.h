#pragma once

#include "engine/net/Form.h"

#include <cstddef>
#include <optional>
#include <string>

namespace Engine {

struct HttpRequest {
    /// Far beyond what a reply of the backend needs; a reply that is big by nature asks for more.
    static constexpr size_t DefaultMaxReplyBytes = size_t{4} << 20;

    std::string Url;
    std::optional<Form> Body;                    ///< Makes it a POST; without one it is a GET.
    float TimeoutSeconds = 0.0f;                 ///< Real time on the engine's clock; 0 waits for ever.
    size_t MaxReplyBytes = DefaultMaxReplyBytes; ///< A longer reply is a failure, and a line in the log.
};

struct HttpResponse {
    static constexpr int StatusOk = 200;
    static constexpr int StatusBadRequest = 400;
    static constexpr int StatusServerError = 500;

    int Status = 0;    ///< 0 when no complete reply came: no connection, a time-out, a cut-off body.
    std::string Text;  ///< The body's bytes; empty with status 0.
    std::string Error; ///< Why it failed; empty unless the status is 0 or an error status.
    std::string ContentType;
    /// The status that the last reply began with, even if its body never came whole; 0 when none began.
    int AnnouncedStatus = 0;

    bool IsOk() const { return Status == StatusOk; }
};

/// One request on its way, and what came of it.
struct HttpTransfer {
    HttpRequest Request;
    HttpResponse Response; ///< Meaningful once done.
    float Progress = 0.0f; ///< The share of the reply received, 0 to 1; stays 0 while its length is unknown.
    bool IsDone = false;

    /// Ends the transfer with a reply.
    void Complete(int status, std::string text, std::string contentType = {});

    /// Ends the transfer without one.
    void Fail(std::string error);
};

} // namespace Engine
