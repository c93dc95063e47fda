/*
 * Runs HTTP requests through one libcurl multi handle on a worker thread, while callers poll for
 * the result. Send queues a transfer and wakes the worker, whose loop begins what is queued,
 * drives the exchanges and delivers the responses. The queue and the pending count are guarded by
 * a mutex, and the map of running exchanges belongs to the worker. A response crosses threads
 * through the atomic IsDone, which is set only after the response is written.
 */
#include "engine/platform/web_request.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/core/app_state.h"
#include "engine/platform/curl_exchange.h"

namespace engine {
namespace {

/// How long quitting waits for the last requests.
constexpr std::chrono::milliseconds kFlushTime{500};
constexpr int kIdleMilliseconds = 1000;
// Further requests to the same host wait inside libcurl for a free connection.
constexpr long kMaxConnectionsPerHost = 6;

}  // namespace

/// What a handle and the worker share. The response belongs to the worker until IsDone is set.
struct WebRequest::Transfer {
    HttpRequest Request;
    HttpResponse Response;
    std::atomic<bool> IsDone = false;
};

/// Runs all requests side by side on one worker thread, which the first request starts.
class WebClient {
public:
    using Transfer = std::shared_ptr<WebRequest::Transfer>;

    ~WebClient()
    {
        if (!_worker.joinable()) {
            return;
        }
        {
            // _pending also counts requests that are still queued, so the wait ends early only
            // when every queued request has been delivered.
            std::unique_lock lock(_mutex);
            _becameIdle.wait_for(lock, kFlushTime, [this] { return _pending == 0; });
        }
        // The flag goes up before the wake-up, so that the worker sees it as soon as it leaves its
        // poll.
        _stopping = true;
        Curl().MultiWakeUp(_multi.get());
        _worker.join();
    }

    void Submit(Transfer transfer)
    {
        if (!_worker.joinable()) {
            try {
                Start();
            } catch (const std::exception& failure) {
                // No worker means that nothing was queued: the failure becomes the response and
                // _pending stays untouched. The next request tries to start again.
                transfer->Response.Error = failure.what();
                transfer->IsDone = true;
                return;
            }
        }
        {
            const std::lock_guard lock(_mutex);
            _submitted.push_back(std::move(transfer));
            ++_pending;
        }
        // libcurl remembers a wake-up sent while nobody polls, so a request queued just before the
        // poll does not sit out the idle time.
        Curl().MultiWakeUp(_multi.get());
    }

    bool IsBusy()
    {
        const std::lock_guard lock(_mutex);
        return _pending > 0;
    }

private:
    struct Running {
        Transfer Shared;
        std::unique_ptr<CurlExchange> Exchange;
    };

    void Start()
    {
        // A static, so that a retried Start does not initialise libcurl twice; a failing result is
        // kept too.
        static const CURLcode setUp = Curl().GlobalInit(CURL_GLOBAL_DEFAULT);
        _multi.reset(setUp == CURLE_OK ? Curl().MultiInit() : nullptr);
        if (!_multi) {
            throw std::runtime_error("libcurl cannot start");
        }
        Curl().MultiSetOption(_multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
        _worker = std::thread([this] { Work(); });
    }

    void Work()
    {
        while (!_stopping) {
            for (const Transfer& transfer : TakeSubmitted()) {
                Begin(transfer);
            }
            int count = 0;
            Curl().MultiPerform(_multi.get(), &count);
            while (const CURLMsg* message = Curl().MultiInfoRead(_multi.get(), &count)) {
                // Handle and result are passed by value, because removing the handle in End
                // invalidates the message.
                End(message->easy_handle, message->data.result);
            }
            Curl().MultiPoll(_multi.get(), nullptr, 0, kIdleMilliseconds, nullptr);
        }
        // Exchanges cut short by quitting still get a response, so handles held elsewhere become
        // done.
        while (!_running.empty()) {
            End(_running.begin()->first, CURLE_ABORTED_BY_CALLBACK);
        }
    }

    std::vector<Transfer> TakeSubmitted()
    {
        const std::lock_guard lock(_mutex);
        // Swapping the whole queue out keeps the lock short: exchanges are set up without it.
        return std::exchange(_submitted, {});
    }

    void Begin(const Transfer& transfer)
    {
        try {
            auto exchange = std::make_unique<CurlExchange>(transfer->Request);
            CURL* handle = exchange->Handle();
            if (const CURLMcode result = Curl().MultiAdd(_multi.get(), handle); result != CURLM_OK) {
                throw std::runtime_error(Curl().MultiError(result));
            }
            // The map keeps the exchange, and so its handle, alive while libcurl works on it.
            _running[handle] = {transfer, std::move(exchange)};
        } catch (const std::exception& failure) {
            Deliver(transfer, {.Error = failure.what()});
        }
    }

    void End(CURL* handle, CURLcode result)
    {
        // Taking ownership here keeps the exchange alive through its removal from the pool and
        // through Finish.
        const Running ended = std::move(_running.extract(handle).mapped());
        Curl().MultiRemove(_multi.get(), handle);
        Deliver(ended.Shared, ended.Exchange->Finish(result));
    }

    void Deliver(const Transfer& transfer, HttpResponse response)
    {
        transfer->Response = std::move(response);
        // IsDone and the count change under one lock, so once IsBusy returns false each counted
        // request is already done.
        const std::lock_guard lock(_mutex);
        transfer->IsDone = true;
        if (--_pending == 0) {
            _becameIdle.notify_all();
        }
    }

    /// Frees the transfers' pool, whose library is only opened once something is sent.
    struct MultiCleanup {
        void operator()(CURLM* multi) const { Curl().MultiCleanup(multi); }
    };

    std::unique_ptr<CURLM, MultiCleanup> _multi;
    std::thread _worker;
    std::atomic<bool> _stopping = false;
    /// Only the worker touches it.
    std::map<CURL*, Running> _running;

    std::mutex _mutex;
    std::condition_variable _becameIdle;
    std::vector<Transfer> _submitted;
    int _pending = 0;
};

WebRequest WebRequest::Send(HttpRequest request)
{
    WebRequest handle;
    handle._transfer = std::make_shared<Transfer>();
    handle._transfer->Request = std::move(request);
    AppState<WebClient>().Submit(handle._transfer);
    return handle;
}

bool WebRequest::IsAnyPending()
{
    return AppState<WebClient>().IsBusy();
}

bool WebRequest::IsDone() const
{
    return _transfer && _transfer->IsDone;
}

const HttpResponse& WebRequest::Response() const
{
    if (!IsDone()) {
        throw std::logic_error("The web request has no response yet");
    }
    return _transfer->Response;
}

}  // namespace engine
