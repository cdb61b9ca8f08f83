/*
 * Runs one web request from the main thread's side. Send hands a copy of the options to a Transfer
 * on the worker thread, whose events come back through the dispatcher to OnEvent, which feeds them
 * to the Exchange and acknowledges their bytes. The shared Link ties posted events to a live
 * request: clearing its owner silences whatever is still queued. Abort, the destructor and the
 * last event each cut that tie.
 */
#include "Platform/Web/Request.h"

#include "Platform/Engine/Dispatcher.h"
#include "Platform/Engine/LogSink.h"
#include "Platform/Engine/MainThread.h"
#include "Platform/Web/DownloadHandlerBuffer.h"
#include "Platform/Web/Exchange.h"
#include "Platform/Web/Transfer.h"
#include "Platform/Web/Transport.h"

#include <algorithm>

namespace web {

// Posted events reach the request through this, so an event that outlives its request is dropped.
struct Request::Link {
    Request* owner = nullptr;
};

Request::Request(RequestOptions options) : options(std::move(options)) {}

Request::~Request() {
    if (link) {
        link->owner = nullptr;
    }
    // Clearing the link only silences events; the worker would go on downloading without this
    // cancel.
    if (transfer && !IsDone()) {
        transfer->Cancel();
    }
}

std::unique_ptr<Request> Request::Get(std::string url) {
    RequestOptions options;
    options.url = std::move(url);
    return std::make_unique<Request>(std::move(options));
}

std::unique_ptr<Request> Request::Head(std::string url) {
    RequestOptions options;
    options.method = Method::Head;
    options.url = std::move(url);
    return std::make_unique<Request>(std::move(options));
}

std::unique_ptr<Request> Request::Post(std::string url, std::string body, std::string contentType) {
    RequestOptions options;
    options.method = Method::Post;
    options.url = std::move(url);
    options.body = std::move(body);
    if (!contentType.empty()) {
        options.headers.Set(texts::kContentType, std::move(contentType));
    }
    return std::make_unique<Request>(std::move(options));
}

bool Request::SetRequestHeader(std::string_view name, std::string_view value) {
    if (!IsValidHeaderField(name, value)) {
        engine::LogSink::Write(engine::LogType::Error, texts::kBadHeader + std::string(name));
        return false;
    }
    options.headers.Set(std::string(name), std::string(value));
    return true;
}

void Request::SetDownloadHandler(std::unique_ptr<DownloadHandler> handler) {
    // After Send the exchange holds a reference to the current handler, so replacing it would
    // leave that reference dangling. A late call is ignored.
    if (!exchange) {
        this->handler = std::move(handler);
    }
}

void Request::Send() {
    ENGINE_ASSERT_MAIN_THREAD();
    if (exchange) {
        return;
    }
    if (!handler) {
        handler = std::make_unique<DownloadHandlerBuffer>();
    }
    exchange = std::make_unique<Exchange>(*handler);
    link = std::make_shared<Link>();
    link->owner = this;
    // The sink captures the link, not the request, because it runs on the worker and may outlast
    // the request. The owner is read only in the posted call.
    transfer = std::make_shared<Transfer>(options, [link = link](TransferEvent event) {
        engine::Dispatcher::Post([link, event = std::move(event)]() mutable {
            if (link->owner) {
                link->owner->OnEvent(event);
            }
        });
    });
    Transport::Instance().Start(transfer);
}

void Request::Abort() {
    ENGINE_ASSERT_MAIN_THREAD();
    if (!exchange || exchange->IsDone()) {
        return;
    }
    transfer->Cancel();
    exchange->Abort(texts::kAborted);
    Finished();
}

void Request::OnEvent(TransferEvent& event) {
    // The size is taken first, as Apply receives the event by mutable reference and may change it.
    const size_t bytes = event.data.size();
    const bool more = exchange->Apply(event);
    if (bytes > 0) {
        transfer->Consumed(bytes);
    }
    if (!more) {
        // An end before Done means the worker is still transferring.
        if (event.kind != TransferEvent::Kind::Done) {
            transfer->Cancel();
        }
        Finished();
    }
}

void Request::Finished() {
    // Later events of this transfer are stale.
    link->owner = nullptr;
    if (completion) {
        // The callback is moved to a local so that it stays alive even if it destroys this
        // request. Nothing here touches a member after the call.
        Completion call = std::move(completion);
        call(*this);
    }
}

bool Request::IsDone() const {
    return exchange && exchange->IsDone();
}

float Request::GetProgress() const {
    if (IsDone()) {
        return 1.0f;
    }
    return handler && exchange ? handler->GetProgress() : 0.0f;
}

const Response& Request::GetResponse() const {
    static const Response notSent;
    return exchange ? exchange->GetResponse() : notSent;
}

std::string_view Request::GetText() const {
    // The returned view borrows the handler's string and must not outlive it.
    const std::string* text = handler ? handler->GetText() : nullptr;
    return text ? std::string_view(*text) : std::string_view();
}

} // namespace web
