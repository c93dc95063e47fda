#pragma once

#include <string>

/// GET requests by number, which run off the main thread and are polled. A number that was never given out reads as a
/// request without an answer.
namespace sdk::libWebRequest {

int RunGetRequest(const std::string& url);
/// 0 until a whole answer has come. Polling also retries a request whose connection failed.
int QueryRequestStatusCode(int id);
std::string QueryRequestData(int id);
/// The answer's header line of that name, or an empty text.
std::string QueryRequestHeader(int id, const std::string& key);
/// Seconds, over all attempts that have ended.
double QueryRequestDuration(int id);
int QueryRetryCount(int id);
std::string QueryRequestError(int id);

}  // namespace sdk::libWebRequest
