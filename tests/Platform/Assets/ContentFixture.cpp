/*
 * Writes a small content package into a temporary folder, runs the content builder on it and
 * points the asset system at the result. Construction goes in a fixed order: sources, build,
 * roots, then start-up. Destruction shuts the system down while the folder still exists, so each
 * fixture begins from a fresh state.
 */
#include "tests/Platform/Assets/ContentFixture.h"

#include "Platform/Assets/Resources.h"
#include "Platform/Engine/Dispatcher.h"
#include "Platform/Render/ImageCodec.h"
#include "tests/support/AssetPump.h"
#include "tools/ContentBuilder/ContentBuilder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

namespace {

// Tests depend on these values: they compare the version, and the tag "extra" covers two groups,
// so a download by that tag takes in both a text bundle and a raw file.
constexpr const char* Recipe = R"({
  "package": "DefaultPackage",
  "version": "1.2.3",
  "groups": [
    {"name": "lua", "folder": "Lua", "address": "folder", "type": "text", "tags": ["base"]},
    {"name": "data", "folder": "Data", "pack": "file", "type": "json", "encoded": false},
    {"name": "extra", "folder": "Extra", "type": "text", "tags": ["extra"], "builtin": false},
    {"name": "media", "folder": "Media", "raw": true, "tags": ["extra"], "builtin": false},
    {"name": "art", "folder": "Art", "type": "sprite", "pack": "file"}
  ]
})";

std::vector<uint8_t> Png(int side, uint32_t seed) {
    render::DecodedImage image;
    image.width = side;
    image.height = side;
    image.channels = 4;
    // A fixed seed gives the same pixels in each run, because the standard defines the sequence of
    // mt19937.
    std::mt19937 random(seed);
    image.pixels.resize(static_cast<size_t>(side * side * 4));
    for (uint8_t& b : image.pixels) {
        b = static_cast<uint8_t>(random());
    }
    return render::EncodePng(image);
}

} // namespace

void ContentFixture::Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ContentFixture::Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators copy every byte, white space included. A missing file reads as an
    // empty vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ContentFixture::ContentFixture() {
    const fs::path source = dir / "content" / Package;
    Write(source / "package.json", Bytes(Recipe));
    Write(source / "Lua" / "Game" / "main.lua", Bytes("return 'main'"));
    // 5000 bytes of Lua: the builder parses every script.
    Write(source / "Lua" / "Game" / "util.lua", Bytes("--" + std::string(4998, 'u')));
    Write(source / "Data" / "AppConfig.json", Bytes(R"({"LuaBytes": false, "urls": ["a", "b"]})"));
    Write(source / "Extra" / "late.txt", Bytes("downloaded later"));
    Write(source / "Media" / "intro.mp4", Bytes(std::string(3000, 'v')));
    Write(source / "Art" / "logo.png", Png(8, 1));
    Write(dir / "resources" / "BundleKey.png", Png(16, 2));

    // The builder gets the same resources folder that becomes the root of Resources below, so both
    // see one BundleKey.png.
    contentbuilder::BuildOptions options{source.string(), (dir / "out").string(),
                                         (dir / "resources").string()};
    std::string error;
    auto built = contentbuilder::BuildPackage(options, error);
    if (!built) {
        // A fatal assertion cannot be used in a constructor, so the failure is recorded and the
        // asset system is left unstarted.
        ADD_FAILURE() << error;
        return;
    }
    manifest = std::move(*built);
    assets::Resources::SetRoot((dir / "resources").string());
    assets::AssetSystem::SetRoots(
        assets::AssetRoots{BuiltinFolder().string(), SandboxFolder().string(), (dir / "content").string()});
    assets::AssetSystem::Initialize();
}

ContentFixture::~ContentFixture() {
    // Tasks left in the dispatcher run after the shutdown but before the members go, so the
    // temporary folder is still there for them.
    assets::AssetSystem::Destroy();
    engine::Dispatcher::Drain();
}

const assets::BundleInfo& ContentFixture::BundleOfLocation(const std::string& location) const {
    // The location must exist in the manifest, since neither lookup is checked. The reference
    // lasts as long as the fixture.
    return *manifest.BundleOf(*manifest.FindAsset(location));
}

std::vector<std::string> ContentFixture::AllFiles() const {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir.Path())) {
        if (entry.is_regular_file()) {
            // Forward slashes are used on each platform. The order is that of the directory walk,
            // not sorted.
            files.push_back(entry.path().lexically_relative(dir.Path()).generic_string());
        }
    }
    return files;
}

bool Pump(const std::function<bool()>& done) {
    return testsupport::PumpAssets(done, std::chrono::seconds(10));
}
