#pragma once

#include "Platform/Web/Headers.h"
#include "Platform/Web/WebTexts.h"

#include <cstdint>
#include <string>

namespace web {

enum class Method { Get, Head, Post };

enum class Result {
    InProgress,
    Success,
    // No usable answer: refused, reset, cut short, timed out, aborted, too many redirects.
    ConnectionError,
    // The server answered with a status of 400 or above.
    ProtocolError,
};

struct RequestOptions {
    Method method = Method::Get;
    std::string url;
    Headers headers;
    // Sent as it stands with POST.
    std::string body;
    // Whole-request limit; 0 waits without limit.
    int timeoutSeconds = 0;
    // 0 returns a redirect answer as it is.
    int redirectLimit = limits::kDefaultRedirectLimit;
};

// What is known of the answer so far; complete once the result is no longer InProgress.
struct Response {
    Result result = Result::InProgress;
    // 0 for file URLs and when no answer arrived.
    long statusCode = 0;
    std::string statusLine;
    Headers headers;
    // The announced body length, -1 when the server announced none.
    int64_t contentLength = -1;
    int64_t downloadedBytes = 0;
    std::string error;
};

} // namespace web
