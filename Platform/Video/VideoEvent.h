#pragma once

#include "Platform/Engine/LogSink.h"
#include "Platform/Video/VideoTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace video {

// A list of handlers. Invoke calls the handlers present when it starts, in the order they were
// added; one removed meanwhile is skipped, one added meanwhile waits for the next Invoke. A handler
// that throws is logged and the others still run. A handler may destroy the event's owner: Invoke
// then stops.
template <class... Args> class VideoEvent {
public:
    using Handler = std::function<void(Args...)>;

    VideoEvent() = default;
    VideoEvent(const VideoEvent&) = delete;
    VideoEvent& operator=(const VideoEvent&) = delete;
    ~VideoEvent() { *alive = false; }

    // Returns an id for Remove; never 0.
    int Add(Handler handler) {
        handlers.push_back({nextId, std::make_shared<Handler>(std::move(handler))});
        return nextId++;
    }

    void Remove(int id) {
        std::erase_if(handlers, [id](const Entry& entry) { return entry.id == id; });
    }

    size_t Count() const { return handlers.size(); }

    void Invoke(Args... args) {
        const std::shared_ptr<bool> stillAlive = alive;
        const std::vector<Entry> snapshot = handlers;
        for (const Entry& entry : snapshot) {
            if (!*stillAlive) {
                return;
            }
            if (!Contains(entry.id)) {
                continue;
            }
            try {
                (*entry.handler)(args...);
            } catch (const std::exception& e) {
                engine::LogSink::Write(engine::LogType::Exception,
                                       fmt::format(texts::HandlerFailed, e.what()));
            } catch (...) {
                engine::LogSink::Write(engine::LogType::Exception,
                                       fmt::format(texts::HandlerFailed, texts::UnknownFailure));
            }
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Handler> handler;
    };

    bool Contains(int id) const {
        return std::any_of(handlers.begin(), handlers.end(),
                           [id](const Entry& entry) { return entry.id == id; });
    }

    std::vector<Entry> handlers;
    int nextId = 1;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace video
