#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether this is a well-formed http or https address. Both tests read the address as libcurl will when it sends
/// there, and throw std::runtime_error if libcurl cannot be opened.
bool IsWebAddress(const std::string& url);
/// Whether the address names this very machine.
bool IsLoopbackAddress(const std::string& url);
/// The text made safe for use as one segment of a path or one value of a query.
std::string EscapeForUrl(std::string_view text);
/// The file address of an absolute path.
std::string FileAddress(std::string_view path);

}  // namespace engine
