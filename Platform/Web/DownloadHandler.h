#pragma once

#include "Platform/Web/Response.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace web {

// Receives a response body. Calls come in this order, on the thread that consumes the request
// (the main thread for Request, the caller for Fetch): ReceiveContentLength at most once, and
// always before any data; ReceiveData with chunks of 1 to 1 MiB bytes; Conclude, then Complete,
// exactly once.
// The status and headers are readable through CurrentResponse() from the first call on.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    virtual void ReceiveContentLength(int64_t contentLength);
    // Returning false aborts the request as failed (with GetErrorText() when one was set).
    virtual bool ReceiveData(const uint8_t* data, size_t length) = 0;
    // Judges how the request ended and may change the verdict: a handler can fail an answer the
    // transfer took as good, or take as good an error status that means its work is done. By
    // default an error text the handler set fails a request that would otherwise succeed.
    virtual void Conclude(Result& result, std::string& error) const;
    // The result is set when this runs.
    virtual void Complete();
    virtual float GetProgress() const;
    // The received body as text, or null when the handler keeps none.
    virtual const std::string* GetText() const;

    const std::string& GetErrorText() const { return errorText; }

protected:
    const Response& CurrentResponse() const;
    void SetErrorText(std::string text) { errorText = std::move(text); }

private:
    friend class Exchange;
    const Response* response = nullptr;
    std::string errorText;
};

} // namespace web
