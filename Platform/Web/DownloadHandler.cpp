/*
 * Default behaviour for handlers, built on the response that an Exchange lends them.
 */
#include "Platform/Web/DownloadHandler.h"

#include <algorithm>

namespace web {

void DownloadHandler::ReceiveContentLength(int64_t) {}

void DownloadHandler::Conclude(Result& result, std::string& error) const {
    // Only a success is overturned, so a transfer that failed by itself keeps its own error.
    if (result == Result::Success && !errorText.empty()) {
        result = Result::ConnectionError;
        error = errorText;
    }
}

void DownloadHandler::Complete() {}

float DownloadHandler::GetProgress() const {
    const Response& current = CurrentResponse();
    if (current.result != Result::InProgress) {
        return 1.0f;
    }
    // Without a known length there is no ratio, and 0 would be a divisor.
    if (current.contentLength <= 0) {
        return 0.0f;
    }
    // 250 of 1000 bytes gives 0.25; the clamp covers a body longer than announced.
    return std::clamp(static_cast<float>(current.downloadedBytes) / static_cast<float>(current.contentLength),
                      0.0f, 1.0f);
}

const std::string* DownloadHandler::GetText() const {
    return nullptr;
}

const Response& DownloadHandler::CurrentResponse() const {
    static const Response none;
    return response ? *response : none;
}

} // namespace web
