#pragma once

#include "Platform/Web/DownloadHandler.h"
#include "Platform/Web/Response.h"

#include <string>

namespace web {

// The blocking form, for worker threads: the same transport, with the handler called on the
// calling thread. Returns once the request has ended.
Response Fetch(const RequestOptions& options, DownloadHandler& handler);
// Buffers the body into `text`.
Response Fetch(const RequestOptions& options, std::string& text);

} // namespace web
