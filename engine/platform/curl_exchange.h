#pragma once

#include <chrono>
#include <memory>

#include "engine/platform/curl_library.h"
#include "engine/platform/web_request.h"

namespace engine {

/// One request and its answer as libcurl sees them. Only the web client uses it.
class CurlExchange {
public:
    /// Throws std::invalid_argument if the request cannot be sent safely.
    explicit CurlExchange(const HttpRequest& request);
    CurlExchange(const CurlExchange&) = delete;
    CurlExchange& operator=(const CurlExchange&) = delete;

    /// The transfer, for the multi handle to run.
    CURL* Handle() const { return _handle.get(); }
    /// What came of it, given how libcurl says that it ended.
    HttpResponse Finish(CURLcode result);

private:
    static std::size_t OnBody(char* bytes, std::size_t size, std::size_t count, void* exchange);

    void SetLimits(const HttpRequest& request);
    void SetContent(const HttpRequest& request);

    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, Curl().ListFree};
    std::unique_ptr<CURL, void (*)(CURL*)> _handle{Curl().EasyInit(), Curl().EasyCleanup};
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::size_t _maxAnswerBytes;
    std::string _body;
};

}  // namespace engine
