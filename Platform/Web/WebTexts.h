#pragma once

#include <cstddef>
#include <cstdint>

namespace web::texts {

inline constexpr const char* kAllowedProtocols = "http,https,file";
inline constexpr const char* kRedirectProtocols = "http,https";
inline constexpr const char* kFileScheme = "file";
inline constexpr const char* kLocalHost = "localhost";
inline constexpr const char* kContentType = "Content-Type";
inline constexpr const char* kRawBodyContentType = "application/octet-stream";
// An empty Expect keeps curl from waiting for "100 Continue" before sending a body.
inline constexpr const char* kNoExpect = "Expect:";
inline constexpr const char* kStatusLinePrefix = "HTTP/";

inline constexpr const char* kAbortedByHandler = "Request aborted by the download handler";
inline constexpr const char* kAborted = "Request aborted";
inline constexpr const char* kShutDown = "Web transport shut down";
inline constexpr const char* kSetupFailed = "Could not set up the transfer";
inline constexpr const char* kFileOutsideFolder = "File URL is outside the built-in folder: ";
inline constexpr const char* kFileNoFolder = "File URLs are refused until the built-in folder is set: ";
inline constexpr const char* kFileBadUrl = "Malformed file URL: ";
inline constexpr const char* kBadHeader = "Refused request header with a line break or bad name: ";
inline constexpr const char* kFileOpenFailed = "Could not open download file ";
inline constexpr const char* kFileWriteFailed = "Could not write download file ";

} // namespace web::texts

namespace web::limits {

// Largest chunk handed to a download handler in one call.
inline constexpr size_t kMaxChunkBytes = 1 << 20;
// Bytes received but not yet consumed by the handler before the transfer is paused.
inline constexpr size_t kMaxInFlightBytes = 2 << 20;
inline constexpr long kReceiveBufferBytes = 256 * 1024;
inline constexpr int kDefaultRedirectLimit = 10;
inline constexpr int kWorkerPollMilliseconds = 1000;
// A buffered body never reserves more than this up front, whatever the server announces.
inline constexpr int64_t kMaxBufferReserve = 64 << 20;

} // namespace web::limits
