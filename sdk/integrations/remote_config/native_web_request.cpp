/*
 * Keeps numbered downloads in the app's state and moves them forward only when their status is
 * queried. Each such query collects a finished attempt, plans a retry or sends one that is due.
 * The other queries just read what the last poll left behind, so a caller has to keep asking for
 * the status before it reads anything else.
 */
#include "sdk/integrations/remote_config/native_web_request.h"

#include <strings.h>

#include <map>
#include <optional>

#include "engine/core/app_state.h"
#include "engine/core/time.h"
#include "engine/platform/web_request.h"

namespace sdk::libWebRequest {
namespace {

/// Well beyond the game's deadline, since a late answer is still worth keeping for the next run.
constexpr float kTimeoutSeconds = 30;
constexpr int kMaxRetries = 2;
constexpr double kRetryDelaySeconds = 1;

/// A request and its retries.
struct Download {
    std::string Url;
    engine::WebRequest Attempt;
    /// Of the last attempt that ended.
    engine::HttpResponse Response;
    std::optional<double> RetryAt;
    int Retries = 0;
    double Seconds = 0;

    void Send() { Attempt = engine::WebRequest::Send({.Url = Url, .TimeoutSeconds = kTimeoutSeconds}); }

    void Poll()
    {
        if (Attempt.IsDone()) {
            // Emptying Attempt as its response is taken keeps the same attempt from being counted
            // again at the next poll.
            Response = std::exchange(Attempt, {}).Response();
            Seconds += Response.Seconds;
            // Status 0 means that no answer came; a 404 is an answer and is not retried. Three
            // attempts that fail after 5 seconds each end with Retries at 2 and Seconds at 15, as
            // the pauses are not counted.
            if (Response.Status == 0 && Retries < kMaxRetries && Seconds < kTimeoutSeconds) {
                RetryAt = engine::Time::RealNow() + kRetryDelaySeconds;
            }
        } else if (RetryAt && engine::Time::RealNow() >= *RetryAt) {
            RetryAt.reset();
            ++Retries;
            Send();
        }
    }
};

struct Downloads {
    std::map<int, Download> ById;
    int LastId = 0;
};

Download& Find(int id)
{
    // An unknown number gets an empty entry here, which is why it can be queried without an error.
    return engine::AppState<Downloads>().ById[id];
}

}  // namespace

int RunGetRequest(const std::string& url)
{
    // Incremented before use, so the first number is 1 and 0 is never given out.
    const int id = ++engine::AppState<Downloads>().LastId;
    Find(id).Url = url;
    Find(id).Send();
    return id;
}

int QueryRequestStatusCode(int id)
{
    Download& download = Find(id);
    download.Poll();
    return download.Response.Status;
}

std::string QueryRequestData(int id)
{
    return Find(id).Response.Body;
}

std::string QueryRequestHeader(int id, const std::string& key)
{
    for (const auto& [name, value] : Find(id).Response.Headers) {
        if (strcasecmp(name.c_str(), key.c_str()) == 0) {
            // The line repeats the caller's spelling of the name, not the server's, because
            // NativeConnector then searches it with regard to case.
            return key + ": " + value + "\r\n";
        }
    }
    return {};
}

double QueryRequestDuration(int id)
{
    return Find(id).Seconds;
}

int QueryRetryCount(int id)
{
    return Find(id).Retries;
}

std::string QueryRequestError(int id)
{
    return Find(id).Response.Error;
}

}  // namespace sdk::libWebRequest
