/*
 * Takes addresses apart with curl's URL parser and answers questions about the parts. A malformed
 * address yields empty parts, so the yes-or-no questions answer no to it.
 */
#include "engine/net/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>
#include <sstream>

namespace Engine::Url {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

/// One part of an address; empty when the address is malformed or lacks it.
std::string Component(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // `c_str()` would end at the NUL, and only the front of the address would be judged.
    const bool hasNul = url.find('\0') != std::string::npos;
    // Unknown schemes are let through the parser, so that IsWeb can tell them apart by name.
    if (hasNul || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return {};
    }
    char* text = nullptr;
    curl_url_get(parsed.get(), part, &text, 0);
    const CurlText owner(text, curl_free);
    return text != nullptr ? text : "";
}

std::string Unescape(const std::string& text) {
    int length = 0;
    // The length is taken from curl because the decoded text may itself contain a NUL, from "%00".
    const CurlText plain(curl_easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), &length), curl_free);
    return plain ? std::string(plain.get(), static_cast<size_t>(length)) : std::string();
}

} // namespace

std::string Escape(std::string_view text) {
    // A length of 0 would make curl look for a terminator, which a view need not have.
    if (text.empty()) {
        return {};
    }
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

bool IsWeb(const std::string& url) {
    const std::string scheme = Component(url, CURLUPART_SCHEME);
    return scheme == "http" || scheme == "https";
}

bool IsLoopback(const std::string& url) {
    const std::string host = Component(url, CURLUPART_HOST);
    in_addr address{};
    const bool inLoopbackNet = inet_pton(AF_INET, host.c_str(), &address) == 1 &&
                               (ntohl(address.s_addr) >> IN_CLASSA_NSHIFT) == IN_LOOPBACKNET;
    return IsWeb(url) && (inLoopbackNet || host == "localhost" || host == "[::1]");
}

bool IsPrivate(const std::string& url) {
    return Component(url, CURLUPART_SCHEME) == "https" || IsLoopback(url);
}

std::string Path(const std::string& url) {
    return Component(url, CURLUPART_PATH);
}

std::optional<std::string> QueryValue(const std::string& url, std::string_view name) {
    // The '=' belongs to the prefix, so looking for "id" does not match "idx=5", nor a bare "id".
    const std::string prefix = std::string(name) + '=';
    std::istringstream query(Component(url, CURLUPART_QUERY));
    for (std::string parameter; std::getline(query, parameter, '&');) {
        if (parameter.starts_with(prefix)) {
            // Decoded only after splitting, so an escaped '&' stays in its value: "a=1%262&b=3"
            // gives "1&2" for "a".
            return Unescape(parameter.substr(prefix.size()));
        }
    }
    return std::nullopt;
}

} // namespace Engine::Url
