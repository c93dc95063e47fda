#include "engine/render/paint_ahead.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/app_state.h"
#include "engine/core/time.h"
#include "engine/render/assets.h"
#include "engine/render/texel_density.h"

namespace engine {

namespace {

/// What the painters have painted that no frame has taken yet. They pause while it holds too much, so that a scene
/// which makes many pictures and shows them a few a frame does not have them all in memory at once.
struct Shelf {
    static constexpr std::size_t kMostBytes = std::size_t{8} << 20;

    std::mutex Mutex;
    std::condition_variable Emptied;
    std::size_t Bytes = 0;

    void Put(std::size_t bytes)
    {
        const std::scoped_lock lock(Mutex);
        Bytes += bytes;
    }

    void Clear(std::size_t bytes)
    {
        {
            const std::scoped_lock lock(Mutex);
            Bytes -= std::min(bytes, Bytes);
        }
        Emptied.notify_all();
    }
};

}  // namespace

/// One picture's painting ahead of its first draw. Its recipe is a copy, so no worker ever reads the asset.
struct PaintJob {
    enum class Stage { Waiting, Painting, Painted, Taken };

    std::function<Bitmap()> Paint;
    float Density = 1;

    std::mutex Mutex;
    std::condition_variable Finished;
    Stage At = Stage::Waiting;
    Bitmap Picture;
    std::exception_ptr Failure;
    /// Where a painter left the picture, and what it counts there.
    std::shared_ptr<Shelf> OnShelf;
    std::size_t ShelvedBytes = 0;

    /// Called with the mutex held.
    void TakeOffShelf()
    {
        if (OnShelf) {
            OnShelf->Clear(std::exchange(ShelvedBytes, 0));
        }
    }
};

namespace {

using Stage = PaintJob::Stage;

Bitmap PaintFor(const std::function<Bitmap()>& paint, float density)
{
    const PaintingDensity painting(density);
    return paint();
}

/// Paints the job here, unless some thread has begun it already. A painter puts what it paints on the shelf.
/// Answers whether it painted.
bool PaintIfWaiting(PaintJob& job, const std::shared_ptr<Shelf>& shelf = nullptr)
{
    {
        const std::scoped_lock lock(job.Mutex);
        if (job.At != Stage::Waiting) {
            return false;
        }
        job.At = Stage::Painting;
    }
    Bitmap picture;
    std::exception_ptr failure;
    try {
        picture = PaintFor(job.Paint, job.Density);
    } catch (...) {
        failure = std::current_exception();
    }
    {
        const std::scoped_lock lock(job.Mutex);
        job.Picture = std::move(picture);
        job.Failure = failure;
        job.At = Stage::Painted;
        if (shelf) {
            job.OnShelf = shelf;
            job.ShelvedBytes = job.Picture.Pixels.size();
            shelf->Put(job.ShelvedBytes);
        }
    }
    job.Finished.notify_all();
    return true;
}

/// Threads that paint the jobs in the order they came. A job whose picture has gone is passed over. They run at the
/// game's own priority: the frame that draws a picture may have to wait for the thread that is painting it.
class Workers {
public:
    static constexpr unsigned kMostPainters = 6;

    Workers() = default;
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    ~Workers()
    {
        _stopping = true;
        {
            const std::scoped_lock lock(_mutex);
        }
        _wake.notify_all();
        {
            const std::scoped_lock lock(_shelf->Mutex);
        }
        _shelf->Emptied.notify_all();
        _threads.clear();
    }

    void Add(std::weak_ptr<PaintJob> job)
    {
        {
            const std::scoped_lock lock(_mutex);
            _waiting.push_back(std::move(job));
        }
        if (_threads.empty()) {
            // The thread that draws keeps a core of its own. Each painter holds on to a heap of its own, so a few
            // more would paint little sooner and cost several megabytes.
            const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, kMostPainters + 1) - 1;
            for (unsigned i = 0; i < count; ++i) {
                _threads.emplace_back([this] { Work(); });
            }
        }
        _wake.notify_one();
    }

private:
    void Work()
    {
        for (;;) {
            {
                std::unique_lock room(_shelf->Mutex);
                _shelf->Emptied.wait(room, [this] { return _stopping || _shelf->Bytes < Shelf::kMostBytes; });
            }
            std::shared_ptr<PaintJob> job;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _stopping || !_waiting.empty(); });
                if (_stopping) {
                    return;
                }
                job = _waiting.front().lock();
                _waiting.pop_front();
            }
            if (job) {
                PaintIfWaiting(*job, _shelf);
            }
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::weak_ptr<PaintJob>> _waiting;
    std::atomic<bool> _stopping = false;
    std::shared_ptr<Shelf> _shelf = std::make_shared<Shelf>();
    /// Last, so that the threads end before what they use.
    std::vector<std::jthread> _threads;
};

