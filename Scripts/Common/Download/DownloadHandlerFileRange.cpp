#include "Scripts/Common/Download/DownloadHandlerFileRange.h"

#include "Platform/Engine/Time.h"
#include "Scripts/Common/Download/DownloadTexts.h"
#include "Scripts/Common/Logger/Logger.h"

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

constexpr long kStatusPartial = 206;
constexpr long kStatusOk = 200;
// File URLs answer without a status, always with the whole file.
constexpr long kStatusNone = 0;
constexpr long kFirstErrorStatus = 400;

} // namespace

DownloadHandlerFileRange::DownloadHandlerFileRange(std::string path, web::Request& request)
    : path(std::move(path)) {
    file = std::fopen(this->path.c_str(), "ab");
    if (!file) {
        throw std::system_error(errno, std::generic_category(),
                                fmt::format(fmt::runtime(download_texts::kOpenFailed), this->path));
    }
    // Chunks arrive in up to 1 MiB; unbuffered, a full disk fails the chunk that hit it.
    std::setvbuf(file, nullptr, _IONBF, 0);
    struct stat info {};
    if (fstat(fileno(file), &info) != 0) {
        const int error = errno;
        Clean();
        throw std::system_error(error, std::generic_category(),
                                fmt::format(fmt::runtime(download_texts::kOpenFailed), this->path));
    }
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
    if (sampler.IsArmed() || answer != Answer::Pending) {
        return;
    }
    answer = Accept();
    if (answer != Answer::Append) {
        return;
    }
    const int64_t length = AnnouncedLength(contentLength);
    // An answer without a length leaves the size unknown rather than a negative total.
    totalSize = length >= 0 ? length + localFileSize : 0;
    sampler.Arm(engine::Time::GetTime(), currentSize);
    if (StartDownloadEvent.HasListeners()) {
        StartDownloadEvent.Raise();
    }
}

bool DownloadHandlerFileRange::ReceiveData(const uint8_t* data, size_t length) {
    if (!data || length == 0) {
        return false;
    }
    if (answer == Answer::Discard) {
        return true;
    }
    if (answer != Answer::Append || !file) {
        return false;
    }
    const size_t written = std::fwrite(data, 1, length, file);
    currentSize += static_cast<int64_t>(written);
    if (written != length) {
        return Fail(fmt::format(fmt::runtime(download_texts::kWriteFailed), path, std::strerror(errno)));
    }
    sampler.Sample(engine::Time::GetTime(), currentSize);
    return true;
}

void DownloadHandlerFileRange::Complete() {
    Clean();
}

float DownloadHandlerFileRange::GetProgress() const {
    if (totalSize == 0) {
        return 0.0f;
    }
    return static_cast<float>(static_cast<double>(currentSize) / static_cast<double>(totalSize));
}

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
    if (status >= kFirstErrorStatus) {
        // The request fails with its status; the error page never reaches the file.
        return Answer::Discard;
    }
    if (status == kStatusPartial) {
        return Answer::Append;
    }
    if (status == kStatusOk || status == kStatusNone) {
        return localFileSize == 0 || Restart() ? Answer::Append : Answer::Refuse;
    }
    Fail(fmt::format(fmt::runtime(download_texts::kUnexpectedStatus), status, path));
    return Answer::Refuse;
}

bool DownloadHandlerFileRange::Restart() {
    if (!file || ftruncate(fileno(file), 0) != 0) {
        return Fail(fmt::format(fmt::runtime(download_texts::kTruncateFailed), path, std::strerror(errno)));
    }
    localFileSize = 0;
    currentSize = 0;
    return true;
}

int64_t DownloadHandlerFileRange::AnnouncedLength(int64_t contentLength) const {
    const std::string* header = CurrentResponse().headers.Find(download_texts::kLengthHeader);
    if (!header || header->empty()) {
        return contentLength;
    }
    int64_t length = 0;
    const char* end = header->data() + header->size();
    const auto [stop, error] = std::from_chars(header->data(), end, length);
    if (error == std::errc() && stop == end && length >= 0) {
        return length;
    }
    const std::string_view reason =
        error == std::errc::result_out_of_range ? download_texts::kOutOfRange : download_texts::kNotANumber;
    Logger::LogError(download_texts::kLengthUnparsable, *header, reason, contentLength);
    return contentLength;
}

bool DownloadHandlerFileRange::Fail(std::string text) {
    SetErrorText(std::move(text));
    return false;
}
