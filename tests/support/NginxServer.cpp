/*
 * Runs nginx as a child process: the constructor finds the program, then each attempt picks a
 * port, writes a configuration into the temporary prefix, spawns the process and polls until the
 * port accepts a connection. The child field ties the steps together: a positive pid means
 * running, and a failed attempt leaves it at -1 with the reason in error. Stop ends and reaps that
 * child, on a start timeout as well as on destruction. The access log is read from the prefix and
 * parsed afresh on each call.
 */
#include "tests/support/NginxServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace testsupport {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kScheme = "http://";
constexpr const char* kExecutableName = "nginx";
constexpr const char* kInstalledExecutable = "/usr/sbin/nginx";
constexpr const char* kConfigFile = "nginx.conf";
constexpr const char* kErrorLog = "error.log";
constexpr const char* kAccessLog = "access.log";
constexpr const char* kOutputLog = "output.log";
constexpr const char* kNotInstalled = "nginx is not installed";
constexpr const char* kSpawnFailed = "could not start nginx: ";
constexpr const char* kNoFreePort = "no free port on 127.0.0.1";
constexpr const char* kNotListening = "nginx did not start listening: ";
constexpr int kStartAttempts = 5;
constexpr auto kStartTimeout = std::chrono::seconds(5);
constexpr auto kStopTimeout = std::chrono::seconds(5);
constexpr auto kPollStep = std::chrono::milliseconds(10);

