#pragma once

#include <string>

#include "sdk/integrations/remote_config/native_web_request.h"

namespace sdk {

/// The remote-configuration client's bridge to the web-request library.
class NativeConnector {
public:
    static int SendRequest(const std::string& url) { return libWebRequest::RunGetRequest(url); }
    /// The body and the headers can be read once this is 200.
    static int ReadRequestStatusCode(int id) { return libWebRequest::QueryRequestStatusCode(id); }
    static std::string ReadRequestResponseData(int id) { return libWebRequest::QueryRequestData(id); }
    /// The header's value, or an empty text.
    static std::string ReadRequestHeader(int id, const std::string& key);
    static double ReadRequestDuration(int id) { return libWebRequest::QueryRequestDuration(id); }
    static int ReadRequestRetryCount(int id) { return libWebRequest::QueryRetryCount(id); }
    static std::string ReadRequestError(int id) { return libWebRequest::QueryRequestError(id); }

private:
    static std::string GetHeaderValue(const std::string& response, const std::string& headerName);
};

}  // namespace sdk
