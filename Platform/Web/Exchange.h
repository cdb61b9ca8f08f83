#pragma once

#include "Platform/Web/DownloadHandler.h"
#include "Platform/Web/Transfer.h"

namespace web {

// The consuming end of a transfer: turns its events into handler calls and keeps the response.
class Exchange {
public:
    explicit Exchange(DownloadHandler& handler);
    ~Exchange();
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    // Returns false once the exchange has ended (done, or aborted by the handler).
    bool Apply(TransferEvent& event);
    // Ends the exchange locally with a connection error; does nothing once it has ended.
    void Abort(const std::string& error);

    bool IsDone() const { return done; }
    const Response& GetResponse() const { return response; }

private:
    void Finish(Result result, std::string error);

    DownloadHandler& handler;
    Response response;
    bool lengthSent = false;
    bool done = false;
};

} // namespace web
