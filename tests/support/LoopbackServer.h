#pragma once

#include "Platform/Web/Headers.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// What a faulty answer does; fields combine. Applies to the next `count` requests of its path.
struct Fault {
    // Answer with this status and no body (404, 500, 416...).
    int status = 0;
    // Answer 200 with the whole body, whatever Range asks for.
    bool ignoreRange = false;
    // Answer with this status (and the body, as a 200 would).
    int bodyStatus = 0;
    // Answer 206 with the bytes from this offset to the end, whatever Range asks for.
    std::optional<int64_t> rangeFrom;
    // Send this Content-Range instead of the true one; empty sends none.
    std::optional<std::string> contentRange;
    // Send the body chunked, with no length; endless repeats it without end.
    bool unannounced = false;
    bool endless = false;
    // Close the connection after this many body bytes.
    std::optional<int64_t> dropAfter;
    // Send this Content-Length value: a number is announced (and the body cut to it, or the
    // connection closed when the body is shorter); anything else is sent as it stands.
    std::optional<std::string> contentLength;
    // Wait this long after `stallAfter` body bytes (0: before answering at all).
    std::chrono::milliseconds stall{0};
    int64_t stallAfter = 0;
    // Answer slowly: `slowChunk` bytes, then this pause, and so on.
    std::chrono::milliseconds slowDelay{0};
    size_t slowChunk = 1024;
    // Requests it applies to; 0 for every request.
    int count = 1;
};

struct LoggedRequest {
    std::string method;
    std::string path;
    web::Headers headers;
    std::string body;
};

// An HTTP server on 127.0.0.1 with an ephemeral port, serving in-memory bodies and folders with
// single-range support (206 + Content-Range, 416 past the end), redirects and injected faults.
// Every request is logged. Stops (and ends stalled answers) on destruction.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const;
    // http://127.0.0.1:PORT + path
    std::string Url(std::string_view path) const;

    // GET, HEAD and POST of `path` answer `body`.
    void Serve(const std::string& path, std::string body,
               std::string contentType = "application/octet-stream");
    // Extra header fields sent with every answer for `path`.
    void SetHeader(const std::string& path, std::string name, std::string value);
    // Files below `folder` are served below `prefix` ("/" by default), read at request time.
    void ServeDirectory(const std::filesystem::path& folder, std::string prefix = "/");
    void Redirect(const std::string& from, std::string to, int status = 302);
    void InjectFault(const std::string& path, Fault fault);
    void ClearFaults();

    std::vector<LoggedRequest> Requests() const;
    size_t RequestCount() const;
    size_t RequestCount(std::string_view path) const;
    void ClearLog();

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace testsupport
