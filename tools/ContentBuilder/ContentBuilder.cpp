/*
 * Builds a source folder's package into the Remote and StreamingAssets folders. Run plans the
 * package, checks the sources and loads the key before it creates anything, then builds the
 * bundles one by one, collecting manifest entries and the names of built-in files as it goes. The
 * manifest and the built-in file list are written at the end, once every file they name is in
 * place. Bundle files are named by the MD5 of their final bytes, so equal content gives an equal
 * name from build to build. The steps share the error string, and the first failure stops the
 * build.
 */
#include "tools/ContentBuilder/ContentBuilder.h"

#include "Platform/Assets/AssetTexts.h"
#include "Platform/Assets/BundleFile.h"
#include "Platform/Assets/FileDigest.h"
#include "Platform/Assets/PackagePlan.h"
#include "Platform/Assets/Resources.h"
#include "Scripts/Framework/AssetSystem/AssetSystemTexts.h"
#include "Scripts/Framework/AssetSystem/BundleCodec.h"
#include "Scripts/Framework/AssetSystem/GameDecryptionServices.h"
#include "tools/ContentBuilder/BuilderTexts.h"
#include "tools/ContentBuilder/SourceChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace contentbuilder {
namespace fs = std::filesystem;

namespace {

// Gives an empty vector for an empty file and no value for one that cannot be opened, so callers
// can tell the two apart.
std::optional<std::vector<uint8_t>> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // The stream buffer iterators copy each byte unchanged; formatted reading would skip
    // whitespace.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closed by hand so that buffered data is flushed before the state is tested; an error in the
    // destructor would go unseen.
    out.close();
    return static_cast<bool>(out);
}

// Serves one build: it keeps references to the caller's options and error string, which have to
// outlive it, and BuildPackage uses it as a temporary.
class Builder {
public:
    Builder(const BuildOptions& options, std::string& error)
        : options(options), error(error), remote(fs::path(options.outputFolder) / texts::RemoteFolder),
          builtin(fs::path(options.outputFolder) / texts::BuiltinFolder) {}

    std::optional<assets::Manifest> Run() {
        const auto plan = assets::PlanPackage(options.sourceFolder, error);
        // The order matters: the checks need the plan, and all three come before the first folder
        // is created, so a refused source leaves the output folder as it was.
        if (!plan || !CheckSources(options.sourceFolder, *plan, error) || !PrepareKey(*plan)) {
            return std::nullopt;
        }
        std::error_code ec;
        fs::create_directories(remote, ec);
        fs::create_directories(builtin / plan->package, ec);
        assets::Manifest manifest;
        manifest.package = plan->package;
        manifest.version = plan->version;
        std::vector<std::string> builtinFiles;
        for (const assets::PlannedBundle& planned : plan->bundles) {
            auto bundle = BuildBundle(planned);
            if (!bundle) {
                return std::nullopt;
            }
            // Each file gets an asset entry that refers to its bundle by name, so a bundle of
            // three files adds three asset entries and one bundle entry.
            for (const assets::PlannedFile& file : planned.files) {
                manifest.assets.push_back(assets::AssetInfo{file.location, planned.name, file.type, {}});
            }
            if (planned.builtin) {
                // Copied from the finished file in Remote, so both places hold the same bytes
                // under the same name. An existing copy is replaced, which lets a build run again
                // into the same folder.
                fs::copy_file(remote / bundle->fileName, builtin / plan->package / bundle->fileName,
                              fs::copy_options::overwrite_existing, ec);
                if (ec) {
                    error = fmt::format(fmt::runtime(texts::ErrWrite), bundle->fileName);
                    return std::nullopt;
                }
                builtinFiles.push_back(bundle->fileName);
            }
            // Moves the entry away, so the uses of its file name above have to stay before this
            // line.
            manifest.bundles.push_back(std::move(*bundle));
        }
        // Runs after the loop, when both lists are complete, and before the manifest is handed on.
        manifest.Index();
        if (!WriteOutputs(manifest, builtinFiles)) {
            return std::nullopt;
        }
        return manifest;
    }

private:
    // Loads the key only if some bundle is encoded, so a package without encoded bundles needs no
    // key texture.
    bool PrepareKey(const assets::PackagePlan& plan) {
        const bool encoded =
            std::any_of(plan.bundles.begin(), plan.bundles.end(), [](const auto& b) { return b.encoded; });
        if (!encoded) {
            return true;
        }
        // The root is set first because LoadKeyBytes is not told a folder. It is a static setting
        // and stays in force after this build.
        assets::Resources::SetRoot(options.resourcesFolder);
        std::shared_ptr<engine::Object> texture;
        key = GameDecryptionServices::LoadKeyBytes(texture);
        if (!key) {
            const std::string_view name = assetsystem::texts::KeyTextureName;
            std::error_code ec;
            error = options.resourcesFolder.empty()
                        ? fmt::format(fmt::runtime(texts::ErrKeyNoFolder), name, name,
                                      fs::current_path(ec).string())
                        : fmt::format(fmt::runtime(texts::ErrKey), name, name,
                                      fs::absolute(options.resourcesFolder, ec).string());
        }
        return key.has_value();
    }

