/*
 * Writes a small content tree into a temporary directory, runs the content builder on it and
 * starts the result as the default asset package. The constructor does all of this in order:
 * sources, SDF font, package build, asset system roots, package initialization. Any failing step
 * records a test failure and returns early, which leaves the package pointer null, and that is
 * what Ready() reports. With host set, a loopback server delivers the files that are not built in.
 * The destructor takes the asset system down again.
 */
#include "tests/Scripts/Framework/UIAssetManager/UIContentFixture.h"

#include "Platform/Assets/AssetSystem.h"
#include "Platform/Assets/Services.h"
#include "Platform/Engine/Dispatcher.h"
#include "Platform/Render/ImageCodec.h"
#include "tests/support/AssetPump.h"
#include "tools/ContentBuilder/ContentBuilder.h"
#include "tools/ContentBuilder/SdfFontBuilder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

constexpr const char* PackageName = "DefaultPackage";

// Each group maps one source folder to an asset type. Only the remote group is marked as not built
// in, so its texture is absent from the streaming assets and has to be downloaded in host mode.
constexpr const char* Recipe = R"({
  "package": "DefaultPackage",
  "version": "1.0.0",
  "groups": [
    {"name": "ui", "folder": "UI", "type": "text", "encoded": false},
    {"name": "textures", "folder": "Textures", "type": "texture", "pack": "file", "encoded": false},
    {"name": "sounds", "folder": "Sounds", "type": "audio", "encoded": false},
    {"name": "data", "folder": "Data", "type": "json", "encoded": false},
    {"name": "fonts", "folder": "Fonts", "type": "font", "encoded": false},
    {"name": "sdffonts", "folder": "SdfFonts", "type": "sdffont", "encoded": false},
    {"name": "misc", "folder": "Misc", "type": "text", "encoded": false},
    {"name": "remote", "folder": "Remote", "type": "texture", "encoded": false, "builtin": false}
  ]
})";

// Item files are stored under the package name and an underscore: atlas0.png of Main is written as
// Main_atlas0.png. The child ok refers to Common's Button, which is why Mapping must list Common
// as a dependency.
constexpr const char* Main = R"({"items": [
    {"type": "atlas", "name": "atlas0", "file": "atlas0.png"},
    {"type": "image", "name": "bg", "atlas": "atlas0"},
    {"type": "sound", "name": "click", "file": "click.wav"},
    {"type": "skeleton", "name": "hero", "file": "hero.json", "assetType": "json"},
    {"type": "component", "name": "MainWindow", "width": 1280, "height": 720, "children": [
        {"type": "image", "name": "bg", "src": "bg"},
        {"type": "component", "name": "ok", "src": "ui://Common/Button"}]}
]})";

// The icon covers 4 by 2 pixels of an 8 by 8 atlas, so its size shows whether the rect was
// applied.
constexpr const char* Common = R"({"items": [
    {"type": "atlas", "name": "atlas0", "file": "atlas0.png"},
    {"type": "image", "name": "icon", "atlas": "atlas0", "rect": [0, 0, 4, 2]},
    {"type": "component", "name": "Button", "children": [{"type": "image", "name": "bg", "src": "icon"}]}
]})";

// Lets an item be traced to its package, such as MainWindow to Main, and names what must be loaded
// with it.
constexpr const char* Mapping = R"({"packages": {
    "Main": {"dependencies": ["Common"], "items": ["MainWindow"]},
    "Common": {"items": ["Button"]}
}})";

// Main and fallback addresses are the same, so a retry on the fallback reaches the same server.
// The file name is appended directly, so base has to end with a slash.
class LoopbackRemote : public assets::IRemoteServices {
public:
    explicit LoopbackRemote(std::string base) : base(std::move(base)) {}
    std::string MainUrl(const std::string& fileName) override { return base + fileName; }
    std::string FallbackUrl(const std::string& fileName) override { return base + fileName; }

private:
    std::string base;
};

// Built in: what the builder's file list names.
class ListedBuildin : public assets::IBuildinQueryServices {
public:
    // Reads one file name per line. If the list cannot be opened the set stays empty and every
    // query answers no.
    explicit ListedBuildin(const fs::path& list) {
        std::ifstream in(list);
        for (std::string line; std::getline(in, line);)
            names.insert(line);
    }
    // The package name is ignored, since the fixture has a single package.
    bool QueryStreamingAssets(const std::string&, const std::string& fileName) override {
        return names.contains(fileName);
    }

private:
    std::set<std::string> names;
};

std::vector<uint8_t> Text(const std::string& text) {
    return {text.begin(), text.end()};
}

// Creates missing parent folders first, because opening a stream does not create them.
void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> Png(int width, int height) {
    render::DecodedImage image;
    image.width = width;
    image.height = height;
    image.channels = 4;
    // Four bytes per pixel, all at the same half value: a 32 by 16 image takes 2048 bytes.
    image.pixels.assign(static_cast<size_t>(width * height * 4), 0x80);
    return render::EncodePng(image);
}

