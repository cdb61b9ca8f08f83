#include "Scripts/Common/Utility/Binary/FileStream.h"

#include "Scripts/Common/Utility/Binary/BinaryTexts.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

FileStream::FileStream(std::string filePath) : path(std::move(filePath)) {
    file = std::fopen(path.c_str(), "wb");
    if (!file) {
        throw StreamError(fmt::format(binary_texts::kOpenFailed, path, std::strerror(errno)));
    }
}

FileStream::~FileStream() {
    if (file) {
        std::fclose(file);
    }
}

void FileStream::Fail() const {
    throw StreamError(fmt::format(binary_texts::kWriteFailed, path, std::strerror(errno)));
}

void FileStream::Write(std::span<const uint8_t> bytes) {
    if (!file) {
        throw StreamError(std::string(binary_texts::kStreamClosed));
    }
    if (bytes.empty()) {
        return;
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        Fail();
    }
    length += static_cast<int64_t>(bytes.size());
}

void FileStream::Flush() {
    if (file && std::fflush(file) != 0) {
        Fail();
    }
}

void FileStream::Close() {
    if (!file) {
        return;
    }
    std::FILE* closing = file;
    file = nullptr;
    if (std::fclose(closing) != 0) {
        Fail();
    }
}
