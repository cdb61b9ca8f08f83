#pragma once

#include "Platform/Web/DownloadHandler.h"

namespace web {

// Keeps the whole body in memory; the default handler of a request.
class DownloadHandlerBuffer : public DownloadHandler {
public:
    void ReceiveContentLength(int64_t contentLength) override;
    bool ReceiveData(const uint8_t* data, size_t length) override;
    const std::string* GetText() const override { return &text; }

    std::string TakeText() { return std::move(text); }

private:
    std::string text;
};

} // namespace web
