/*
 * Turns an HttpRequest into a configured libcurl handle, gathers the answer and makes an
 * HttpResponse of it. The constructor validates before it sets any option and throws
 * std::invalid_argument on a bad request. During the transfer libcurl passes the body to OnBody in
 * pieces, through the pointer to this object, which must therefore stay at its address. Finish
 * comes once, after the transfer, with its result code.
 */
#include "engine/platform/curl_exchange.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/web_address.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr float kLongestTimeoutSeconds = 600;

/// A line break would let a value write headers, or a whole request, of its own.
bool IsOneLine(std::string_view text)
{
    // The length is given because the set itself holds a zero character, at which a plain literal
    // would end.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

void Validate(const HttpRequest& request)
{
    if (!IsWebAddress(request.Url)) {
        throw std::invalid_argument("Not an http or https address");
    }
    // Only capitals pass, so "get" is refused; all_of holds for an empty string, hence the
    // separate check.
    if (request.Method.empty() || !std::ranges::all_of(request.Method, [](char c) { return c >= 'A' && c <= 'Z'; })) {
        throw std::invalid_argument("Not an HTTP method");
    }
    for (const auto& [name, value] : request.Headers) {
        if (!IsOneLine(name) || !IsOneLine(value)) {
            throw std::invalid_argument("A header holds a line break");
        }
    }
}

}  // namespace

CurlExchange::CurlExchange(const HttpRequest& request) : _maxAnswerBytes(request.MaxAnswerBytes)
{
    Validate(request);
    Curl().EasySetOption(Handle(), CURLOPT_URL, request.Url.c_str());
    Curl().EasySetOption(Handle(), CURLOPT_ACCEPT_ENCODING, "");
    Curl().EasySetOption(Handle(), CURLOPT_WRITEFUNCTION, &OnBody);
    Curl().EasySetOption(Handle(), CURLOPT_WRITEDATA, this);
    if (IsLoopbackAddress(request.Url)) {
        Curl().EasySetOption(Handle(), CURLOPT_PROXY, "");
    }
    SetLimits(request);
    SetContent(request);
}

void CurlExchange::SetLimits(const HttpRequest& request)
{
    const float seconds =
        request.TimeoutSeconds > 0 ? std::min(request.TimeoutSeconds, kLongestTimeoutSeconds) : kLongestTimeoutSeconds;
    // libcurl takes 0 as no limit at all, so a timeout of 0.0004 seconds, which truncates to 0,
    // becomes 1 millisecond.
    Curl().EasySetOption(Handle(), CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(seconds * 1000)));
    Curl().EasySetOption(Handle(), CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().EasySetOption(Handle(), CURLOPT_SSL_VERIFYHOST, 2L);
    Curl().EasySetOption(Handle(), CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().EasySetOption(Handle(), CURLOPT_FOLLOWLOCATION, 1L);
    Curl().EasySetOption(Handle(), CURLOPT_MAXREDIRS, kMaxRedirects);
    // A request begun over https may not be redirected down to http, whereas one begun over http
    // may move up.
    Curl().EasySetOption(Handle(), CURLOPT_REDIR_PROTOCOLS_STR,
                         request.Url.starts_with("https") ? "https" : "http,https");
    Curl().EasySetOption(Handle(), CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up would wait for a name lookup that hangs.
    Curl().EasySetOption(Handle(), CURLOPT_QUICK_EXIT, 1L);
}

void CurlExchange::SetContent(const HttpRequest& request)
{
    if (request.Method == "HEAD") {
        Curl().EasySetOption(Handle(), CURLOPT_NOBODY, 1L);
    } else if (request.Method != "GET") {
        // The size must come first: libcurl copies the body in the next call and would otherwise
        // measure it up to its first zero byte.
        Curl().EasySetOption(Handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        Curl().EasySetOption(Handle(), CURLOPT_COPYPOSTFIELDS, request.Body.c_str());
        // Setting post fields already makes the request a POST, so other methods replace just the
        // name and still send the body.
        if (request.Method != "POST") {
            Curl().EasySetOption(Handle(), CURLOPT_CUSTOMREQUEST, request.Method.c_str());
        }
    }
    for (const auto& [name, value] : request.Headers) {
        // A semicolon is how libcurl is told to send an empty value instead of dropping the header.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        _headers.reset(Curl().ListAppend(_headers.release(), line.c_str()));
    }
    // libcurl keeps the pointer without copying the list, so _headers has to live until the
    // transfer is over.
    Curl().EasySetOption(Handle(), CURLOPT_HTTPHEADER, _headers.get());
}

std::size_t CurlExchange::OnBody(char* bytes, std::size_t size, std::size_t count, void* exchange)
{
    auto& self = *static_cast<CurlExchange*>(exchange);
    // Counts bytes after decompression, so a small packed answer cannot grow past the limit. With
    // 10 bytes held and a limit of 12, a piece of 2 is taken and one of 3 ends the transfer with
    // CURLE_WRITE_ERROR, which Finish reports as too long.
    if (self._body.size() + size * count > self._maxAnswerBytes) {
        return CURL_WRITEFUNC_ERROR;
    }
    self._body.append(bytes, size * count);
    return size * count;
}

HttpResponse CurlExchange::Finish(CURLcode result)
{
    HttpResponse response;
    response.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    // Only a failed transfer counts as an error, and what arrived of its body is left out; a 404
    // goes on below as an ordinary answer.
    if (result != CURLE_OK) {
        response.Error = result == CURLE_WRITE_ERROR ? "The answer is too long" : Curl().EasyError(result);
        return response;
    }
    long status = 0;
    Curl().EasyInfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    response.Status = static_cast<int>(status);
    response.Body = std::move(_body);
    // After redirects this picks the headers of the final answer alone.
    constexpr int kLastRequest = -1;
    for (curl_header* header = nullptr;
         (header = Curl().EasyNextHeader(Handle(), CURLH_HEADER, kLastRequest, header));) {
        response.Headers.emplace_back(header->name, header->value);
    }
    return response;
}

}  // namespace engine
