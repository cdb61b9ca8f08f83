#pragma once

#include "Platform/Web/DownloadHandler.h"

#include <cstdio>
#include <filesystem>

namespace web {

// Writes a successful body to a file (created with its folders, replaced when it exists). An error
// status writes nothing, and a request that does not succeed leaves no file behind.
class DownloadHandlerFile : public DownloadHandler {
public:
    explicit DownloadHandlerFile(std::filesystem::path path);
    ~DownloadHandlerFile() override;
    DownloadHandlerFile(const DownloadHandlerFile&) = delete;
    DownloadHandlerFile& operator=(const DownloadHandlerFile&) = delete;

    bool ReceiveData(const uint8_t* data, size_t length) override;
    void Complete() override;

    const std::filesystem::path& GetPath() const { return path; }

private:
    bool Open();
    void Close();

    std::filesystem::path path;
    std::FILE* file = nullptr;
    bool created = false;
};

} // namespace web
