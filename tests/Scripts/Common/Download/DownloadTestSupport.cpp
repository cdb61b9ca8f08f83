#include "DownloadTestSupport.h"

#include "Platform/Engine/World.h"

#include <thread>

namespace downloadtest {

std::string PatternBody(size_t size) {
    std::string body(size, '\0');
    for (size_t i = 0; i < size; ++i) {
        body[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    }
    return body;
}

bool RunFramesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit, float dt) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        engine::World::RunFrame(dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool AnyRoom(int64_t) {
    return true;
}

RangeDownload::RangeDownload(const std::string& url, const std::filesystem::path& path, int timeoutSeconds,
                             DownloadHandlerFileRange::RoomCheck hasRoomFor, int64_t knownSize)
    : request(web::Request::Get(url)) {
    request->SetTimeout(timeoutSeconds);
    auto owned =
        std::make_unique<DownloadHandlerFileRange>(path.string(), *request, std::move(hasRoomFor), knownSize);
    handler = owned.get();
    request->SetDownloadHandler(std::move(owned));
}

bool RangeDownload::Run(std::chrono::milliseconds limit) {
    request->Send();
    return RunFramesUntil([this] { return request->IsDone(); }, limit);
}

} // namespace downloadtest
