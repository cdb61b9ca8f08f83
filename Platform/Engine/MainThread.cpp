#include "Platform/Engine/MainThread.h"

#include <atomic>
#include <thread>

namespace engine {
namespace {
std::atomic<std::thread::id>& MainId() {
    static std::atomic<std::thread::id> id{std::this_thread::get_id()};
    return id;
}
// Touch the id during static initialisation so it names the process's first thread.
[[maybe_unused]] const bool initialised = (MainId(), true);
} // namespace

bool MainThread::IsCurrent() {
    return MainId().load() == std::this_thread::get_id();
}

void MainThread::Bind() {
    MainId().store(std::this_thread::get_id());
}

} // namespace engine
