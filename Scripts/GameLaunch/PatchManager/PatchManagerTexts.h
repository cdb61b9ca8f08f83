/*
 * Holds compile-time constants that the content update shares, so that a name written in one place
 * is the same name looked for in another. Texts with numbered placeholders are fmt patterns. The
 * stages and the path helpers pass them through fmt::runtime, so a pattern meets its arguments
 * only when a line is formatted: a placeholder without an argument still compiles and then throws
 * fmt::format_error. The entries are inline constexpr, so including the header in several sources
 * neither duplicates them nor adds start-up work.
 */
#pragma once

#include "Platform/Assets/AssetTexts.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

// Fixed texts of the content update: preference keys, work-file names, host paths, version-file
// clean-up, log lines and error texts. The archive builder and the hosts use the same names.
namespace patch_texts {

// Preferences.
inline constexpr std::string_view kBuildGUIDKey = "PatchManager.BuildGUID";
inline constexpr std::string_view kPatchFileNameKey = "PatchManager.PatchFileName";
inline constexpr std::string_view kTargetVersionKey = "PatchManager.TargetResVersion";
// The four stage keys follow the order in which the stages build on each other: unzip, merge, MD5
// check, move. A stored value is found only under the exact spelling it was saved with, so
// renaming a key makes an update already in progress on a device look as if it had no saved state.
inline constexpr std::string_view kUnzipStageKey = "PatchManager.Stage.Unzip";
inline constexpr std::string_view kMergeStageKey = "PatchManager.Stage.Merge";
inline constexpr std::string_view kMd5StageKey = "PatchManager.Stage.Md5";
inline constexpr std::string_view kMoveStageKey = "PatchManager.Stage.Move";

// Work files and names inside a patch archive.
inline constexpr std::string_view kUnzipFolderName = "PatchUnzip";
// Arguments A and B give patch_A_B.zip. This is the name of the whole archive; the patch files
// inside it follow the different OLD_NEW.patch pattern that SplitPatchName takes apart.
inline constexpr std::string_view kPatchNameFormat = "patch_{0}_{1}.zip";
// Compared with path.extension(), which includes the dot, so the dot has to stay. Merge also uses
// it to pick out links that pose as patches.
inline constexpr std::string_view kPatchExtension = ".patch";
// SplitPatchName cuts at the first one it finds, and both halves must then pass as hash names.
inline constexpr char kPatchNameSeparator = '_';
// Decides the target cache in MoveIntoCache: a file with this extension goes to the bundle cache,
// any other content file to the raw cache. It is also appended to the new hash to name the output
// of a patch, and to the old hash to find a built-in bundle.
inline constexpr std::string_view kBundleExtension = assets::texts::BundleExtension;
// Appended to the complete info path, not put in place of its extension, so the temporary file
// lies in the same folder as the file it is renamed to.
inline constexpr std::string_view kTempExtension = ".tmp";
inline constexpr std::string_view kSkippedExtension = ".meta";
// IsManifestName demands at least one more character after this prefix.
inline constexpr std::string_view kManifestPrefix = assets::texts::ManifestPrefix;

// Hosts.
inline constexpr std::string_view kPatchPathFormat = "{0}/{1}/{2}";
inline constexpr std::string_view kUrlSeparator = "/";
// CacheBustedUrl puts the URL into {0} and a number made from the current UTC time into {1}. The
// question mark opens the query part, so the base URL is expected to bring no query of its own.
inline constexpr std::string_view kCacheBustingFormat = "{0}?t={1}";
// The HTTP header that gives the body size in bytes. A server may leave it out, for example with a
// chunked answer.
inline constexpr std::string_view kLengthHeader = "Content-Length";
inline constexpr int kProbeTimeoutSeconds = 10;
inline constexpr int kProbeTries = 2;

// Version file.
inline constexpr std::string_view kDefaultAppId = "com.vornik.game";
inline constexpr std::string_view kVersionsMember = "versions";
// Applied to the version text in this order before it is parsed.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kVersionTextReplacements = {{
    {"\xEF\xBB\xBF", ""},
    {"\r", ""},
    {"\n", ""},
    {"\t", " "},
    {"\\/", "/"},
}};
inline constexpr std::string_view kResVersionLogKey = "res_version";

// Limits.
inline constexpr int64_t kAutoDownloadLimit = 524288000;
inline constexpr int kSpaceFactor = 3;
// The version file is read into memory: a larger answer fails the check.
inline constexpr int64_t kDefaultMaxVersionFileBytes = int64_t{1} << 20;

// Log lines (numbered placeholders).
inline constexpr std::string_view kLogIgnoredBusy =
    "[PatchManager] {0} ignored: a download, a size probe or a stage is running";
inline constexpr std::string_view kLogVersionParse = "[PatchManager] version file of {0} not usable: {1}";
inline constexpr std::string_view kLogNoAppUrl = "[PatchManager] the new app of {0} has no download address";
inline constexpr std::string_view kLogProbeFailed = "[PatchManager] probe of {0} failed: {1}";
inline constexpr std::string_view kLogDownloadUrl = "[PatchManager] downloading {0}";
inline constexpr std::string_view kLogDownloadFailed = "[PatchManager] download of {0} failed: {1}";
inline constexpr std::string_view kLogCallbackFailed = "[PatchManager] the update event handler failed: {0}";
inline constexpr std::string_view kLogSdkFailed = "[PatchManager] {0} failed: {1}";
inline constexpr std::string_view kLogStageError = "[PatchManager] {0}";
// The merge log joins its entries with line breaks and has none in front, so the break before {0}
// lets the first problem start on its own line like the others.
inline constexpr std::string_view kLogMergeProblems = "[PatchManager] merge problems:\n{0}";
inline constexpr std::string_view kLogClearFolderFailed =
    "[PatchManager] cannot delete the unzip folder: {0}";
