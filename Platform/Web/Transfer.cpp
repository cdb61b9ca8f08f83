/*
 * Carries one request through a curl easy handle and turns curl's callbacks into events: at most
 * one Response, then Data chunks, then Done. Setup, the callbacks, Finish and Release run on the
 * worker, while Consumed and Cancel may come from elsewhere and only change guarded state and
 * queue a command on the Transport. Bytes are counted in flight from their arrival until the
 * consumer acknowledges them, and that count decides when curl is paused and resumed. Once the
 * cancelled flag is seen, no more events go out.
 */
#include "Platform/Web/Transfer.h"

#include "Platform/Web/FileUrl.h"
#include "Platform/Web/Transport.h"

#include <algorithm>
#include <charconv>

namespace web {
namespace {

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Reads the number after the first space: "HTTP/1.1 404 Not Found" gives 404, as parsing stops at
// the first non-digit. Without a space or digits the result is 0.
long ParseStatus(std::string_view statusLine) {
    const size_t space = statusLine.find(' ');
    long status = 0;
    if (space != std::string_view::npos) {
        std::from_chars(statusLine.data() + space + 1, statusLine.data() + statusLine.size(), status);
    }
    return status;
}

} // namespace

Transfer::Transfer(RequestOptions options, Sink sink) : options(std::move(options)), sink(std::move(sink)) {}

Transfer::~Transfer() {
    Release();
}

void Transfer::Consumed(size_t bytes) {
    bool resume = false;
    {
        std::lock_guard lock(flowLock);
        // The clamp keeps the unsigned count from wrapping below zero. With 2 MiB in flight and
        // paused, acknowledging 1 MiB leaves 1 MiB, which is under the limit, so the transfer
        // resumes.
        inFlight -= std::min(inFlight, bytes);
        if (paused && inFlight < limits::kMaxInFlightBytes) {
            paused = false;
            resume = true;
        }
    }
    // Queued outside flowLock, so that lock is never held together with the transport's own. The
    // worker applies the command in a later pass, hence not before the callback that asked for the
    // pause has returned.
    if (resume) {
        Transport::Instance().Resume(shared_from_this());
    }
}

void Transfer::Cancel() {
    // The exchange lets only the first call queue a command. The flag stops new events at once;
    // the handle is removed later, on the worker. Needs a shared_ptr owner, as does Consumed.
    if (!cancelled.exchange(true)) {
        Transport::Instance().Cancel(shared_from_this());
    }
}

CURL* Transfer::Setup(std::string& error) {
    // A refused file URL fails here with its own message, before a handle exists.
    if (IsFileUrl(options.url) && !CheckFileUrl(options.url, error)) {
        return nullptr;
    }
    easy = curl_easy_init();
    if (!easy || !Configure(error)) {
        if (error.empty()) {
            error = texts::kSetupFailed;
        }
        Release();
        return nullptr;
    }
    return easy;
}

// Fills the handle from the options. curl keeps pointers to the URL, the body, the error buffer
// and the header list, so all of them are members that live as long as the handle.
bool Transfer::Configure(std::string& error) {
    bool ok = true;
    const auto set = [&](CURLoption option, auto value) {
        // After the first failure the remaining options are skipped and ok stays false.
        ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, options.url.c_str());
    set(CURLOPT_PRIVATE, static_cast<void*>(this));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_ERRORBUFFER, errorBuffer);
    set(CURLOPT_WRITEFUNCTION, &Transfer::OnData);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    set(CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(this));
    set(CURLOPT_PROTOCOLS_STR, texts::kAllowedProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, texts::kRedirectProtocols);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_BUFFERSIZE, limits::kReceiveBufferBytes);
    set(CURLOPT_FOLLOWLOCATION, options.redirectLimit > 0 ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, static_cast<long>(options.redirectLimit));
    if (options.timeoutSeconds > 0) {
        set(CURLOPT_TIMEOUT, static_cast<long>(options.timeoutSeconds));
    }
    // The body's size is passed explicitly, so zero bytes inside it do not cut it short.
    if (options.method == Method::Head) {
        set(CURLOPT_NOBODY, 1L);
    } else if (options.method == Method::Post) {
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.body.size()));
        set(CURLOPT_POSTFIELDS, options.body.data());
        // Without this, curl would label the body as a submitted form.
        if (!options.headers.Has(texts::kContentType)) {
            options.headers.Set(texts::kContentType, texts::kRawBodyContentType);
        }
        headerList = curl_slist_append(headerList, texts::kNoExpect);
    }
    for (const auto& [name, value] : options.headers.Entries()) {
        // Checked here too, since options given straight to the constructor never pass through
        // SetRequestHeader.
        if (!IsValidHeaderField(name, value)) {
            error = texts::kBadHeader + name;
            return false;
        }
        // "Name;" is curl's way of sending a field with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        headerList = curl_slist_append(headerList, line.c_str());
    }
    if (headerList) {
        set(CURLOPT_HTTPHEADER, headerList);
    }
    return ok;
}

