#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// HTTP header names with their values.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// What to ask a server. Only http and https are spoken, and certificates are verified.
struct HttpRequest {
    /// The address, the method and headers, and the body to send.
    std::string Url;
    std::string Method = "GET";
    HttpHeaders Headers;
    std::string Body;
    /// How long the whole exchange may take.
    float TimeoutSeconds = 10;
    /// A longer answer is an error.
    std::size_t MaxAnswerBytes = std::size_t{4} << 20;
};

/// What came of a request.
struct HttpResponse {
    /// 0 when no whole answer came.
    int Status = 0;
    /// The answer's body and headers, as they came.
    std::string Body;
    HttpHeaders Headers;
    /// Why no whole answer came.
    std::string Error;
    /// How long the exchange took.
    double Seconds = 0;

    /// A status of 2xx.
    bool IsSuccess() const { return Status >= 200 && Status < 300; }
};

/// A request under way off the main thread; poll it. Dropping the handle does not cancel it, and quitting waits for
/// it only briefly.
class WebRequest {
public:
    /// A handle to no request, which is never done.
    WebRequest() = default;

    /// Hands the request to the worker that runs the application's transfers.
    static WebRequest Send(HttpRequest request);
    /// Whether any request of the running application is still under way.
    static bool IsAnyPending();

    /// Whether the response has come, or the request has failed.
    bool IsDone() const;
    /// Throws std::logic_error until IsDone.
    const HttpResponse& Response() const;

private:
    friend class WebClient;
    struct Transfer;

    std::shared_ptr<Transfer> _transfer;
};

}  // namespace engine
