/*
 * Appends a download to a local file so that it can resume where an earlier attempt stopped. The
 * constructor opens the file and asks for the bytes after its present end; ReceiveContentLength
 * judges the answer once, and ReceiveData writes, skips or refuses each chunk by that verdict.
 * Conclude then corrects the request's result, and Complete closes the file. localFileSize is the
 * offset at which the body starts, currentSize the length reached, and totalSize the expected
 * final length, with 0 for unknown.
 */
#include "Scripts/Common/Download/DownloadHandlerFileRange.h"

#include "Platform/Engine/Time.h"
#include "Scripts/Common/Download/DownloadTexts.h"
#include "Scripts/Common/Logger/Logger.h"

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

constexpr long kStatusPartial = 206;
constexpr long kStatusOk = 200;
constexpr long kStatusUnsatisfiable = 416;
// File URLs answer without a status, always with the whole file.
constexpr long kStatusNone = 0;
constexpr long kFirstErrorStatus = 400;

} // namespace

DownloadHandlerFileRange::DownloadHandlerFileRange(std::string path, web::Request& request,
                                                   RoomCheck hasRoomFor, int64_t knownSize)
    : path(std::move(path)), hasRoomFor(std::move(hasRoomFor)), knownSize(knownSize) {
    // The parameter of the same name has been moved from, so the member is the one to test.
    if (!this->hasRoomFor) {
        throw std::invalid_argument(std::string(download_texts::kNoRoomCheck));
    }
    // Append mode creates a missing file and puts each write at the current end, so writing goes
    // on correctly after Restart truncates, without a seek.
    file = std::fopen(this->path.c_str(), "ab");
    if (!file) {
        throw std::system_error(errno, std::generic_category(),
                                fmt::format(fmt::runtime(download_texts::kOpenFailed), this->path));
    }
    // Chunks arrive in up to 1 MiB; unbuffered, a full disk fails the chunk that hit it.
    std::setvbuf(file, nullptr, _IONBF, 0);
    struct stat info {};
    if (fstat(fileno(file), &info) != 0) {
        // Saved first, since closing the file may change errno. Clean is called by hand because a
        // throwing constructor does not run the destructor.
        const int error = errno;
        Clean();
        throw std::system_error(error, std::generic_category(),
                                fmt::format(fmt::runtime(download_texts::kOpenFailed), this->path));
    }
    // A file of 1000 bytes puts 1000 into the range header, the index of the first missing byte.
    // Anything but a regular file counts as empty.
    localFileSize = S_ISREG(info.st_mode) ? static_cast<int64_t>(info.st_size) : 0;
    currentSize = localFileSize;
    request.SetRequestHeader(download_texts::kRangeHeader, std::string(download_texts::kRangePrefix) +
                                                               std::to_string(localFileSize) +
                                                               std::string(download_texts::kRangeSuffix));
}

DownloadHandlerFileRange::~DownloadHandlerFileRange() {
    Clean();
}

void DownloadHandlerFileRange::ReceiveContentLength(int64_t contentLength) {
    // Later calls are ignored, so the sampler is armed and the start event raised at most once.
    if (sampler.IsArmed() || answer != Answer::Pending) {
        return;
    }
    answer = Accept();
    if (answer == Answer::Finished) {
        totalSize = localFileSize;
        return;
    }
    if (answer != Answer::Append) {
        return;
    }
    // Has to follow Accept: a restart there sets localFileSize to 0, and the total is built on it.
    if (!SetTotal(AnnouncedLength(contentLength))) {
        answer = Answer::Refuse;
        return;
    }
    sampler.Arm(engine::Time::GetTime(), currentSize);
    if (StartDownloadEvent.HasListeners()) {
        StartDownloadEvent.Raise();
    }
}

