/*
 * Reads a single header's value out of the header line that the web-request library returns.
 */
#include "sdk/integrations/remote_config/native_connector.h"

#include "sdk/core/utilities/string_utilities.h"

namespace sdk {

std::string NativeConnector::ReadRequestHeader(int id, const std::string& key)
{
    return GetHeaderValue(libWebRequest::QueryRequestHeader(id, key), key);
}

std::string NativeConnector::GetHeaderValue(const std::string& response, const std::string& headerName)
{
    const std::size_t name = response.find(headerName);
    // Without this check, a name at the very end would make substr start past the end and throw.
    if (name == std::string::npos || name + headerName.size() == response.size()) {
        return {};
    }
    // The extra 1 skips the colon: "ETag: abc\r\n" leaves " abc\r" before the line feed, trimmed
    // to "abc".
    const std::string_view rest = std::string_view(response).substr(name + headerName.size() + 1);
    return std::string(StringUtilities::Trim(rest.substr(0, rest.find('\n'))));
}

}  // namespace sdk
