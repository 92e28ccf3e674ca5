#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Questions about web addresses, answered by the same parser that later fetches them.
namespace Engine::Url {

/// `text` with every byte but the unreserved ones percent-encoded, safe as one value of a query or a form.
std::string Escape(std::string_view text);

/// Whether `url` is a well-formed http or https address.
bool IsWeb(const std::string& url);

/// Whether `url` is a web address on this very machine.
bool IsLoopback(const std::string& url);

/// Whether nobody on the way can read what is sent to `url`: it is https, or it never leaves the machine.
bool IsPrivate(const std::string& url);

/// The path of `url`, without its query and fragment; empty when the address is malformed.
std::string Path(const std::string& url);

/// The decoded value of the first query parameter called `name`.
std::optional<std::string> QueryValue(const std::string& url, std::string_view name);

} // namespace Engine::Url