size_t Transfer::OnData(char* data, size_t size, size_t count, void* self) {
    return static_cast<Transfer*>(self)->Receive(data, size * count);
}

size_t Transfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    static_cast<Transfer*>(self)->HeaderLine(std::string_view(data, size * count));
    // Any other count would make curl abort the transfer.
    return size * count;
}

void Transfer::HeaderLine(std::string_view line) {
    line = Trim(line);
    // The blank line that closes a header block carries nothing.
    if (line.empty()) {
        return;
    }
    sawResponse = true;
    if (line.starts_with(texts::kStatusLinePrefix)) {
        // A new answer after a redirect or an interim reply replaces the one before.
        statusLine = line;
        statusCode = ParseStatus(line);
        headers.Clear();
        return;
    }
    // Splits at the first colon only, so "Date: 10:20:30" gives "Date" and "10:20:30".
    const size_t colon = line.find(':');
    if (colon != std::string_view::npos) {
        headers.Add(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
    }
}

size_t Transfer::Receive(const char* data, size_t length) {
    const size_t accepted = length;
    if (cancelled.load()) {
        // A count short of what was delivered makes curl end the transfer with a write error.
        return 0;
    }
    {
        std::lock_guard lock(flowLock);
        // Tested before adding, so the count can pass the limit by one delivery. On a pause curl
        // keeps these bytes and delivers them again after the resume, which is why they are not
        // counted yet.
        if (inFlight >= limits::kMaxInFlightBytes) {
            paused = true;
            return CURL_WRITEFUNC_PAUSE;
        }
        inFlight += length;
    }
    sawResponse = true;
    EmitResponse();
    while (length > 0) {
        // pending is always below the chunk limit here, because a full one is flushed at once.
        // With 1,000,000 bytes pending and 100,000 arriving, 48,576 fill the chunk and 51,424
        // start the next.
        const size_t take = std::min(length, limits::kMaxChunkBytes - pending.size());
        pending.insert(pending.end(), data, data + take);
        data += take;
        length -= take;
        if (pending.size() == limits::kMaxChunkBytes) {
            Flush();
        }
    }
    return accepted;
}

void Transfer::EmitResponse() {
    // Sent once, ahead of the first data. If nothing was received, as with a refused connection,
    // the consumer gets Done alone.
    if (responseSent || !sawResponse) {
        return;
    }
    responseSent = true;
    TransferEvent event;
    event.kind = TransferEvent::Kind::Response;
    curl_off_t length = -1;
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK) {
        length = -1;
    }
    long code = statusCode;
    // curl's code replaces the parsed one only when positive, so a file URL keeps 0.
    if (curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK && code > 0) {
        statusCode = code;
    }
    event.response.statusCode = statusCode;
    event.response.statusLine = statusLine;
    event.response.headers = headers;
    event.response.contentLength = length;
    Emit(std::move(event));
}

void Transfer::Flush() {
    if (pending.empty()) {
        return;
    }
    TransferEvent event;
    event.kind = TransferEvent::Kind::Data;
    event.data.swap(pending);
    Emit(std::move(event));
}

void Transfer::Finish(CURLcode code) {
    // Pending bytes imply that Receive already sent the response, so flushing first keeps the
    // order. EmitResponse then covers answers without a body, such as those to Head.
    Flush();
    EmitResponse();
    TransferEvent event;
    // A curl error outranks the status: a 500 answer cut short is a ConnectionError, a complete
    // one a ProtocolError. The event's kind is Done by default.
    if (code != CURLE_OK) {
        event.response.result = Result::ConnectionError;
        event.response.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
    } else if (statusCode >= 400) {
        event.response.result = Result::ProtocolError;
        event.response.error = statusLine;
    } else {
        event.response.result = Result::Success;
    }
    Emit(std::move(event));
}

void Transfer::Fail(const std::string& error) {
    TransferEvent event;
    event.response.result = Result::ConnectionError;
    event.response.error = error;
    Emit(std::move(event));
}

// Can be called repeatedly, as both pointers are reset. The handle must have left the multi handle
// first, and it goes before the header list it refers to.
void Transfer::Release() {
    if (easy) {
        curl_easy_cleanup(easy);
        easy = nullptr;
    }
    if (headerList) {
        curl_slist_free_all(headerList);
        headerList = nullptr;
    }
}

void Transfer::Emit(TransferEvent event) {
    if (!cancelled.load()) {
        sink(std::move(event));
    }
}

} // namespace web
