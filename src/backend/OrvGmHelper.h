#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
struct HttpResponse;
}

namespace Orvanta {
class OrvLog;
}

/// What the backend client's modules share in reading replies.
namespace Orvanta::OrvGmHelper {

inline constexpr const char* ReturnCodeKey = "ServerReturnCode";

/// Far more values than an honest reply holds (three whole boards of 10,000 rows are 150,000), and few enough that
/// reading them, whatever their shape, costs some tens of megabytes and a fraction of a second.
inline constexpr size_t MostReplyValues = 500'000;

/// A reply from the backend: none when it is malformed or holds more values than `MostReplyValues`, so that the cost of
/// reading it is bounded by more than its length. What is left of that budget goes with the document, and the JSON
/// texts that it carries, however deep, are read within it by `Engine::Json::Carried`.
std::optional<Engine::Json> ParseReply(std::string_view text);

/// True when `response` is an object whose return code is 0. `result` gets the object whatever its code, else null.
bool GetServerResult(const std::string& response, Engine::Json& result);

/// The usual test of a reply: status 200 and `GetServerResult`.
bool IsSuccess(const Engine::HttpResponse& response, Engine::Json& result);

/// A value as text: a string as it is, null as the empty text, a flag as "True" or "False", anything else as JSON.
std::string TextOf(const Engine::Json& value);

/// A value for a line of the log, short however long it is: an array or an object by its kind, anything else as JSON,
/// cut after 40 characters.
std::string Shown(const Engine::Json& value);

/// Why a member that a record may leave out does not read as a whole number of 32 bits, for a line of the log: "is
/// not a whole number" or "lies outside ..."; none when it does or is left out.
std::optional<std::string> WhyNotWhole32(const Engine::Json& value);

/// "01/02/2030 03:04:05", for the log.
std::string TextOf(Engine::DateTime time);

/// Logs the heading, the status and the text of a reply on one line as an error. A reply may be megabytes long, so the
/// line is made only when lines are written.
void LogRejection(const OrvLog& logger, std::string_view heading, const Engine::HttpResponse& response);

/// The same with the heading, the status, the error and the text a line each.
void LogFailure(const OrvLog& logger, std::string_view heading, const Engine::HttpResponse& response);

} // namespace Orvanta::OrvGmHelper
