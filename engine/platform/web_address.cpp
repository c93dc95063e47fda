/*
 * Judges web addresses and builds escaped ones. Both checks rest on HostOf, which lets libcurl
 * parse the address and gives an empty host for anything unacceptable.
 */
#include "engine/platform/web_address.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/platform/curl_library.h"

namespace engine {
namespace {

/// Empty unless the address is well formed and its scheme is http or https.
std::string HostOf(const std::string& url)
{
    // The text goes on as a C string, which would end at a zero byte and leave the rest unchecked.
    if (!(url.starts_with("http://") || url.starts_with("https://")) || url.find('\0') != std::string::npos) {
        return {};
    }
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(Curl().UrlInit(), Curl().UrlCleanup);
    char* host = nullptr;
    if (Curl().UrlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        Curl().UrlGet(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return {};
    }
    // The returned string is built before the temporary owner frees libcurl's copy.
    return std::unique_ptr<char, void (*)(void*)>(host, Curl().Free).get();
}

}  // namespace

bool IsWebAddress(const std::string& url)
{
    return !HostOf(url).empty();
}

bool IsLoopbackAddress(const std::string& url)
{
    const std::string host = HostOf(url);
    // Without the digits test, a name such as "127.example.org" would count as loopback.
    const bool isNumeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "[::1]" || (isNumeric && host.starts_with("127."));
}

std::string EscapeForUrl(std::string_view text)
{
    constexpr std::string_view kUnreservedMarks = "-._~";
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        // The limit to ASCII keeps the locale out of isalnum: "é" in UTF-8 becomes "%C3%A9".
        if ((byte < 0x80 && std::isalnum(byte) != 0) || kUnreservedMarks.find(character) != std::string_view::npos) {
            escaped += character;
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

std::string FileAddress(std::string_view path)
{
    std::string address = "file://";
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        address += EscapeForUrl(path.substr(start, slash - start));
        if (slash < path.size()) {
            address += '/';
        }
        start = slash + 1;
    }
    return address;
}

}  // namespace engine
