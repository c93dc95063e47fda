#pragma once

#include <string>

#include "engine/platform/web_request.h"

namespace sdk {

/// One post to the maker's logging server, whose answer nobody reads. Dropping it does not cancel the post.
class ServerConnection {
public:
    /// Posts the text as ASCII, with '?' for every other character. Does nothing if the settings name no server.
    void SendData(const std::string& path, const std::string& data);
    void ResendData();

    bool IsDone() const { return _url.empty() || _postRequest.IsDone(); }
    /// The server was not reached; an answer of any status is no error.
    bool IsError() const { return !GetError().empty(); }
    std::string GetError() const { return _postRequest.IsDone() ? _postRequest.Response().Error : ""; }

private:
    std::string _url;
    std::string _data;
    engine::WebRequest _postRequest;
};

}  // namespace sdk
