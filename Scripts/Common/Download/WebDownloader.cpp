/*
 * Runs each download as a coroutine that sends a request, waits for it and reports through a
 * callback. Texts are buffered under a size cap and tried again after a failure; files get a
 * single try and go straight to a target path that was checked beforehand. Both routines release
 * the request before they run the callback.
 */
#include "Scripts/Common/Download/WebDownloader.h"

#include "Platform/Engine/AppInfo.h"
#include "Platform/Web/DownloadHandlerBuffer.h"
#include "Platform/Web/DownloadHandlerFile.h"
#include "Platform/Web/Request.h"
#include "Scripts/Common/Download/DownloadTexts.h"
#include "Scripts/Common/Download/FolderPath.h"
#include "Scripts/Common/Logger/Logger.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// Buffers a text body and fails the transfer once it grows past the cap.
class CappedTextHandler : public web::DownloadHandlerBuffer {
public:
    explicit CappedTextHandler(int64_t maxBytes) : maxBytes(maxBytes) {}

    void ReceiveContentLength(int64_t contentLength) override {
        // The buffer is never told of more than the cap. A large announcement fails nothing by
        // itself; the check on arriving bytes does that.
        DownloadHandlerBuffer::ReceiveContentLength(std::min(contentLength, maxBytes));
    }
    bool ReceiveData(const uint8_t* data, size_t length) override {
        // Comparing with the space left avoids an overflowing sum. The cast is valid because
        // received never passes maxBytes: with a cap of 100 and 90 received, a chunk of 10 passes
        // and one of 11 fails.
        if (length > static_cast<uint64_t>(maxBytes - received)) {
            SetErrorText(fmt::format(fmt::runtime(download_texts::kTextTooLarge), maxBytes));
            return false;
        }
        received += static_cast<int64_t>(length);
        return DownloadHandlerBuffer::ReceiveData(data, length);
    }

private:
    int64_t maxBytes;
    int64_t received = 0;
};

} // namespace

void WebDownloader::DownloadText(std::string uri, TextCallback callback, int64_t maxBytes) {
    // A negative cap becomes 0, which lets just an empty body through and keeps the handler's
    // remaining space from going below zero.
    StartRoutine(DownloadTextRoutine(std::move(uri), std::move(callback), std::max<int64_t>(maxBytes, 0)));
}

void WebDownloader::DownloadFile(std::string uri, std::string path, FileCallback callback) {
    const auto target = ResolveInsideFolder(engine::AppInfo::Current().persistentDataPath, path);
    if (!target) {
        Logger::LogError(download_texts::kPathRefused, path);
        if (callback) {
            // For a refused path the callback runs before DownloadFile returns, with no request
            // made.
            callback(false);
        }
        return;
    }
    StartRoutine(DownloadFileRoutine(std::move(uri), *target, std::move(callback)));
}

// The parameters are taken by value because the coroutine needs them after each wait, when the
// caller's own variables may be gone.
engine::Routine WebDownloader::DownloadTextRoutine(std::string uri, TextCallback callback, int64_t maxBytes) {
    // Counts failed tries, each with a new request and handler so that no bytes carry over. A
    // TryCount of 0 or less goes straight to the failure text.
    for (int tries = 0; tries < TryCount;) {
        auto request = web::Request::Get(uri);
        request->SetTimeout(TimeOut);
        request->SetDownloadHandler(std::make_unique<CappedTextHandler>(maxBytes));
        request->Send();
        co_await *request;
        if (request->GetResult() == web::Result::Success) {
            // The body is copied out first, so the text stays valid once the request is released.
            const std::string text(request->GetText());
            request.reset();
            if (callback) {
                callback(text);
            }
            co_return;
        }
        ++tries;
        Logger::LogError(download_texts::kTextTryFailed, tries, TryCount, uri, request->GetError());
    }
    if (callback) {
        callback(std::string(download_texts::kTextDownloadFailed));
    }
}

engine::Routine WebDownloader::DownloadFileRoutine(std::string uri, std::filesystem::path target,
                                                   FileCallback callback) {
    auto request = web::Request::Get(uri);
    request->SetDownloadHandler(std::make_unique<web::DownloadHandlerFile>(target));
    request->Send();
    co_await *request;
    const bool saved = request->GetResult() == web::Result::Success;
    if (saved) {
        Logger::Log(download_texts::kFileSaved, target.string());
    } else {
        Logger::LogError(download_texts::kFileFailed, uri, request->GetError());
    }
    // The result and error have been read by now, so the request can go before the callback starts
    // other work.
    request.reset();
    if (callback) {
        callback(saved);
    }
}