// A port that was free a moment ago; nginx may still lose it to a race, so starting retries.
int FreePort() {
    const int socketId = socket(AF_INET, SOCK_STREAM, 0);
    if (socketId < 0) {
        return 0;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Port 0 lets the kernel choose a free port, which getsockname reads back below. Closing the
    // socket releases it for nginx; 0 is returned when any step fails.
    address.sin_port = 0;
    inet_pton(AF_INET, kHost, &address.sin_addr);
    socklen_t length = sizeof(address);
    int found = 0;
    if (bind(socketId, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        getsockname(socketId, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        found = ntohs(address.sin_port);
    }
    close(socketId);
    return found;
}

bool Connects(int port) {
    const int socketId = socket(AF_INET, SOCK_STREAM, 0);
    if (socketId < 0) {
        return false;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, kHost, &address.sin_addr);
    const bool connected = connect(socketId, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(socketId);
    return connected;
}

std::string ReadAll(const std::filesystem::path& path) {
    // A file that does not exist gives an empty string, so the callers can read logs that nginx
    // has not created yet.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// nginx reads a quoted string with backslash escapes.
std::string Quoted(const std::filesystem::path& path) {
    // For example, the path a"b becomes "a\"b", with the outer quotes included.
    std::string quoted = "\"";
    for (const char c : path.string()) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

} // namespace

NginxServer::NginxServer(const std::filesystem::path& root) {
    const std::filesystem::path executable = Executable();
    if (executable.empty()) {
        error = kNotInstalled;
        return;
    }
    // Each attempt takes a new port, so one lost to another process does not fail the whole start.
    // After five failures error holds the reason of the last one.
    for (int attempt = 0; attempt < kStartAttempts && !IsRunning(); ++attempt) {
        Start(executable, root);
    }
}

NginxServer::~NginxServer() {
    Stop();
}

std::filesystem::path NginxServer::Executable() {
    if (access(kInstalledExecutable, X_OK) == 0) {
        return kInstalledExecutable;
    }
    const char* searchPath = std::getenv("PATH");
    std::istringstream folders(searchPath ? searchPath : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // Folders are tried in PATH order and the first match wins. Empty entries are skipped, as
        // they would yield the bare relative name nginx.
        const std::filesystem::path candidate = std::filesystem::path(folder) / kExecutableName;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

std::string NginxServer::Url(std::string_view path) const {
    return std::string(kScheme) + kHost + ":" + std::to_string(port) + std::string(path);
}

bool NginxServer::Start(const std::filesystem::path& executable, const std::filesystem::path& root) {
    port = FreePort();
    if (port == 0) {
        error = kNoFreePort;
        return false;
    }
    WriteConfig(root);
    // These strings are named and not const because the argument array holds raw pointers into
    // them, which must stay valid until posix_spawn returns.
    std::string prefixText = prefix.Path().string() + "/";
    std::string configText = (prefix / kConfigFile).string();
    std::string errorText = (prefix / kErrorLog).string();
    const std::string outputText = (prefix / kOutputLog).string();
    std::string program = executable.string();
    std::string prefixFlag = "-p";
    std::string configFlag = "-c";
    // Sets the error log from the command line, so that messages from before the configuration is
    // read also land in the prefix.
    std::string errorFlag = "-e";
    char* arguments[] = {program.data(),    prefixFlag.data(), prefixText.data(), configFlag.data(),
                         configText.data(), errorFlag.data(),  errorText.data(),  nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputText.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    // File actions run in the order they were added: standard output is opened first, so this
    // sends standard error to the same file.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t spawned = -1;
    const int result = posix_spawn(&spawned, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, which is why strerror gets result and not
    // errno.
    if (result != 0) {
        error = kSpawnFailed + std::string(std::strerror(result));
        return false;
    }
    child = spawned;
    return WaitUntilListening();
}

void NginxServer::WriteConfig(const std::filesystem::path& root) const {
    const auto in = [this](const char* name) { return Quoted(prefix / name); };
    std::ofstream config(prefix / kConfigFile);
    // With no daemon and no master process, the spawned process is the one that serves. Its pid is
    // therefore the right one to poll, signal and reap; a daemon would detach and the child would
    // exit at once.
    config << "daemon off;\n"
           << "master_process off;\n"
           << "worker_processes 1;\n"
           << "pid " << in("nginx.pid") << ";\n"
           << "error_log " << in(kErrorLog) << " warn;\n"
           << "events { worker_connections 64; }\n"
           << "http {\n"
           << "    default_type application/octet-stream;\n"
           << "    sendfile on;\n"
           << "    keepalive_timeout 5;\n"
           << "    client_body_temp_path " << in("client_body") << ";\n"
           << "    proxy_temp_path " << in("proxy") << ";\n"
           << "    fastcgi_temp_path " << in("fastcgi") << ";\n"
           << "    uwsgi_temp_path " << in("uwsgi") << ";\n"
           << "    scgi_temp_path " << in("scgi") << ";\n"
           << "    log_format bytes '$request_method $uri $status $bytes_sent $body_bytes_sent "
              "\"$http_range\"';\n"
           << "    access_log " << in(kAccessLog) << " bytes;\n"
           << "    server {\n"
           << "        listen " << kHost << ":" << port << ";\n"
           << "        root " << Quoted(std::filesystem::absolute(root)) << ";\n"
           << "    }\n"
           << "}\n";
}

bool NginxServer::WaitUntilListening() {
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // The exit check comes before the connection attempt, so once nginx has exited, a foreign
        // listener on the port is not taken for it. This waitpid reaps the child, so the pid is
        // cleared at once and Stop cannot signal a number the system may have reused.
        if (waitpid(child, &status, WNOHANG) == child) {
            child = -1;
            error = kNotListening + ReadAll(prefix / kOutputLog) + ReadAll(prefix / kErrorLog);
            return false;
        }
        if (Connects(port)) {
            return true;
        }
        std::this_thread::sleep_for(kPollStep);
    }
    // The message is built before Stop, while the process is still there; Stop then resets child,
    // so the constructor sees a failed attempt and tries again.
    error = kNotListening + ReadAll(prefix / kErrorLog);
    Stop();
    return false;
}

void NginxServer::Stop() {
    // Makes repeated calls harmless: nothing is signalled when no child was started or it has
    // already been reaped.
    if (child <= 0) {
        return;
    }
    kill(child, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kStopTimeout;
    int status = 0;
    // waitpid gives 0 while the child still runs. After five seconds SIGKILL follows, and the
    // blocking wait reaps the process so that no zombie stays behind.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(kPollStep);
    }
    child = -1;
}

std::vector<NginxLogEntry> NginxServer::AccessLog() const {
    std::vector<NginxLogEntry> entries;
    std::istringstream lines(ReadAll(prefix / kAccessLog));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        NginxLogEntry entry;
        // A line such as GET /a.bin 206 350 100 "bytes=0-99" gives status 206, 350 bytes sent, 100
        // of them body, and the range bytes=0-99. Lines without these five fields are skipped.
        if (!(fields >> entry.method >> entry.uri >> entry.status >> entry.bytesSent >>
              entry.bodyBytesSent)) {
            continue;
        }
        std::string rest;
        std::getline(fields >> std::ws, rest);
        if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
            rest = rest.substr(1, rest.size() - 2);
        }
        entry.range = rest;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<NginxLogEntry> NginxServer::WaitForAccessLog(size_t count,
                                                         std::chrono::milliseconds limit) const {
    // The log is polled because nginx writes an entry only when the request has ended, which can
    // be after the client has its answer. On a timeout the result holds fewer than count entries;
    // it can also hold more.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::vector<NginxLogEntry> entries = AccessLog();
    while (entries.size() < count && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kPollStep);
        entries = AccessLog();
    }
    return entries;
}

} // namespace testsupport
