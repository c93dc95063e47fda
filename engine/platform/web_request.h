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
    std::string Url;
    std::string Method = "GET";
    HttpHeaders Headers;
    std::string Body;
    float TimeoutSeconds = 10;
    /// A longer answer is an error.
    std::size_t MaxAnswerBytes = std::size_t{4} << 20;
};

/// What came of a request.
struct HttpResponse {
    /// 0 when no whole answer came.
    int Status = 0;
    std::string Body;
    HttpHeaders Headers;
    /// Why no whole answer came.
    std::string Error;
    double Seconds = 0;

    bool IsSuccess() const { return Status >= 200 && Status < 300; }
};

/// A request under way off the main thread; poll it. Dropping the handle does not cancel it, and quitting waits for
/// it only briefly.
class WebRequest {
public:
    WebRequest() = default;

    static WebRequest Send(HttpRequest request);
    /// Whether any request of the running application is still under way.
    static bool IsAnyPending();

    bool IsDone() const;
    /// Throws std::logic_error until IsDone.
    const HttpResponse& Response() const;

private:
    friend class WebClient;
    struct Transfer;

    std::shared_ptr<Transfer> _transfer;
};

}  // namespace engine
