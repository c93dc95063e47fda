/*
 * Runs a small HTTP server on a background thread, so that requests can be tested against scripted
 * replies. Backend::Serve records each request, picks a reply, waits if that reply is held and
 * then fills the response. The handlers and the owner's calls share the replies, the record and
 * the release flag under one mutex. The destructor must release, stop and join in that order.
 */
#include "engine/testing/loopback_server.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {
namespace {

constexpr const char* kHost = "127.0.0.1";

ServedRequest Record(const httplib::Request& request)
{
    ServedRequest served{.Method = request.method, .Target = request.target, .Body = request.body};
    for (const auto& [name, value] : request.headers) {
        std::string lowerCase = name;
        std::ranges::transform(name, lowerCase.begin(), [](unsigned char letter) { return std::tolower(letter); });
        // Names that differ only in case share one entry, and the last value wins.
        served.Headers[lowerCase] = value;
    }
    return served;
}

void Fill(httplib::Response& response, const ServerReply& reply)
{
    response.status = reply.Status;
    for (const auto& [name, value] : reply.Headers) {
        response.set_header(name, value);
    }
    if (!reply.IsCutOff) {
        response.set_content(reply.Body, "application/json");
        return;
    }
    // The full size is announced but half is sent, so for 10 bytes the client gets 5 and then a
    // closed connection. The body is copied in because the provider runs after Fill returns.
    const auto writeHalf = [body = reply.Body](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size() / 2);
        return false;
    };
    response.set_content_provider(reply.Body.size(), "application/json", writeHalf);
}

}  // namespace

class LoopbackServer::Backend {
public:
    void Serve(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(Mutex);
        Received.push_back(Record(request));
        ServerReply reply{.Status = 404};
        for (const auto& [prefix, candidate] : Replies) {
            if (request.target.starts_with(prefix)) {
                // The map is sorted, so a prefix comes before the longer ones that begin with it,
                // as /a before /a/b, and the last match is the longest.
                reply = candidate;
            }
        }
        // Waiting gives up the mutex, so other requests, Answer and Release can go on meanwhile.
        Released.wait(lock, [&] { return !reply.IsHeld || IsReleased; });
        Fill(response, reply);
    }

    httplib::Server Server;
    std::thread Listener;
    int Port = 0;

    std::mutex Mutex;
    std::condition_variable Released;
    std::map<std::string, ServerReply> Replies;
    std::vector<ServedRequest> Received;
    bool IsReleased = false;
};

LoopbackServer::LoopbackServer() : _backend(std::make_unique<Backend>())
{
    httplib::Server& server = _backend->Server;
    const auto serve = std::bind_front(&Backend::Serve, _backend.get());
    // Post and Put also accept other kinds of handler, so the type is spelled out to choose one.
    server.Get(".*", serve).Post(".*", httplib::Server::Handler(serve)).Put(".*", httplib::Server::Handler(serve));
    // A connection that is kept alive would make stopping wait for it.
    server.set_keep_alive_max_count(1);
    _backend->Port = server.bind_to_any_port(kHost);
    if (_backend->Port < 0) {
        throw std::runtime_error("No free port on the loopback interface");
    }
    _backend->Listener = std::thread([&server] { server.listen_after_bind(); });
    WaitUntil([&server] { return server.is_running(); });
}

LoopbackServer::~LoopbackServer()
{
    // A held reply would keep its handler waiting, and the join would never return.
    Release();
    _backend->Server.stop();
    _backend->Listener.join();
}

std::string LoopbackServer::Url() const
{
    return std::string("http://") + kHost + ":" + std::to_string(_backend->Port);
}

void LoopbackServer::Answer(const std::string& prefix, ServerReply reply)
{
    const std::lock_guard lock(_backend->Mutex);
    _backend->Replies[prefix] = std::move(reply);
}

void LoopbackServer::Release()
{
    const std::lock_guard lock(_backend->Mutex);
    _backend->IsReleased = true;
    _backend->Released.notify_all();
}

std::vector<ServedRequest> LoopbackServer::Requests(const std::string& prefix) const
{
    const std::lock_guard lock(_backend->Mutex);
    std::vector<ServedRequest> matching = _backend->Received;
    std::erase_if(matching, [&](const ServedRequest& request) { return !request.Target.starts_with(prefix); });
    return matching;
}

bool WaitUntil(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is tried before the deadline, so one that already holds costs no sleep.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace engine
