/*
 * Applies transfer events to the response and the handler until Done arrives, the handler refuses
 * data or Abort is called. The handler holds a pointer to the response for as long as the exchange
 * lives, so it must outlive the exchange.
 */
#include "Platform/Web/Exchange.h"

namespace web {

Exchange::Exchange(DownloadHandler& handler) : handler(handler) {
    handler.response = &response;
}

Exchange::~Exchange() {
    handler.response = nullptr;
}

bool Exchange::Apply(TransferEvent& event) {
    if (done) {
        return false;
    }
    switch (event.kind) {
    case TransferEvent::Kind::Response:
        response.statusCode = event.response.statusCode;
        response.statusLine = std::move(event.response.statusLine);
        response.headers = std::move(event.response.headers);
        response.contentLength = event.response.contentLength;
        // A further Response event replaces the status and headers but does not announce a length
        // again.
        if (!lengthSent) {
            lengthSent = true;
            handler.ReceiveContentLength(response.contentLength);
        }
        return true;
    case TransferEvent::Kind::Data:
        // Counted first, so GetProgress called inside ReceiveData includes this chunk.
        response.downloadedBytes += static_cast<int64_t>(event.data.size());
        if (!handler.ReceiveData(event.data.data(), event.data.size())) {
            const std::string& reason = handler.GetErrorText();
            Finish(Result::ConnectionError, reason.empty() ? texts::kAbortedByHandler : reason);
            return false;
        }
        return true;
    case TransferEvent::Kind::Done:
        Finish(event.response.result, std::move(event.response.error));
        return false;
    }
    return false;
}

void Exchange::Abort(const std::string& error) {
    if (!done) {
        Finish(Result::ConnectionError, error);
    }
}

// The order matters: Conclude may change both values before they are stored, and Complete must
// find the result set and the exchange marked as done.
void Exchange::Finish(Result result, std::string error) {
    handler.Conclude(result, error);
    response.result = result;
    response.error = std::move(error);
    done = true;
    handler.Complete();
}

} // namespace web
