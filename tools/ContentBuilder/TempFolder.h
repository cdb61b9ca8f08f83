#pragma once

#include <filesystem>
#include <string>

namespace contentbuilder {

// A fresh folder under the system's temporary folder, removed with its content on destruction.
class TempFolder {
public:
    TempFolder() = default;
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Creates the folder; false, with the reason, when it cannot.
    bool Create(std::string& error);
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace contentbuilder
