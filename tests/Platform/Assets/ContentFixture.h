#pragma once

#include "Platform/Assets/AssetSystem.h"
#include "Platform/Assets/Manifest.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A demo package written as sources, built by the content builder, with the roots of the asset system
// pointed at it. Groups: "lua" (encoded, built in, tag base), "data" (JSON, one bundle per file, built in),
// "extra" (encoded, not built in, tag extra), "media" (raw files, not built in, tag extra), "art" (a PNG).
class ContentFixture {
public:
    static constexpr const char* Package = "DefaultPackage";

    ContentFixture();
    ~ContentFixture();

    std::filesystem::path Root() const { return dir.Path(); }
    std::filesystem::path RemoteFolder() const { return dir / "out" / "Remote"; }
    std::filesystem::path BuiltinFolder() const { return dir / "out" / "StreamingAssets"; }
    std::filesystem::path SandboxFolder() const { return dir / "sandbox"; }
    const assets::Manifest& Built() const { return manifest; }
    const assets::BundleInfo& BundleOfLocation(const std::string& location) const;

    // Every file below the temporary folder, relative to it.
    std::vector<std::string> AllFiles() const;

    static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
    static void Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> Read(const std::filesystem::path& path);

private:
    testsupport::TempDir dir;
    assets::Manifest manifest;
};

// Runs the dispatcher and the asset system until done() holds or ten seconds have passed.
bool Pump(const std::function<bool()>& done);
