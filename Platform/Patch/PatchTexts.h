/*
 * Supplies the format strings for patch failures, together with the patch magic and the temporary
 * file pattern. Callers fill the places by position, as TempOutput.cpp does with fmt::format, so
 * changing the number or order of places means changing the calls too. Some texts are parts of
 * others: block names, field names and decoder reasons are worded to fit a place in a longer
 * message.
 */
#pragma once

#include <string_view>

// Fixed texts of the patch library; "{}" places are filled with paths, block names and values.
namespace patch::texts {

// The 8 characters that open a bsdiff 4 header; three 8-byte numbers follow them, which gives the
// 32 bytes named in kHeaderTruncated.
inline constexpr std::string_view kMagic = "BSDIFF40";
// Temporary output beside the target: target, process id, counter.
inline constexpr std::string_view kTempPattern = "{}.{}.{}.tmp";

inline constexpr std::string_view kOpenOld = "cannot open old file {}: {}";
inline constexpr std::string_view kOpenPatch = "cannot open patch file {}: {}";
inline constexpr std::string_view kReadOld = "cannot read old file {}: {}";
inline constexpr std::string_view kReadPatch = "cannot read patch file {}: {}";
inline constexpr std::string_view kOldChanged = "old file {} changed while patching";
inline constexpr std::string_view kCreateTemp = "cannot create temporary file in {}: {}";
// Serves a failed close as well as a failed write, since close may be the first call to report
// lost data.
inline constexpr std::string_view kWriteTemp = "cannot write temporary file {}: {}";
// Stands in for the system's reason when write returns 0, which sets no errno. It is passed on
// through data(), so it must stay a whole literal with its terminating zero.
inline constexpr std::string_view kNothingWritten = "nothing written";
inline constexpr std::string_view kRename = "cannot rename {} to {}: {}";
inline constexpr std::string_view kSystem = "patching {} failed: {}";
inline constexpr std::string_view kStopped = "patching stopped";
inline constexpr std::string_view kNewSizeTooLarge =
    "patch announces a new file of {} bytes, more than the allowed {}";

inline constexpr std::string_view kHeaderTruncated = "patch is truncated: {} bytes, a header needs 32";
inline constexpr std::string_view kBadMagic = "not a bsdiff 4 patch: bad magic";
inline constexpr std::string_view kNegativeHeader = "patch header holds a negative {}: {}";
// The extra block starts after the 32 header bytes, the control block and the diff block: lengths
// of 100 and 200 put it at 332, so a patch of 300 bytes is too short.
inline constexpr std::string_view kBlocksTruncated =
    "patch is truncated: {} bytes, its header announces {} bytes before the extra block";

inline constexpr std::string_view kControlName = "control block";
inline constexpr std::string_view kDiffName = "diff block";
inline constexpr std::string_view kExtraName = "extra block";
inline constexpr std::string_view kBzipError = "{} is not valid bzip2 data: {}";
inline constexpr std::string_view kBzipTruncated = "{} is truncated";
inline constexpr std::string_view kBlockShort = "{} ends before the new file is complete";
inline constexpr std::string_view kBlockSurplus = "{} holds more data than the control block uses";
inline constexpr std::string_view kControlPartial = "control block ends inside a control entry";

inline constexpr std::string_view kNegativeLength = "control entry {}: negative {} length {}";
// For example, an extra of 50 bytes at 980 would end at 1030 and so runs past a new file size of
// 1000.
inline constexpr std::string_view kPastNewSize =
    "control entry {}: {} of {} bytes at {} runs past the new file size {}";
inline constexpr std::string_view kOldOutOfRange =
    "control entry {}: diff of {} bytes reads old file at {}, outside its {} bytes";
inline constexpr std::string_view kSeekOverflow = "control entry {}: seek {} overflows the old position {}";

inline constexpr std::string_view kBzipCorrupt = "corrupt data (checksum or structure)";
inline constexpr std::string_view kBzipNoSignature = "missing bzip2 signature";
inline constexpr std::string_view kBzipNoMemory = "out of memory";
inline constexpr std::string_view kBzipParameter = "bad decoder parameter";
inline constexpr std::string_view kBzipConfig = "libbz2 misconfigured";
inline constexpr std::string_view kBzipUnexpected = "unexpected decoder state";

inline constexpr std::string_view kAddName = "diff";
inline constexpr std::string_view kCopyName = "extra";
// The header names complete kNegativeHeader, as in "patch header holds a negative new file size:
// -1".
inline constexpr std::string_view kHeaderControlName = "control block length";
inline constexpr std::string_view kHeaderDiffName = "diff block length";
inline constexpr std::string_view kHeaderNewSizeName = "new file size";

} // namespace patch::texts
