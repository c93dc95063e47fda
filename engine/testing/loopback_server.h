#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/web_request.h"

namespace engine {

/// A request as the loopback server received it.
struct ServedRequest {
    /// As sent: GET, POST and the like.
    std::string Method;
    /// The path and the query, as they were sent.
    std::string Target;
    /// By lower-case name.
    std::map<std::string, std::string> Headers;
    /// What came after the headers.
    std::string Body;
};

/// How the loopback server answers.
struct ServerReply {
    /// The status, the body and the headers to answer with.
    int Status = 200;
    std::string Body;
    HttpHeaders Headers;
    /// Says nothing until the server is released or ends.
    bool IsHeld = false;
    /// Hangs up halfway through the body.
    bool IsCutOff = false;
};

/// An HTTP server on a free port of this machine. A path that has no reply is answered with 404.
class LoopbackServer {
public:
    /// Listens at once, on a thread of its own.
    LoopbackServer();
    ~LoopbackServer();

    /// Scheme, host and port.
    std::string Url() const;
    /// Sets the reply to every target that starts with this prefix; the longest prefix wins.
    void Answer(const std::string& prefix, ServerReply reply);
    /// Lets the held replies go.
    void Release();
    /// What has arrived so far for targets that start with this prefix, in order.
    std::vector<ServedRequest> Requests(const std::string& prefix = "/") const;

private:
    class Backend;
    std::unique_ptr<Backend> _backend;
};

/// Waits in real time for something that another thread brings about; false if that takes absurdly long.
bool WaitUntil(const std::function<bool()>& condition);

}  // namespace engine
