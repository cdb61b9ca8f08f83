/*
 * Collects the body in one string, reserving room from the announced length up to a cap.
 */
#include "Platform/Web/DownloadHandlerBuffer.h"

#include <algorithm>

namespace web {

void DownloadHandlerBuffer::ReceiveContentLength(int64_t contentLength) {
    if (contentLength > 0) {
        // Only a hint: a longer body still grows the string.
        text.reserve(static_cast<size_t>(std::min(contentLength, limits::kMaxBufferReserve)));
    }
}

bool DownloadHandlerBuffer::ReceiveData(const uint8_t* data, size_t length) {
    text.append(reinterpret_cast<const char*>(data), length);
    return true;
}

} // namespace web
