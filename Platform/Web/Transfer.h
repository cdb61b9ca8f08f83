#pragma once

#include "Platform/Web/Response.h"

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace web {

// One step of a transfer as its consumer sees it.
struct TransferEvent {
    enum class Kind { Response, Data, Done };
    Kind kind = Kind::Done;
    // Response: status, status line, headers, content length. Done: result and error.
    Response response;
    std::vector<uint8_t> data;
};

// One request on the worker's multi handle. The worker owns the curl handle; the consumer only
// acknowledges data (so the worker can pause a transfer whose consumer falls behind) and cancels.
class Transfer : public std::enable_shared_from_this<Transfer> {
public:
    using Sink = std::function<void(TransferEvent)>;

    Transfer(RequestOptions options, Sink sink);
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Consumer side, any thread.
    void Consumed(size_t bytes);
    void Cancel();

    // Worker side.
    CURL* Setup(std::string& error);
    void Flush();
    void Finish(CURLcode code);
    void Fail(const std::string& error);
    void Release();
    bool IsCancelled() const { return cancelled.load(); }

private:
    static size_t OnData(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    size_t Receive(const char* data, size_t length);
    void HeaderLine(std::string_view line);
    void EmitResponse();
    void Emit(TransferEvent event);
    bool Configure(std::string& error);

    RequestOptions options;
    Sink sink;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    long statusCode = 0;
    std::string statusLine;
    Headers headers;
    bool sawResponse = false;
    bool responseSent = false;
    std::vector<uint8_t> pending;

    std::atomic<bool> cancelled{false};
    std::mutex flowLock;
    size_t inFlight = 0;
    bool paused = false;
};

} // namespace web
