#pragma once

#include "tests/support/TempDir.h"

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// One line of the server's access log, written when a request has ended.
struct NginxLogEntry {
    std::string method;
    std::string uri;
    int status = 0;
    // Everything sent on the connection for this request, headers included.
    int64_t bytesSent = 0;
    int64_t bodyBytesSent = 0;
    // The request's Range header, "-" when it had none.
    std::string range;
};

// A real nginx serving the files below a folder on 127.0.0.1 with a free port, run in the
// foreground as a child process with its configuration, pid and logs in a temporary prefix.
// Stopped on destruction. Check IsRunning(): it is false when nginx is missing or failed.
class NginxServer {
public:
    explicit NginxServer(const std::filesystem::path& root);
    ~NginxServer();
    NginxServer(const NginxServer&) = delete;
    NginxServer& operator=(const NginxServer&) = delete;

    // The nginx executable, or an empty path when none is installed.
    static std::filesystem::path Executable();

    bool IsRunning() const { return child > 0; }
    // Why it is not running.
    const std::string& GetError() const { return error; }
    int Port() const { return port; }
    // http://127.0.0.1:PORT + path
    std::string Url(std::string_view path) const;

    std::vector<NginxLogEntry> AccessLog() const;
    // Waits until at least `count` requests are logged or the time is up.
    std::vector<NginxLogEntry> WaitForAccessLog(size_t count, std::chrono::milliseconds limit) const;

private:
    bool Start(const std::filesystem::path& executable, const std::filesystem::path& root);
    void WriteConfig(const std::filesystem::path& root) const;
    bool WaitUntilListening();
    void Stop();

    TempDir prefix;
    pid_t child = -1;
    int port = 0;
    std::string error;
};

} // namespace testsupport
