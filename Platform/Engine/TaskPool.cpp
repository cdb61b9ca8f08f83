/*
 * Feeds tasks from any thread to two workers through one locked queue. Each worker takes the
 * oldest task, runs it outside the lock and only then counts it as ended. That count, not the
 * queue, tells WaitIdle when to return, since a running task has already left the queue.
 */
#include "Platform/Engine/TaskPool.h"

#include "Platform/Engine/EngineTexts.h"
#include "Platform/Engine/GuardedCall.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr unsigned kWorkers = 2;

class Pool {
public:
    Pool() {
        for (unsigned i = 0; i < kWorkers; ++i)
            workers.emplace_back([this](std::stop_token stop) { Work(stop); });
    }
    ~Pool() {
        for (auto& worker : workers)
            worker.request_stop();
        wake.notify_all();
    }

    void Add(std::function<void()> task) {
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(task));
            ++unfinished;
        }
        wake.notify_one();
    }

    // Must not be called from inside a task: that task is itself still unfinished, so the count
    // could not reach 0.
    void WaitIdle() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return unfinished == 0; });
    }

private:
    void Work(std::stop_token stop) {
        while (true) {
            std::function<void()> task;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, stop, [this] { return !queue.empty(); });
                // A stop request also ends the wait, but a worker leaves only once the queue is
                // empty, so tasks still queued at shutdown are run first.
                if (queue.empty())
                    return;
                task = std::move(queue.front());
                queue.pop_front();
            }
            RunGuarded(texts::kTaskFailed, task);
            std::lock_guard lock(mutex);
            if (--unfinished == 0)
                idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> queue;
    size_t unfinished = 0;
    // Last, so the workers are joined before the queue and the lock go.
    std::vector<std::jthread> workers;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

} // namespace

void TaskPool::Run(std::function<void()> task) {
    ThePool().Add(std::move(task));
}

void TaskPool::WaitIdle() {
    ThePool().WaitIdle();
}

} // namespace engine