// 16-bit mono PCM at 8000 Hz, one second long.
std::vector<uint8_t> Wav() {
    const uint32_t rate = 8000;
    const uint32_t dataLength = rate * 2;
    std::vector<uint8_t> bytes;
    // Appends raw bytes in the machine's own order, which matches the little-endian WAV fields on
    // a little-endian host.
    auto put = [&](const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + size);
    };
    auto u32 = [&](uint32_t v) { put(&v, 4); };
    auto u16 = [&](uint16_t v) { put(&v, 2); };
    put("RIFF", 4);
    // The RIFF size excludes its own first 8 bytes: 36 bytes of remaining header plus 16000 of
    // samples give 16036.
    u32(36 + dataLength);
    put("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    put("data", 4);
    u32(dataLength);
    // The samples are all zero, so the clip is one second of silence.
    bytes.resize(bytes.size() + dataLength, 0);
    return bytes;
}

} // namespace

UIContentFixture::UIContentFixture(bool host) {
    const fs::path source = dir / "content" / PackageName;
    Write(source / "package.json", Text(Recipe));
    Write(source / "UI" / "Main_ui.bytes", Text(Main));
    Write(source / "UI" / "Common_ui.bytes", Text(Common));
    Write(source / "Textures" / "Main_atlas0.png", Png(32, 16));
    Write(source / "Textures" / "Common_atlas0.png", Png(8, 8));
    Write(source / "Sounds" / "Main_click.wav", Wav());
    Write(source / "Data" / "Main_hero.json", Text(R"({"bones": []})"));
    Write(source / "Data" / "UIPackageMapping.json", Text(Mapping));
    Write(source / "Fonts" / "Title.ttf", Text("not really glyphs"));
    Write(source / "Misc" / "NotAFont.txt", Text("plain text"));
    // The sheet lies outside the package source, so only the font made from it is packed. At 8 by
    // 8 per cell, 16 by 8 pixels hold two cells, one for each of the characters A and b.
    Write(dir / "sheets" / "glyphs.png", Png(16, 8));
    Write(
        dir / "sheets" / "TitleSdf.json",
        Text(R"({"image": "glyphs.png", "cellWidth": 8, "cellHeight": 8, "characters": "Ab", "spread": 2})"));
    Write(source / "Remote" / "Late_atlas0.png", Png(4, 4));

    contentbuilder::BuildOptions options{source.string(), (dir / "out").string(),
                                         (dir / "resources").string()};
    std::string error;
    // The font must be written into the source tree before BuildPackage runs, or the sdffonts
    // group would have nothing to pack.
    const auto sdfFont = contentbuilder::BuildSdfFont((dir / "sheets" / "TitleSdf.json").string(), error);
    if (!sdfFont ||
        !contentbuilder::WriteSdfFont(*sdfFont, (source / "SdfFonts" / "TitleSdf.sdf").string(), error)) {
        ADD_FAILURE() << error;
        return;
    }
    if (!contentbuilder::BuildPackage(options, error)) {
        ADD_FAILURE() << error;
        return;
    }
    assets::AssetSystem::SetRoots(assets::AssetRoots{(dir / "out" / "StreamingAssets").string(),
                                                     (dir / "sandbox").string(), (dir / "content").string()});
    assets::AssetSystem::Initialize();
    assets::ResourcePackage* created = assets::AssetSystem::CreatePackage(PackageName);
    if (!created) {
        ADD_FAILURE() << "package not created";
        return;
    }
    assets::InitializeParameters parameters;
    parameters.playMode = static_cast<int>(assets::PlayMode::Offline);
    if (host) {
        server = std::make_unique<testsupport::LoopbackServer>();
        server->ServeDirectory(dir / "out" / "Remote", "/remote/");
        parameters.playMode = static_cast<int>(assets::PlayMode::Host);
        parameters.remoteServices = std::make_unique<LoopbackRemote>(server->Url("/remote/"));
        // Host mode needs to know which files are local; the list comes from the build that has
        // just finished.
        parameters.buildinQueryServices =
            std::make_unique<ListedBuildin>(dir / "out" / "StreamingAssets" / "BuildinFiles.txt");
        parameters.downloadTimeoutSeconds = 5;
    }
    // The parameters are moved because they own the service objects.
    auto operation = created->InitializeAsync(std::move(parameters));
    if (!PumpAssets([&] { return operation->IsDone(); }) ||
        operation->Status() != assets::OperationStatus::Succeed) {
        ADD_FAILURE() << "package did not start: " << operation->Error();
        return;
    }
    // The package member is set last, so Ready() holds only after every step has succeeded.
    assets::AssetSystem::SetDefaultPackage(created);
    package = created;
}

UIContentFixture::~UIContentFixture() {
    // The members are destroyed after this body, so the server and the temporary directory still
    // exist while the asset system shuts down and the dispatcher is drained.
    assets::AssetSystem::Destroy();
    engine::Dispatcher::Drain();
}

bool PumpAssets(const std::function<bool()>& done) {
    return testsupport::PumpAssets(done, std::chrono::seconds(5));
}
