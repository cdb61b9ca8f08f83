/*
 * Answers HTTP requests on the loopback interface from memory, folders and redirects, and spoils
 * chosen answers with injected faults. The test fills the tables in State, and the server's
 * threads read them under one lock. Handle logs a request, takes the path's fault, tries a
 * redirect, then finds the source and works out status, range and length. The body is written
 * later by a content provider, after Handle has returned, so the provider holds its own copies of
 * what it needs. Raising `stopping` ends waits and unfinished bodies, which lets the destructor
 * join the server thread.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testsupport {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kRangePrefix = "bytes=";
constexpr const char* kScheme = "http://";
constexpr const char* kAnyPath = ".*";
constexpr const char* kParent = "..";
constexpr const char* kOctetStream = "application/octet-stream";
constexpr const char* kLocation = "Location";
constexpr const char* kRange = "Range";
constexpr const char* kContentRange = "Content-Range";
constexpr const char* kContentLength = "Content-Length";
constexpr const char* kUnsatisfiedRange = "bytes */";
constexpr const char* kSatisfiedRange = "bytes ";
constexpr const char* kBindFailed = "loopback server could not bind";
// Upper limit of one write, so a large file is never held in memory whole.
constexpr int64_t kWriteBytes = 256 * 1024;
constexpr auto kSleepStep = std::chrono::milliseconds(5);
constexpr auto kStartTimeout = std::chrono::seconds(5);

// Where an answer's bytes come from: memory or a file read at request time.
struct Source {
    std::shared_ptr<const std::string> body;
    std::shared_ptr<std::ifstream> file;
    int64_t size = 0;

    // The caller keeps offset and length within `size`; nothing is checked here. A file that has
    // become shorter since it was opened makes the read fail, and the provider then breaks off the
    // answer.
    bool Read(int64_t offset, char* out, size_t length) const {
        if (body) {
            std::copy_n(body->data() + offset, length, out);
            return true;
        }
        file->seekg(offset);
        return static_cast<bool>(file->read(out, static_cast<std::streamsize>(length)));
    }
};

struct Resource {
    std::shared_ptr<const std::string> body;
    std::string contentType;
};

// Both ends are inclusive, so the length is last - first + 1; the defaults describe an empty
// range.
struct ByteRange {
    int64_t first = 0;
    int64_t last = -1;
    bool satisfiable = true;
};

// One "bytes=a-b", "bytes=a-" or "bytes=-n" range; anything else is ignored (the whole body).
std::optional<ByteRange> ParseRange(const std::string& header, int64_t size) {
    if (!header.starts_with(kRangePrefix) || header.find(',') != std::string::npos) {
        return std::nullopt;
    }
    const std::string_view rangeText = std::string_view(header).substr(std::string_view(kRangePrefix).size());
    const size_t dash = rangeText.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    // from_chars stops at the first character it cannot use, so comparing its end with the text's
    // end turns down a tail, as in "5x".
    const auto number = [](std::string_view text, int64_t& value) {
        return !text.empty() && std::from_chars(text.data(), text.data() + text.size(), value).ptr ==
                                    text.data() + text.size();
    };
    ByteRange range;
    int64_t first = 0;
    int64_t last = 0;
    // A suffix range counts from the end: "bytes=-3" of 10 bytes gives 7 to 9, and a suffix longer
    // than the body gives all of it.
    if (dash == 0) {
        if (!number(rangeText.substr(1), last)) {
            return std::nullopt;
        }
        range.first = std::max<int64_t>(0, size - last);
        range.last = size - 1;
        range.satisfiable = last > 0 && size > 0;
        return range;
    }
    if (!number(rangeText.substr(0, dash), first)) {
        return std::nullopt;
    }
    range.first = first;
    range.last = size - 1;
    if (dash + 1 < rangeText.size()) {
        if (!number(rangeText.substr(dash + 1), last) || last < first) {
            return std::nullopt;
        }
        // An end past the body is cut to it: "bytes=8-99" of 10 bytes gives 8 to 9.
        range.last = std::min(last, size - 1);
    }
    // A start at or past the end is a valid range that cannot be met, which Handle answers with
    // 416 instead of ignoring the header.
    range.satisfiable = first < size;
    return range;
}

// Accepts a whole, non-negative number that fits; "12x" and "-1" give nothing, and Handle then
// sends the text itself as the header.
std::optional<int64_t> ParseLength(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

} // namespace

struct LoopbackServer::State {
    httplib::Server server;
    std::thread thread;
    int port = -1;
    std::atomic<bool> stopping{false};

