/*
 * Passes callables from posting threads to whichever thread calls Drain, through one queue guarded
 * by a mutex.
 */
#include "Platform/Engine/Dispatcher.h"

#include "Platform/Engine/EngineTexts.h"
#include "Platform/Engine/LogSink.h"

#include <fmt/format.h>

#include <exception>
#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex queueLock;
std::vector<std::function<void()>> queue;
} // namespace

void Dispatcher::Post(std::function<void()> work) {
    std::lock_guard lock(queueLock);
    queue.push_back(std::move(work));
}

size_t Dispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(queueLock);
        // Swapping under the lock and running outside it lets an item call Post without
        // deadlocking on the non-recursive mutex. If A posts C while A and B are being drained,
        // this call returns 2 and C stays queued.
        batch.swap(queue);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            LogSink::Write(LogType::Exception,
                           fmt::format(fmt::runtime(texts::kDispatchFailedWith), e.what()));
        } catch (...) {
            LogSink::Write(LogType::Exception, texts::kDispatchFailed);
        }
    }
    return batch.size();
}

size_t Dispatcher::Pending() {
    std::lock_guard lock(queueLock);
    return queue.size();
}

} // namespace engine
