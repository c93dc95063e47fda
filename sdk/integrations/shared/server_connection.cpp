/*
 * Sends a text to a path on the logging server as a JSON POST, and keeps the address and the body
 * so that the same post can be repeated.
 */
#include "sdk/integrations/shared/server_connection.h"

#include "engine/platform/settings.h"

namespace sdk {
namespace {

constexpr float kTimeoutSeconds = 10;

std::string ToAscii(const std::string& utf8)
{
    std::string ascii;
    for (const unsigned char byte : utf8) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are dropped, so a character of
        // several bytes leaves one '?': "café" becomes "caf?".
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) {
            ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
        }
    }
    return ascii;
}

}  // namespace

void ServerConnection::SendData(const std::string& path, const std::string& data)
{
    const std::string& server = engine::Settings::Current().LoggingUrl;
    // An empty address means there is nothing to send: ResendData skips the post and IsDone
    // answers true.
    _url = server.empty() ? "" : server + path;
    _data = ToAscii(data);
    ResendData();
}

void ServerConnection::ResendData()
{
    if (!_url.empty()) {
        _postRequest = engine::WebRequest::Send({.Url = _url,
                                                 .Method = "POST",
                                                 .Headers = {{"Content-Type", "application/json"}},
                                                 .Body = _data,
                                                 .TimeoutSeconds = kTimeoutSeconds});
    }
}

}  // namespace sdk
