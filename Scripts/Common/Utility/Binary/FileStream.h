#pragma once

#include "Scripts/Common/Utility/Binary/Stream.h"

#include <cstdio>
#include <string>

// A stream into a file, created or truncated when the stream is made.
class FileStream : public Stream {
public:
    // Throws StreamError when the file cannot be opened.
    explicit FileStream(std::string path);
    ~FileStream() override;

    void Write(std::span<const uint8_t> bytes) override;
    void Flush() override;
    void Close() override;
    int64_t GetLength() const override { return length; }

    const std::string& GetPath() const { return path; }

private:
    [[noreturn]] void Fail() const;

    std::string path;
    std::FILE* file = nullptr;
    int64_t length = 0;
};