    // Guards the tables and the log below. It is not recursive, so Handle must release it before
    // calling TakeFault or Find, which lock it themselves.
    mutable std::mutex lock;
    std::map<std::string, Resource> resources;
    std::map<std::string, web::Headers> extraHeaders;
    std::vector<std::pair<std::string, std::filesystem::path>> folders;
    std::map<std::string, std::pair<std::string, int>> redirects;
    std::map<std::string, Fault> faults;
    std::vector<LoggedRequest> log;

    void Handle(const httplib::Request& request, httplib::Response& response);
    Fault TakeFault(const std::string& path);
    std::optional<Source> Find(const std::string& path, std::string& contentType);
    void Sleep(std::chrono::milliseconds duration) const;
    void ServeChunked(httplib::Response& response, const Source& source, int64_t first, int64_t length,
                      const Fault& fault, const std::string& contentType);
};

// Without a length; an endless body starts the slice again at its end until the client goes.
void LoopbackServer::State::ServeChunked(httplib::Response& response, const Source& source, int64_t first,
                                         int64_t length, const Fault& fault, const std::string& contentType) {
    // The provider is called once per chunk and cannot change its captured copies, so the progress
    // lives behind a shared pointer.
    auto sent = std::make_shared<int64_t>(0);
    const int64_t most = fault.slowDelay.count() > 0 ? static_cast<int64_t>(fault.slowChunk) : kWriteBytes;
    response.set_chunked_content_provider(contentType, [this, source, first, length, fault, most,
                                                        sent](size_t, httplib::DataSink& sink) {
        // An empty slice has to leave here, before the remainder below would divide by its length.
        if (stopping.load() || length <= 0) {
            return false;
        }
        // With an endless body of 10 bytes, 10 bytes sent lead back to position 0; otherwise
        // position 10 is the end and closes the body.
        const int64_t at = fault.endless ? *sent % length : *sent;
        if (at >= length) {
            sink.done();
            return true;
        }
        std::string chunk(static_cast<size_t>(std::min(length - at, most)), '\0');
        if (!source.Read(first + at, chunk.data(), chunk.size()) || !sink.write(chunk.data(), chunk.size())) {
            return false;
        }
        *sent += static_cast<int64_t>(chunk.size());
        Sleep(fault.slowDelay);
        return true;
    });
}

// Sleeps in short steps, so that a long stall notices `stopping` within about one step and does
// not hold up the destructor.
void LoopbackServer::State::Sleep(std::chrono::milliseconds duration) const {
    const auto until = std::chrono::steady_clock::now() + duration;
    while (!stopping.load() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(kSleepStep);
    }
}

// A positive count is used up by one with each request: with a count of 2, two requests get the
// fault and the third a default one. With any other count the fault stays until it is replaced or
// cleared.
Fault LoopbackServer::State::TakeFault(const std::string& path) {
    std::lock_guard guard(lock);
    auto found = faults.find(path);
    if (found == faults.end()) {
        return Fault{};
    }
    Fault fault = found->second;
    if (found->second.count > 0 && --found->second.count == 0) {
        faults.erase(found);
    }
    return fault;
}

// A body in memory wins over the folders, which are tried in the order they were added. Sharing
// the body keeps a running answer intact when Serve replaces the resource meanwhile.
std::optional<Source> LoopbackServer::State::Find(const std::string& path, std::string& contentType) {
    std::lock_guard guard(lock);
    if (auto found = resources.find(path); found != resources.end()) {
        contentType = found->second.contentType;
        return Source{found->second.body, nullptr, static_cast<int64_t>(found->second.body->size())};
    }
    for (const auto& [prefix, folder] : folders) {
        if (!path.starts_with(prefix)) {
            continue;
        }
        // Normalizing resolves inner parent steps, "a/../b" to "b", and leaves those that climb
        // out of the folder at the front, so checking the first element is enough.
        const auto relative = std::filesystem::path(path.substr(prefix.size())).lexically_normal();
        if (relative.empty() || relative.is_absolute() || *relative.begin() == kParent) {
            continue;
        }
        const auto file = folder / relative;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            continue;
        }
        // Opened anew for each request: the read position belongs to one answer, and a file
        // changed between requests is served with its new content.
        auto stream = std::make_shared<std::ifstream>(file, std::ios::binary);
        if (!*stream) {
            continue;
        }
        contentType = kOctetStream;
        return Source{nullptr, stream, static_cast<int64_t>(std::filesystem::file_size(file, error))};
    }
    return std::nullopt;
}

