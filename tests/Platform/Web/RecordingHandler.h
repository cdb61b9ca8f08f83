#pragma once

#include "Platform/Web/DownloadHandler.h"
#include "Platform/Web/Request.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace webtest {

// Keeps every call in order, so a test can check the handler contract as well as the bytes.
class RecordingHandler : public web::DownloadHandler {
public:
    // Refuses the chunk that takes the total past `refuseAfter` bytes.
    explicit RecordingHandler(int64_t refuseAfter = -1) : refuseAfter(refuseAfter) {}

    void ReceiveContentLength(int64_t contentLength) override;
    bool ReceiveData(const uint8_t* data, size_t length) override;
    void Complete() override;

    // "length", "data", "complete": consecutive data calls are folded into one.
    std::vector<std::string> Calls() const { return calls; }
    // True when the calls were: at most one length, then data, then exactly one completion.
    bool InOrder() const;

    int64_t announcedLength = -2;
    long statusAtLength = -1;
    std::string body;
    size_t largestChunk = 0;
    int completions = 0;
    int dataAfterRefusal = 0;
    web::Result resultAtComplete = web::Result::InProgress;
    std::thread::id thread;

private:
    int64_t refuseAfter;
    bool refused = false;
    std::vector<std::string> calls;
};

// Drains the dispatcher until the request is done or the time is up.
bool WaitFor(const web::Request& request, std::chrono::milliseconds limit = std::chrono::seconds(10));
// Drains for a while, for tests that check that nothing more arrives.
void DrainFor(std::chrono::milliseconds duration);

// A body whose bytes depend on their offset, so a shifted or repeated slice is caught.
std::string PatternBody(size_t size);

} // namespace webtest
