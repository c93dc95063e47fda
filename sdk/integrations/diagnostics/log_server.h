#pragma once

#include <string>
#include <vector>

#include "sdk/integrations/shared/server_connection.h"

namespace sdk {

/// The diagnostic logger's posts to the maker's logging server.
class LogServer {
public:
    void CreateSession(const std::string& text) { _session.SendData("/session", text); }
    /// The server has yet to answer the session's post, so it would not know what the records belong to.
    bool IsCreatingSession() const { return !_session.IsDone(); }

    void SendLog(const std::string& text) { _connectionQueue.emplace_back().SendData("/log", text); }
    /// Releases the posts that have ended.
    void CleanUp()
    {
        std::erase_if(_connectionQueue, [](const ServerConnection& connection) { return connection.IsDone(); });
    }

private:
    ServerConnection _session;
    std::vector<ServerConnection> _connectionQueue;
};

}  // namespace sdk
