#pragma once

#include <string_view>

namespace download_texts {

// Asks for the bytes from an offset to the end of the resource: prefix + offset + suffix.
inline constexpr std::string_view kRangeHeader = "Range";
inline constexpr std::string_view kRangePrefix = "bytes=";
inline constexpr std::string_view kRangeSuffix = "-";
// The announced body length of the answer.
inline constexpr std::string_view kLengthHeader = "Content-Length";

inline constexpr std::string_view kOpenFailed = "Could not open download file {0}";
inline constexpr std::string_view kWriteFailed = "Could not write download file {0}: {1}";
inline constexpr std::string_view kTruncateFailed = "Could not restart download file {0}: {1}";
inline constexpr std::string_view kUnexpectedStatus =
    "Refused an answer with status {0} for download file {1}";
inline constexpr std::string_view kLengthUnparsable =
    "DownloadHandlerFileRange: length header \"{0}\" is not a number ({1}); using the transfer's length {2}";
inline constexpr std::string_view kNotANumber = "not a decimal number";
inline constexpr std::string_view kOutOfRange = "out of range";

// What DownloadText hands its callback after the last failed try; the version check tests for it.
inline constexpr std::string_view kTextDownloadFailed = "<WebDownloader: download failed>";
inline constexpr std::string_view kTextTooLarge = "the text is longer than {0} bytes";
inline constexpr std::string_view kTextTryFailed = "WebDownloader: try {0} of {1} for {2} failed: {3}";
inline constexpr std::string_view kFileFailed = "WebDownloader: download of {0} failed: {1}";
inline constexpr std::string_view kFileSaved = "WebDownloader: saved {0}";
inline constexpr std::string_view kPathRefused =
    "WebDownloader: refused target path \"{0}\": it must be relative and stay inside the persistent data "
    "folder";

} // namespace download_texts