inline constexpr std::string_view kLogClearDone =
    "[PatchManager] patch work files cleared (sandbox cleared: {0})";
inline constexpr std::string_view kLogClearRefused =
    "[PatchManager] cache wipe refused: a download, a size probe or a stage is running";
inline constexpr std::string_view kLogStageRefused =
    "[PatchManager] {0} refused: a download or a stage is running";
inline constexpr std::string_view kLogStaleProbe =
    "[PatchManager] dropped the result of an earlier check's probe";
inline constexpr std::string_view kLogClearUnsafeName =
    "[PatchManager] saved patch name {0} is not one file name; kept";
inline constexpr std::string_view kLogClearFailed = "[PatchManager] cache wipe failed: {0}";
inline constexpr std::string_view kLogNoPackage = "[PatchManager] no asset package to patch";

// Merge-log lines.
inline constexpr std::string_view kMergeNoOldFile =
    "no old file {0} for patch {1} (patch URL {2}, local version {3})";
inline constexpr std::string_view kMergeBadName = "refused patch {0}: its name is not two hash names";
// For an error text returned by the patch routine; {0} is the bare file name. kMergeError is for
// an exception thrown on the way, and its {0} is the full path.
inline constexpr std::string_view kMergeFailed = "patch {0} failed: {1}";
inline constexpr std::string_view kMergeError = "patch {0}: {1}";
// Only logged: the merge goes on with the next patch.
inline constexpr std::string_view kMergeDeleteFailed = "cannot delete patch {0}: {1}";
// Merge logs this for a link with the patch extension, deletes the link and continues.
// kErrRefusedLink has the same wording but ends CheckMd5 or Move with an error.
inline constexpr std::string_view kMergeLink = "refused link {0}";

// Errors.
inline constexpr std::string_view kErrNoAppConfig = "no app configuration";
inline constexpr std::string_view kErrNoVersionUrl = "no version URL configured";
inline constexpr std::string_view kErrNoEntry = "the version file has no entry for {0}";
inline constexpr std::string_view kErrNoList = "the version file has no version list";
// {0} takes one of the version names at the end of this namespace and {1} the rejected text, as
// in: the app version is not a dotted version: "1.x".
inline constexpr std::string_view kErrBadVersion = "{0} is not a dotted version: \"{1}\"";
inline constexpr std::string_view kErrNoResUrl = "no resource URL configured";
inline constexpr std::string_view kErrUnsafePatchName = "patch name {0} is not one file name";
inline constexpr std::string_view kErrNoPatchUrl = "no patch to download";
inline constexpr std::string_view kErrArchiveLength = "archive {0} has {1} bytes instead of {2}";
inline constexpr std::string_view kErrNoArchive = "archive {0} is missing";
// Not a pattern: CheckMd5 appends the file path directly, so it has no placeholder.
inline constexpr std::string_view kErrMd5Prefix = "MD5 mismatch: ";
// Move also uses it for a manifest in a nested folder and for a manifest whose name fails
// IsManifestName.
inline constexpr std::string_view kErrRefusedFile = "refused file {0}: its name is not a hash name";
inline constexpr std::string_view kErrRefusedLink = "refused link {0}";
// Also reported when the CRC32 of the data file cannot be computed, since the info cannot be
// filled in without it.
inline constexpr std::string_view kErrCacheInfo = "cannot write the cache info of {0}";
// Merge, CheckMd5 and Move return exactly this text when they see the stop flag, so a stopped
// stage counts as unfinished and not as a success.
inline constexpr std::string_view kErrStopped = "stopped";
inline constexpr std::string_view kErrBadManifest = "the new manifest {0} is not usable: {1}";
inline constexpr std::string_view kErrManifestDisagrees = "the new manifest {0} disagrees with {1}: {2}";
inline constexpr std::string_view kErrNoTargetManifest = "the archive holds no manifest {0} of version {1}";
inline constexpr std::string_view kErrWrongManifestVersion =
    "the archive's manifest {0} is of version {1}, not of version {2}";
inline constexpr std::string_view kErrShortOfSpace = "not enough free space: {0} bytes are needed";
inline constexpr std::string_view kErrVersionText =
    "no usable version file from {0}: every try failed or the file exceeds {1} bytes";
inline constexpr std::string_view kWhatHash = "hash";
inline constexpr std::string_view kWhatSize = "size";
inline constexpr std::string_view kWhatCrc = "CRC32";
inline constexpr std::string_view kErrNoSpaceAnswer = "free-space query";
inline constexpr std::string_view kWhatCheckPoint = "check point {0}";
inline constexpr std::string_view kWhatLogParam = "log parameter";

// Names of the callers that a busy manager ignores.
inline constexpr std::string_view kCheckUpdate = "CheckUpdate";
inline constexpr std::string_view kStartUpdate = "StartUpdate";
inline constexpr std::string_view kStartDownloadRes = "StartDownloadRes";
// Stage names carry an article because they open a sentence: in kLogIgnoredBusy this one reads
// "the unzip stage ignored: ...".
inline constexpr std::string_view kStartUnzip = "the unzip stage";
inline constexpr std::string_view kStartMerge = "the merge stage";
inline constexpr std::string_view kStartMd5 = "the MD5 stage";
inline constexpr std::string_view kStartMove = "the move stage";

// Version names in the errors.
inline constexpr std::string_view kRemoteAppVersion = "the remote app version";
inline constexpr std::string_view kLocalAppVersion = "the app version";
inline constexpr std::string_view kRemoteResVersion = "the remote resource version";
inline constexpr std::string_view kLatestResVersion = "the newest resource version";
inline constexpr std::string_view kLocalResVersion = "the local resource version";

} // namespace patch_texts