bool DownloadHandlerFileRange::ReceiveData(const uint8_t* data, size_t length) {
    if (!data || length == 0) {
        return false;
    }
    // The chunk counts as taken but is not written, so the body of an error answer does not itself
    // become a write failure.
    if (answer == Answer::Discard || answer == Answer::Finished) {
        return true;
    }
    if (answer != Answer::Append || !file) {
        return false;
    }
    const int64_t after = currentSize + static_cast<int64_t>(length);
    // Tested before writing, so the file never grows past the announced length. With 1000 bytes on
    // disk and 500 announced the total is 1500; at 1400 a chunk of 200 would reach 1600 and is
    // refused whole.
    if (totalSize > 0 && after > totalSize) {
        return Fail(fmt::format(fmt::runtime(download_texts::kLongerThanAnnounced), totalSize, path));
    }
    // The check is given the full length the file would reach, not the size of the chunk.
    if (!hasRoomFor(after)) {
        outOfRoom = true;
        std::string text = fmt::format(fmt::runtime(download_texts::kNoRoom), after, path);
        // A body of unknown size may never end; one of known size can be resumed once there is room.
        return totalSize == 0 ? Remove(std::move(text)) : Fail(std::move(text));
    }
    const size_t written = std::fwrite(data, 1, length, file);
    // A short write still counts the bytes that were taken, so currentSize keeps step with the
    // file.
    currentSize += static_cast<int64_t>(written);
    if (written != length) {
        return Fail(fmt::format(fmt::runtime(download_texts::kWriteFailed), path, std::strerror(errno)));
    }
    sampler.Sample(engine::Time::GetTime(), currentSize);
    return true;
}

void DownloadHandlerFileRange::Conclude(web::Result& result, std::string& error) const {
    // A 416 for a file that is already whole arrives as a protocol error although nothing is
    // missing, so it becomes a success.
    if (answer == Answer::Finished && result == web::Result::ProtocolError) {
        result = web::Result::Success;
        error.clear();
        return;
    }
    // A body shorter than its range (a lying length) leaves the file incomplete; what came is kept.
    if (result == web::Result::Success && answer == Answer::Append && rangeTotal > 0 &&
        currentSize != rangeTotal) {
        // rangeTotal is assigned only for a partial answer, so this length test concerns resumed
        // ranges and not plain whole-file answers.
        result = web::Result::ConnectionError;
        error = fmt::format(fmt::runtime(download_texts::kShortOfRange), path, currentSize, rangeTotal);
        return;
    }
    web::DownloadHandler::Conclude(result, error);
}

void DownloadHandlerFileRange::Complete() {
    Clean();
}

float DownloadHandlerFileRange::GetProgress() const {
    if (totalSize == 0) {
        return 0.0f;
    }
    // Divided as doubles because a float cannot hold large byte counts exactly.
    return static_cast<float>(static_cast<double>(currentSize) / static_cast<double>(totalSize));
}

// May run several times, for example from Complete and again from the destructor; clearing the
// pointer prevents a second close and makes ReceiveData refuse further chunks.
void DownloadHandlerFileRange::Clean() {
    sampler.Disarm();
    if (file) {
        std::fflush(file);
        std::fclose(file);
        file = nullptr;
    }
}

DownloadHandlerFileRange::Answer DownloadHandlerFileRange::Accept() {
    const long status = CurrentResponse().statusCode;
    // Tested ahead of the general error branch, which would otherwise discard 416 as well.
    if (status == kStatusUnsatisfiable && AlreadyWhole()) {
        return Answer::Finished;
    }
    if (status >= kFirstErrorStatus) {
        // The request fails with its status; the error page never reaches the file.
        return Answer::Discard;
    }
    if (status == kStatusPartial) {
        return AcceptRange();
    }
    if (status == kStatusOk || status == kStatusNone) {
        // These answers carry the file from byte 0, so bytes already on disk must be cut away
        // first; an empty file needs no truncation.
        return localFileSize == 0 || Restart() ? Answer::Append : Answer::Refuse;
    }
    Fail(fmt::format(fmt::runtime(download_texts::kUnexpectedStatus), status, path));
    return Answer::Refuse;
}

