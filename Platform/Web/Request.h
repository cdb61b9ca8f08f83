#pragma once

#include "Platform/Engine/AsyncOperation.h"
#include "Platform/Web/DownloadHandler.h"
#include "Platform/Web/Response.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace web {

class Exchange;
class Transfer;
struct TransferEvent;

// An HTTP(S) or file request sent from the main thread. Its handler calls and its completion run
// on the main thread, from the dispatcher, in order. Destroying an unfinished request abandons it
// without further calls.
class Request : public engine::AsyncOperation {
public:
    using Completion = std::function<void(Request&)>;

    explicit Request(RequestOptions options);
    ~Request() override;
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    static std::unique_ptr<Request> Get(std::string url);
    static std::unique_ptr<Request> Head(std::string url);
    static std::unique_ptr<Request> Post(std::string url, std::string body, std::string contentType = {});

    // Before Send. A name or value with a line break is refused (false, logged).
    bool SetRequestHeader(std::string_view name, std::string_view value);
    std::string GetRequestHeader(std::string_view name) const { return options.headers.Get(name); }
    void SetTimeout(int seconds) { options.timeoutSeconds = seconds; }
    void SetRedirectLimit(int limit) { options.redirectLimit = limit; }
    // Without one, the body is buffered (DownloadHandlerBuffer).
    void SetDownloadHandler(std::unique_ptr<DownloadHandler> handler);
    DownloadHandler* GetDownloadHandler() const { return handler.get(); }
    // Runs once, after the handler's Complete.
    void SetCompletion(Completion completion) { this->completion = std::move(completion); }

    // Starts the transfer; a second call does nothing.
    void Send();
    // Ends an unfinished request now as a connection error.
    void Abort();

    bool IsDone() const override;
    float GetProgress() const override;
    const RequestOptions& GetOptions() const { return options; }
    const std::string& GetUrl() const { return options.url; }
    const Response& GetResponse() const;
    Result GetResult() const { return GetResponse().result; }
    long GetStatusCode() const { return GetResponse().statusCode; }
    const std::string& GetError() const { return GetResponse().error; }
    const Headers& GetResponseHeaders() const { return GetResponse().headers; }
    std::string GetResponseHeader(std::string_view name) const { return GetResponseHeaders().Get(name); }
    int64_t GetDownloadedBytes() const { return GetResponse().downloadedBytes; }
    // The buffered body; empty when the handler keeps none.
    std::string_view GetText() const;

private:
    struct Link;
    void OnEvent(TransferEvent& event);
    void Finished();

    RequestOptions options;
    std::unique_ptr<DownloadHandler> handler;
    std::unique_ptr<Exchange> exchange;
    std::shared_ptr<Transfer> transfer;
    std::shared_ptr<Link> link;
    Completion completion;
};

} // namespace web
