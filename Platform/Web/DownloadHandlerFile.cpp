/*
 * Opens the file on the first chunk of an answer without an error status, writes each chunk
 * straight through, and closes it on completion. The created flag limits the clean-up to a file
 * this handler opened itself.
 */
#include "Platform/Web/DownloadHandlerFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace web {

DownloadHandlerFile::DownloadHandlerFile(std::filesystem::path path) : path(std::move(path)) {}

DownloadHandlerFile::~DownloadHandlerFile() {
    Close();
}

bool DownloadHandlerFile::ReceiveData(const uint8_t* data, size_t length) {
    if (CurrentResponse().statusCode >= 400) {
        // The error body is swallowed rather than refused, because false would abort the request.
        return true;
    }
    if (!file && !Open()) {
        return false;
    }
    if (std::fwrite(data, 1, length, file) != length) {
        SetErrorText(texts::kFileWriteFailed + path.string() + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

void DownloadHandlerFile::Complete() {
    // Closed before the removal, since some platforms do not delete an open file.
    Close();
    if (created && CurrentResponse().result != Result::Success) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
}

bool DownloadHandlerFile::Open() {
    std::error_code error;
    if (path.has_parent_path()) {
        // The error code is not read: if the folders could not be made, fopen fails and reports
        // it.
        std::filesystem::create_directories(path.parent_path(), error);
    }
    file = std::fopen(path.c_str(), "wb");
    if (!file) {
        SetErrorText(texts::kFileOpenFailed + path.string() + ": " + std::strerror(errno));
        return false;
    }
    // Unbuffered, so a full disk fails the chunk that hit it, not a close after success.
    std::setvbuf(file, nullptr, _IONBF, 0);
    created = true;
    return true;
}

void DownloadHandlerFile::Close() {
    // Complete and the destructor both come here; the null pointer makes the second call do
    // nothing.
    if (file) {
        std::fclose(file);
        file = nullptr;
    }
}

} // namespace web
