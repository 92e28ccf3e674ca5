/*
 * Decides whether a reply from the backend succeeded, and turns JSON values and times into text.
 * `IsSuccess` checks the HTTP status first; `GetServerResult` then parses the body through
 * `ParseReply` and reads the return code by way of `TextOf`. No state is kept between calls: what
 * was read goes out through the return value and `result`.
 */
#include "backend/OrvGmHelper.h"

#include "engine/core/Text.h"
#include "engine/net/HttpTransfer.h"
#include "framework/OrvLog.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace Orvanta::OrvGmHelper {

using namespace Engine;

namespace {

const OrvLog Logger{"OrvGmHelper", DebugLevels::Info};

} // namespace

std::optional<Json> ParseReply(std::string_view text) {
    return Json::Parse(text, MostReplyValues);
}

bool GetServerResult(const std::string& response, Json& result) {
    const std::optional<Json> parsed = ParseReply(response);
    result = parsed && parsed->IsObject() ? *parsed : Json();
    // A blank reply skips this branch and goes on to the next check with a null `result`, as does
    // valid JSON that is not an object.
    if (!parsed && !Text::Trim(response).empty()) {
        Logger.Error([&] { return "Response CAN NOT be parsed: " + response; });
        return false;
    }
    if (!result.Has(ReturnCodeKey)) {
        Logger.Error("Server Error! ServerReturnCode: -1");
        return false;
    }

    // Going through the text accepts both 0 and "0". A code that is no integer leaves `code`
    // without a value, which does not equal 0 and so fails.
    const std::string codeText = TextOf(result[ReturnCodeKey]);
    const std::optional<int> code = Text::ParseInt(codeText);
    if (code == 0)
        return true;
    Logger.Error(fmt::format(R"(Server Error! ServerReturnCode: {} result["ServerReturnCode"] = {})", code.value_or(0),
                             codeText));
    return false;
}

bool IsSuccess(const HttpResponse& response, Json& result) {
    // With any other status the body is not parsed, and `result` stays as the caller passed it.
    return response.IsOk() && GetServerResult(response.Text, result);
}

std::string TextOf(const Json& value) {
    if (value.IsNull())
        return {};
    if (const std::optional<bool> flag = value.AsBool())
        return Text::FromBool(*flag);
    // Whole numbers skip this step and go out as JSON, so they are not formatted from a double.
    if (const std::optional<double> number = value.AsDouble(); number && !value.IsInteger())
        return fmt::format("{}", *number);
    if (std::optional<std::string> text = value.AsString())
        return *std::move(text);
    return value.ToText();
}

std::string Shown(const Json& value) {
    constexpr size_t mostCharacters = 40;
    // Arrays and objects return before `ToText`, so a huge one is not written out just to be cut.
    if (value.IsArray())
        return "an array";
    if (value.IsObject())
        return "an object";
    const std::string text = value.ToText();
    if (text.size() <= mostCharacters)
        return text;
    return fmt::format("{}…", std::string_view(text).substr(0, mostCharacters));
}

std::optional<std::string> WhyNotWhole32(const Json& value) {
    if (value.IsNull())
        return std::nullopt;
    const std::optional<std::int64_t> number = value.AsLong();
    if (!number)
        return "is not a whole number";
    // 3000000000 gets this far, since it fits 64 bits, and is turned down here.
    if (!std::in_range<std::int32_t>(*number)) {
        return fmt::format("lies outside {} to {}", std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max());
    }
    return std::nullopt;
}

std::string TextOf(DateTime time) {
    const DateTime::Parts parts = time.Split();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", parts.Month, parts.Day, parts.Year, parts.Hour,
                       parts.Minute, parts.Second);
}

void LogRejection(const OrvLog& logger, std::string_view heading, const HttpResponse& response) {
    logger.Error(
        [&] { return fmt::format("{}responseCode: {} errorCode: {}", heading, response.Status, response.Text); });
}

void LogFailure(const OrvLog& logger, std::string_view heading, const HttpResponse& response) {
    logger.Error([&] {
        return fmt::format("{}responseCode: {}\nerror: {}\ntext: {}", heading, response.Status, response.Error,
                           response.Text);
    });
}

} // namespace Orvanta::OrvGmHelper