void LoopbackServer::State::Handle(const httplib::Request& request, httplib::Response& response) {
    {
        // Logged before anything else, so requests that end in a fault, a redirect or a 404 are
        // counted too.
        LoggedRequest entry{request.method, request.path, {}, request.body};
        for (const auto& [name, value] : request.headers) {
            entry.headers.Add(name, value);
        }
        std::lock_guard guard(lock);
        log.push_back(std::move(entry));
    }
    // The server would otherwise cut the body to the Range itself; this fixture answers ranges.
    const_cast<httplib::Request&>(request).ranges.clear();

    // Taken before the redirect lookup, so a redirected request also uses up one count of its
    // path's fault.
    const Fault fault = TakeFault(request.path);
    // A stall after 0 bytes holds back the whole answer, headers included; later stalls are left
    // to the content provider. No lock is held here, so other requests go on meanwhile.
    if (fault.stall.count() > 0 && fault.stallAfter == 0) {
        Sleep(fault.stall);
    }
    {
        std::lock_guard guard(lock);
        if (auto found = extraHeaders.find(request.path); found != extraHeaders.end()) {
            for (const auto& [name, value] : found->second.Entries()) {
                response.set_header(name, value);
            }
        }
        // A redirect returns before the fault's status is looked at, so it wins over it; the extra
        // headers are already set.
        if (auto found = redirects.find(request.path); found != redirects.end()) {
            response.status = found->second.second;
            response.set_header(kLocation, found->second.first);
            return;
        }
    }
    std::string contentType;
    const std::optional<Source> source = Find(request.path, contentType);
    // The fault's Content-Range, when it has one, stands in for the true one.
    const auto setContentRange = [&](const std::string& value) {
        // An empty text in the fault leaves the header out altogether.
        const std::string& sent = fault.contentRange.value_or(value);
        if (!sent.empty()) {
            response.set_header(kContentRange, sent);
        }
    };
    if (fault.status != 0) {
        response.status = fault.status;
        if (fault.status == 416 && source) {
            setContentRange(kUnsatisfiedRange + std::to_string(source->size));
        }
        return;
    }
    if (!source) {
        response.status = 404;
        return;
    }
    int64_t first = 0;
    int64_t length = source->size;
    response.status = 200;
    std::optional<ByteRange> range;
    // Forces a range whether or not the request has one: from 4 in a body of 10 bytes, the answer
    // is 206 with "bytes 4-9/10" and 6 bytes.
    if (fault.rangeFrom) {
        range = ByteRange{*fault.rangeFrom, source->size - 1, *fault.rangeFrom < source->size};
    } else if (!fault.ignoreRange && request.has_header(kRange)) {
        range = ParseRange(request.get_header_value(kRange), source->size);
    }
    if (range) {
        if (!range->satisfiable) {
            response.status = 416;
            setContentRange(kUnsatisfiedRange + std::to_string(source->size));
            return;
        }
        first = range->first;
        length = range->last - range->first + 1;
        response.status = 206;
        setContentRange(kSatisfiedRange + std::to_string(range->first) + "-" + std::to_string(range->last) +
                        "/" + std::to_string(source->size));
    }
    // Replaces only the status; the range headers and the body stay as worked out above.
    if (fault.bodyStatus != 0) {
        response.status = fault.bodyStatus;
    }
    // The chunked path looks only at the endless and slow settings; a drop, an announced length or
    // a stall after some bytes has no effect there.
    if (fault.unannounced || fault.endless) {
        ServeChunked(response, *source, first, length, fault, contentType);
        return;
    }
    int64_t announced = length;
    if (fault.contentLength) {
        if (auto value = ParseLength(*fault.contentLength)) {
            announced = *value;
        } else {
            response.set_header(kContentLength, *fault.contentLength);
        }
    }
    // The announced length and the bytes really sent are kept apart. Dropping after 4 of 10 bytes
    // announces 10 and makes 4 available, so the client sees the body end early.
    const int64_t available = std::min(length, fault.dropAfter.value_or(length));
    auto stalled = std::make_shared<bool>(false);
    response.set_content_provider(
        static_cast<size_t>(announced), contentType,
        [this, source = *source, first, available, fault, stalled](size_t offset, size_t wanted,
                                                                   httplib::DataSink& sink) {
            const auto at = static_cast<int64_t>(offset);
            // Returning false breaks off the answer. The server stops asking once the announced
            // length is reached, so the second test is met only when more was announced than is
            // available.
            if (stopping.load() || at >= available) {
                return false;
            }
            // The shared flag makes the pause happen once, although the provider is called again
            // for each following piece.
            if (fault.stall.count() > 0 && fault.stallAfter > 0 && at >= fault.stallAfter && !*stalled) {
                *stalled = true;
                Sleep(fault.stall);
            }
            int64_t take = std::min<int64_t>(
                {static_cast<int64_t>(wanted), available - at, static_cast<int64_t>(kWriteBytes)});
            // Ends this piece exactly at the stall point: with a stall after 1000 bytes, the first
            // write carries 1000 at most. Without the cut, one write could run past the point
            // before the pause.
            if (fault.stall.count() > 0 && fault.stallAfter > at) {
                take = std::min(take, fault.stallAfter - at);
            }
            if (fault.slowDelay.count() > 0) {
                take = std::min<int64_t>(take, static_cast<int64_t>(fault.slowChunk));
            }
            std::string chunk(static_cast<size_t>(take), '\0');
            if (!source.Read(first + at, chunk.data(), chunk.size()) ||
                !sink.write(chunk.data(), chunk.size())) {
                return false;
            }
            if (fault.slowDelay.count() > 0) {
                Sleep(fault.slowDelay);
            }
            return true;
        });
}

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    // The handlers keep this object's address, so it has to stay where it was built while the
    // server runs.
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        state->Handle(request, response);
    };
    state->server.Get(kAnyPath, handler);
    state->server.Post(kAnyPath, handler);
    // An idle kept-alive connection occupies a server thread; one second keeps that short, also
    // when the server is being stopped.
    state->server.set_keep_alive_timeout(1);
    // Binding comes before the thread starts, so the port is already known and a failure can be
    // thrown with no thread left to join.
    state->port = state->server.bind_to_any_port(kHost);
    if (state->port <= 0) {
        throw std::runtime_error(kBindFailed);
    }
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    // listen_after_bind blocks on its own thread, so the constructor waits here for the server to
    // report that it runs, for kStartTimeout at the longest.
    while (!state->server.is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LoopbackServer::~LoopbackServer() {
    // Has to come first: stalled, slow and endless answers watch this flag, and the join could
    // otherwise wait for them. State is destroyed only after the join, since the handlers use it
    // until then.
    state->stopping = true;
    state->server.stop();
    state->thread.join();
}

int LoopbackServer::Port() const {
    return state->port;
}

// The path is appended as it is, so it needs its leading slash.
std::string LoopbackServer::Url(std::string_view path) const {
    return kScheme + std::string(kHost) + ":" + std::to_string(state->port) + std::string(path);
}

void LoopbackServer::Serve(const std::string& path, std::string body, std::string contentType) {
    std::lock_guard guard(state->lock);
    state->resources[path] =
        Resource{std::make_shared<const std::string>(std::move(body)), std::move(contentType)};
}

// Kept apart from the resources, so it can be set before Serve and also applies to folder files,
// redirects and error answers of that exact path.
void LoopbackServer::SetHeader(const std::string& path, std::string name, std::string value) {
    std::lock_guard guard(state->lock);
    state->extraHeaders[path].Set(std::move(name), std::move(value));
}

void LoopbackServer::ServeDirectory(const std::filesystem::path& folder, std::string prefix) {
    // The closing slash keeps "/cdn" from matching "/cdn2/a" and leaves Find a relative path after
    // the prefix.
    if (!prefix.ends_with('/')) {
        prefix += '/';
    }
    std::lock_guard guard(state->lock);
    state->folders.emplace_back(std::move(prefix), folder);
}

// Matches the exact path and hides a resource of the same path; `to` is sent unchanged as the
// Location.
void LoopbackServer::Redirect(const std::string& from, std::string to, int status) {
    std::lock_guard guard(state->lock);
    state->redirects[from] = {std::move(to), status};
}

// One fault per path: a new one replaces the old together with its remaining count.
void LoopbackServer::InjectFault(const std::string& path, Fault fault) {
    std::lock_guard guard(state->lock);
    state->faults[path] = std::move(fault);
}

// Answers already under way keep their own copy of the fault and finish with it.
void LoopbackServer::ClearFaults() {
    std::lock_guard guard(state->lock);
    state->faults.clear();
}

// Returns a copy, so the caller can go through it while further requests are logged.
std::vector<LoggedRequest> LoopbackServer::Requests() const {
    std::lock_guard guard(state->lock);
    return state->log;
}

size_t LoopbackServer::RequestCount() const {
    std::lock_guard guard(state->lock);
    return state->log.size();
}

size_t LoopbackServer::RequestCount(std::string_view path) const {
    std::lock_guard guard(state->lock);
    return static_cast<size_t>(std::count_if(state->log.begin(), state->log.end(),
                                             [&](const LoggedRequest& entry) { return entry.path == path; }));
}

void LoopbackServer::ClearLog() {
    std::lock_guard guard(state->lock);
    state->log.clear();
}

} // namespace testsupport