/// A picture painted ahead is kept this many frames for the frame that draws it; if none has by then, it is let go,
/// and painted again should it ever be drawn. Scenes make pictures that they show only later, or never.
constexpr long kFramesToKeep = 120;
/// A small picture is kept far longer: a banner or a label that a level makes at its start and shows only at some
/// moment of play would otherwise be painted again on the thread that draws, in the very frame that shows it. What
/// all pictures not yet taken may hold is bounded by the shelf in any case.
constexpr std::size_t kMostBytesKeptLong = std::size_t{256} << 10;
constexpr long kFramesToKeepSmall = 3600;

/// Called with the job's mutex held, for a job not yet taken.
bool IsDueToGo(const PaintJob& job, long framesWaited)
{
    if (job.At == PaintJob::Stage::Painting) {
        return false;
    }
    const bool isSmall = job.At == PaintJob::Stage::Painted && job.ShelvedBytes <= kMostBytesKeptLong;
    return framesWaited >= (isSmall ? kFramesToKeepSmall : kFramesToKeep);
}

struct PaintAheadState {
    bool IsOn = false;
    /// The jobs not yet taken, with the frame in which each began.
    std::vector<std::pair<std::weak_ptr<PaintJob>, long>> Pending;
    Workers Painters;
};

}  // namespace

void PaintAhead::TurnOn()
{
    AppState<PaintAheadState>().IsOn = true;
}

bool PaintAhead::IsOn()
{
    return AppState<PaintAheadState>().IsOn;
}

void PaintAhead::Start(TextureAsset& asset)
{
    PaintAheadState& state = AppState<PaintAheadState>();
    if (!state.IsOn || asset.Ahead || !asset.Paint) {
        return;
    }
    auto job = std::make_shared<PaintJob>();
    job->Paint = asset.Paint;
    job->Density = TexelDensity();
    asset.Ahead = job;
    state.Pending.emplace_back(job, Time::FrameCount());
    state.Painters.Add(job);
}

void PaintAhead::EndFrame()
{
    const long now = Time::FrameCount();
    std::erase_if(AppState<PaintAheadState>().Pending, [now](const auto& each) {
        const std::shared_ptr<PaintJob> job = each.first.lock();
        if (!job) {
            return true;
        }
        const std::scoped_lock lock(job->Mutex);
        if (job->At == Stage::Taken) {
            return true;
        }
        if (!IsDueToGo(*job, now - each.second)) {
            return false;
        }
        job->Picture = {};
        job->Failure = nullptr;
        job->At = Stage::Taken;
        job->TakeOffShelf();
        return true;
    });
}

Bitmap PaintAhead::Take(TextureAsset& asset, float density)
{
    const std::shared_ptr<PaintJob> job = asset.Ahead;
    if (job && job->Density == density) {
        PaintIfWaiting(*job);
        std::unique_lock lock(job->Mutex);
        job->Finished.wait(lock, [&] { return job->At == Stage::Painted || job->At == Stage::Taken; });
        if (job->At == Stage::Painted) {
            job->At = Stage::Taken;
            job->TakeOffShelf();
            if (job->Failure) {
                std::rethrow_exception(std::exchange(job->Failure, nullptr));
            }
            return std::move(job->Picture);
        }
    }
    if (!job) {
        // Painted here for the first time: marked as taken, so that it is never painted ahead again.
        asset.Ahead = std::make_shared<PaintJob>();
        asset.Ahead->Density = density;
        asset.Ahead->At = Stage::Taken;
    }
    return PaintFor(asset.Paint, density);
}

}  // namespace engine
