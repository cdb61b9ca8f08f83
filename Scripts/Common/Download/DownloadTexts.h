/*
 * Keeps the header names, range syntax, error texts and log formats of the download code as
 * compile-time constants. Placeholders are filled by argument number, not by their place in the
 * sentence, so a text can print its values in another order than the caller passes them.
 * Renumbering a placeholder therefore has to go together with its callers.
 */
#pragma once

#include <string_view>

namespace download_texts {

// Asks for the bytes from an offset to the end of the resource: prefix + offset + suffix.
inline constexpr std::string_view kRangeHeader = "Range";
// For an offset of 500 the three parts give "bytes=500-"; with no last byte after the dash, the
// range runs to the end of the resource.
inline constexpr std::string_view kRangePrefix = "bytes=";
inline constexpr std::string_view kRangeSuffix = "-";
// The announced body length of the answer.
inline constexpr std::string_view kLengthHeader = "Content-Length";
// Where a partial answer's bytes lie in the resource: unit + first-last/total, * for unknown.
inline constexpr std::string_view kContentRangeHeader = "Content-Range";
inline constexpr std::string_view kContentRangeUnit = "bytes ";
inline constexpr std::string_view kContentRangeUnknown = "*";

inline constexpr std::string_view kOpenFailed = "Could not open download file {0}";
inline constexpr std::string_view kWriteFailed = "Could not write download file {0}: {1}";
inline constexpr std::string_view kTruncateFailed = "Could not restart download file {0}: {1}";
inline constexpr std::string_view kUnexpectedStatus =
    "Refused an answer with status {0} for download file {1}";
inline constexpr std::string_view kBadContentRange =
    "Refused a partial answer with content range \"{0}\" for download file {1}";
// The path is argument {2} although it is printed before the held size, which is {1}.
inline constexpr std::string_view kRangeMismatch =
    "Refused a partial answer starting at byte {0} for download file {2}, which holds {1} bytes";
// The size is argument {0} and the path {1}, the reverse of their order in the sentence.
inline constexpr std::string_view kNoRoom =
    "No room for download file {1} to hold {0} bytes, and for what is made from it";
inline constexpr std::string_view kLengthTooLarge =
    "Refused an announced length of {0} bytes for download file {1}";
inline constexpr std::string_view kLongerThanAnnounced =
    "Refused more than the announced {0} bytes for download file {1}";
// The path comes first here, while the texts just above take it as their last argument.
inline constexpr std::string_view kShortOfRange =
    "Download file {0} ended at {1} bytes, short of the {2} bytes its partial answer announced";
inline constexpr std::string_view kNoRoomCheck = "DownloadHandlerFileRange needs a room check";
inline constexpr std::string_view kLengthUnparsable =
    "DownloadHandlerFileRange: length header \"{0}\" is not a number ({1}); using the transfer's length {2}";
inline constexpr std::string_view kNotANumber = "not a decimal number";
inline constexpr std::string_view kOutOfRange = "out of range";

// What DownloadText hands its callback after the last failed try; the version check tests for it.
inline constexpr std::string_view kTextDownloadFailed = "<WebDownloader: download failed>";
inline constexpr std::string_view kTextTooLarge = "the text is longer than {0} bytes";
// Arguments are the number of the try counted from 1, the allowed tries, the address and the
// error, so a first failure with two tries reads "try 1 of 2".
inline constexpr std::string_view kTextTryFailed = "WebDownloader: try {0} of {1} for {2} failed: {3}";
inline constexpr std::string_view kFileFailed = "WebDownloader: download of {0} failed: {1}";
inline constexpr std::string_view kFileSaved = "WebDownloader: saved {0}";
inline constexpr std::string_view kPathRefused =
    "WebDownloader: refused target path \"{0}\": it must be relative and stay inside the persistent data "
    "folder";

} // namespace download_texts
