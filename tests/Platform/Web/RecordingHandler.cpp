/*
 * Records what a download handler is told, and supplies the helpers that drive the dispatcher and
 * build test bodies. The waiting helpers drain on the calling thread, so queued handler calls run
 * inside them.
 */
#include "RecordingHandler.h"

#include "Platform/Engine/Dispatcher.h"

#include <algorithm>

namespace webtest {

void RecordingHandler::ReceiveContentLength(int64_t contentLength) {
    announcedLength = contentLength;
    statusAtLength = CurrentResponse().statusCode;
    calls.push_back("length");
}

bool RecordingHandler::ReceiveData(const uint8_t* data, size_t length) {
    thread = std::this_thread::get_id();
    // Tested before the limit below, so the refusing call itself is not counted.
    if (refused) {
        ++dataAfterRefusal;
    }
    if (calls.empty() || calls.back() != "data") {
        calls.push_back("data");
    }
    largestChunk = std::max(largestChunk, length);
    body.append(reinterpret_cast<const char*>(data), length);
    // A negative limit turns refusal off. With a limit of 10, a total of 10 passes and 11 is
    // refused, and the refused chunk is still kept in the body.
    if (refuseAfter >= 0 && static_cast<int64_t>(body.size()) > refuseAfter) {
        refused = true;
        return false;
    }
    return true;
}

void RecordingHandler::Complete() {
    ++completions;
    resultAtComplete = CurrentResponse().result;
    calls.push_back("complete");
}

bool RecordingHandler::InOrder() const {
    size_t at = 0;
    if (at < calls.size() && calls[at] == "length") {
        ++at;
    }
    if (at < calls.size() && calls[at] == "data") {
        ++at;
    }
    // The size check comes first and guards the index, so an empty record yields false. "length",
    // "complete" passes, while "data", "length", "complete" stops at index 1 and fails.
    return at + 1 == calls.size() && calls[at] == "complete" && completions == 1;
}

bool WaitFor(const web::Request& request, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) {
        if (engine::Dispatcher::Drain() == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return request.IsDone();
}

void DrainFor(std::chrono::milliseconds duration) {
    const auto deadline = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < deadline) {
        engine::Dispatcher::Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::string PatternBody(size_t size) {
    std::string body(size, '\0');
    for (size_t i = 0; i < size; ++i) {
        // i * 31 alone repeats every 256 bytes; the second term breaks that. Byte 0 is 0, but byte
        // 256 is (7936 + 1) & 0xff = 1.
        body[i] = static_cast<char>((i * 31 + i / 251) & 0xff);
    }
    return body;
}

} // namespace webtest