DownloadHandlerFileRange::Answer DownloadHandlerFileRange::AcceptRange() {
    const std::optional<ContentRange> range = AnsweredRange();
    if (!range || !range->IsSatisfied()) {
        const std::string* header = CurrentResponse().headers.Find(download_texts::kContentRangeHeader);
        Fail(fmt::format(fmt::runtime(download_texts::kBadContentRange), header ? *header : std::string(),
                         path));
        return Answer::Refuse;
    }
    rangeTotal = range->total >= 0 ? range->total : range->last + 1;
    if (range->first == localFileSize) {
        return Answer::Append;
    }
    // A range from the beginning is still usable after starting over. Any other offset would leave
    // a gap or an overlap, so it is refused.
    if (range->first == 0) {
        return Restart() ? Answer::Append : Answer::Refuse;
    }
    Fail(fmt::format(fmt::runtime(download_texts::kRangeMismatch), range->first, localFileSize, path));
    return Answer::Refuse;
}

// The file is whole when the server's total or the size known beforehand is its length.
bool DownloadHandlerFileRange::AlreadyWhole() const {
    const std::optional<ContentRange> range = AnsweredRange();
    // An unknown total is -1, which no file length equals; a knownSize of 0 or less is not
    // compared.
    return (range && range->total == localFileSize) || (knownSize > 0 && knownSize == localFileSize);
}

std::optional<ContentRange> DownloadHandlerFileRange::AnsweredRange() const {
    const std::string* header = CurrentResponse().headers.Find(download_texts::kContentRangeHeader);
    return header ? ParseContentRange(*header) : std::nullopt;
}

bool DownloadHandlerFileRange::Restart() {
    if (!file || ftruncate(fileno(file), 0) != 0) {
        return Fail(fmt::format(fmt::runtime(download_texts::kTruncateFailed), path, std::strerror(errno)));
    }
    // Both counters follow the truncated file: SetTotal adds the first to the body's length, and
    // ReceiveData counts on from the second.
    localFileSize = 0;
    currentSize = 0;
    return true;
}

// An answer without a length leaves the size unknown (0).
bool DownloadHandlerFileRange::SetTotal(int64_t length) {
    totalSize = 0;
    // Subtracting from the maximum keeps the test itself from overflowing, as the sum could.
    if (length > std::numeric_limits<int64_t>::max() - localFileSize) {
        return Fail(fmt::format(fmt::runtime(download_texts::kLengthTooLarge), length, path));
    }
    if (length >= 0) {
        totalSize = length + localFileSize;
    }
    return true;
}

// A usable length header takes precedence over the length passed in, which is the fallback when
// the header is missing, empty or malformed.
int64_t DownloadHandlerFileRange::AnnouncedLength(int64_t contentLength) const {
    const std::string* header = CurrentResponse().headers.Find(download_texts::kLengthHeader);
    if (!header || header->empty()) {
        return contentLength;
    }
    int64_t length = 0;
    const char* end = header->data() + header->size();
    const auto [stop, error] = std::from_chars(header->data(), end, length);
    // The whole text must be consumed, so "500x" falls back, and so does a negative number.
    if (error == std::errc() && stop == end && length >= 0) {
        return length;
    }
    const std::string_view reason =
        error == std::errc::result_out_of_range ? download_texts::kOutOfRange : download_texts::kNotANumber;
    Logger::LogError(download_texts::kLengthUnparsable, *header, reason, contentLength);
    return contentLength;
}

// The constant false lets a caller record the error and report failure in one return statement.
bool DownloadHandlerFileRange::Fail(std::string text) {
    SetErrorText(std::move(text));
    return false;
}

bool DownloadHandlerFileRange::Remove(std::string text) {
    // Closed before deletion; the null file then makes any later chunk fail instead of being
    // written.
    Clean();
    std::remove(path.c_str());
    currentSize = 0;
    return Fail(std::move(text));
}