    // Makes the exact bytes that will be shipped: a raw bundle is its file unchanged, any other is
    // an image of all its files, encoded if the plan says so.
    std::optional<std::vector<uint8_t>> BundleBytes(const assets::PlannedBundle& planned) {
        // A raw bundle is taken from its first file alone, so the plan has to give it one.
        if (planned.raw) {
            const auto bytes = ReadFile(fs::path(options.sourceFolder) / planned.files.front().relativePath);
            if (!bytes) {
                error = fmt::format(fmt::runtime(texts::ErrRead), planned.files.front().relativePath);
            }
            return bytes;
        }
        std::vector<assets::BundleEntry> entries;
        for (const assets::PlannedFile& file : planned.files) {
            auto bytes = ReadFile(fs::path(options.sourceFolder) / file.relativePath);
            if (!bytes) {
                error = fmt::format(fmt::runtime(texts::ErrRead), file.relativePath);
                return std::nullopt;
            }
            entries.push_back(assets::BundleEntry{file.location, std::move(*bytes)});
        }
        // The load method goes into the image builder and has to agree with the encoding step
        // below.
        const auto method =
            planned.encoded ? assets::BundleLoadMethod::Stream : assets::BundleLoadMethod::Plain;
        std::vector<uint8_t> image = assets::BuildBundleImage(entries, method);
        // Encodes the whole image in place, from offset 0. The key is made from the bundle's name
        // as well as the texture's key bytes, so a reader needs the same name. Reading key here
        // relies on PrepareKey, which has already run and fails the build if an encoded bundle has
        // no key.
        if (planned.encoded) {
            BundleCodec::Encode(image.data(), image.size(), 0,
                                BundleCodec::MakeKey(planned.name, key->keyA, key->keyB));
        }
        return image;
    }

    std::optional<assets::BundleInfo> BuildBundle(const assets::PlannedBundle& planned) {
        const auto bytes = BundleBytes(planned);
        if (!bytes) {
            return std::nullopt;
        }
        // The extension includes its dot, so a raw file intro.mp4 is stored as its MD5 followed by
        // .mp4.
        const std::string extension = planned.raw
                                          ? fs::path(planned.files.front().relativePath).extension().string()
                                          : std::string(assets::texts::BundleExtension);
        if (!assets::IsSafeExtension(extension)) {
            error = fmt::format(fmt::runtime(texts::ErrExtension), planned.files.front().relativePath);
            return std::nullopt;
        }
        // The final name depends on the digest, which is taken from a file, so the bytes are first
        // written under a temporary name in the same folder, where a rename is enough to finish.
        const fs::path temp =
            remote / (std::string(texts::TempName) + std::string(assets::texts::TempSuffix));
        if (!WriteFile(temp, *bytes)) {
            error = fmt::format(fmt::runtime(texts::ErrWrite), temp.string());
            return std::nullopt;
        }
        assets::BundleInfo bundle;
        bundle.name = planned.name;
        // Taken after encoding, so it describes the file as it is served and can be compared later
        // by CheckedFile. If the digest fails, the hash stays empty and the check after the rename
        // ends the build.
        bundle.hash = assets::FileMd5(temp.string()).value_or(std::string());
        bundle.crc = assets::BytesCrc32(bytes->data(), bytes->size());
        bundle.size = bytes->size();
        bundle.encoded = planned.encoded;
        bundle.raw = planned.raw;
        bundle.tags = planned.tags;
        bundle.fileName = bundle.hash + extension;
        std::error_code ec;
        // Replaces a file of the same name, as happens when an unchanged bundle is built again.
        fs::rename(temp, remote / bundle.fileName, ec);
        if (ec || bundle.hash.empty()) {
            error = fmt::format(fmt::runtime(texts::ErrWrite), bundle.fileName);
            return std::nullopt;
        }
        return bundle;
    }

    bool WriteOutputs(const assets::Manifest& manifest, const std::vector<std::string>& builtinFiles) {
        const std::string text = manifest.Serialize();
        const std::vector<uint8_t> manifestBytes(text.begin(), text.end());
        std::string list;
        for (const std::string& name : builtinFiles) {
            // Each name ends with a line break, the last one included. Without built-in files the
            // list is empty but is still written.
            list += name + "\n";
        }
        // The manifest is serialized once, so the copies in Remote and in the package's built-in
        // folder are identical.
        const std::vector<std::pair<fs::path, std::vector<uint8_t>>> outputs{
            {remote / assets::Manifest::FileName(manifest.package), manifestBytes},
            {builtin / manifest.package / assets::Manifest::FileName(manifest.package), manifestBytes},
            {builtin / assets::texts::BuiltinFileListName, std::vector<uint8_t>(list.begin(), list.end())},
        };
        for (const auto& [path, bytes] : outputs) {
            if (!WriteFile(path, bytes)) {
                error = fmt::format(fmt::runtime(texts::ErrWrite), path.string());
                return false;
            }
        }
        return true;
    }

    const BuildOptions& options;
    std::string& error;
    fs::path remote;
    fs::path builtin;
    // Empty unless the plan has an encoded bundle.
    std::optional<BundleKeyBytes> key;
};

} // namespace

std::optional<assets::Manifest> BuildPackage(const BuildOptions& options, std::string& error) {
    return Builder(options, error).Run();
}

} // namespace contentbuilder
